// Line breaking for texts: word wrap inside a width, explicit newlines, and the visible
// prefix of a typewriter text. Pure (the font is a measuring function), so it is tested
// without SDL.
#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace app {

// One line as a byte range of the text, trailing spaces excluded.
struct LineSpan {
  std::size_t begin = 0, end = 0;
  friend bool operator==(LineSpan, LineSpan) = default;
};

// Width of a piece of text in pixels.
using MeasureFn = std::function<float(std::string_view)>;

// Breaks at newlines, and between words when a line would be wider than `maxWidth`
// (<= 0: no wrapping). A word wider than the whole line is broken between characters.
[[nodiscard]] std::vector<LineSpan> layoutLines(std::string_view text, float maxWidth, const MeasureFn& measure);

// The byte length of the first `count` UTF-8 characters (count < 0: the whole text).
[[nodiscard]] std::size_t utf8PrefixBytes(std::string_view text, int count);

}  // namespace app
