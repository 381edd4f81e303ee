// Test helpers: boards written as row texts, and a capture of the bubble game's log lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "bubbles/board.h"
#include "bubbles/geometry.h"
#include "bubbles/log.h"

namespace bubtest {

// Rows from the ceiling down, one character per cell as level files write them.
inline bub::Board makeBoard(const std::vector<std::string>& rows) {
  bub::Board board;
  int row = 0;
  for (const std::string& text : rows) {
    EXPECT_EQ(static_cast<int>(text.size()), bub::rowWidth(row)) << "row " << row;
    for (int col = 0; col < static_cast<int>(text.size()) && col < bub::rowWidth(row); ++col) {
      const auto bubble = bub::bubbleFromChar(text[col]);
      EXPECT_TRUE(bubble.has_value()) << "row " << row << " column " << col;
      board.set({row, col}, bubble.value_or(bub::Bubble{}));
    }
    ++row;
  }
  return board;
}

// Collects the bubble game's log lines while alive.
class LogLines {
 public:
  LogLines() {
    bub::setLogSink([this](std::string_view module, std::string_view message) {
      text_.append("[").append(module).append("] ").append(message).append("\n");
    });
  }
  ~LogLines() { bub::setLogSink({}); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  bool contains(std::string_view fragment) const { return text_.find(fragment) != std::string::npos; }
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace bubtest
