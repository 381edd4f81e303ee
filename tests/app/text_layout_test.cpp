// Line breaking with a fixed-width measure (10 px per character, so widths are easy to
// read): word wrap, long words, newlines, and the typewriter's character prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text_layout.h"

namespace {

float tenPerChar(std::string_view s) {
  float n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) n += 10;  // one per UTF-8 character
  return n;
}

std::vector<std::string> lines(std::string_view text, float width) {
  std::vector<std::string> out;
  for (const auto& l : app::layoutLines(text, width, tenPerChar))
    out.emplace_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsBetweenWordsWithinTheWidth) {
  EXPECT_EQ(lines("Feed your fish twice a day", 100), (Lines{"Feed your", "fish twice", "a day"}));
  EXPECT_EQ(lines("Feed your fish", 0), (Lines{"Feed your fish"})) << "no width: no wrapping";
  EXPECT_EQ(lines("Feed your fish", 1000), (Lines{"Feed your fish"}));
  EXPECT_EQ(lines("two  spaces here", 60), (Lines{"two", "spaces", "here"})) << "a wrapped line starts at its word";
  EXPECT_EQ(lines("trailing   ", 1000), (Lines{"trailing"}));
}

TEST(TextLayout, BreaksWordsWiderThanTheLineAndKeepsNewlines) {
  EXPECT_EQ(lines("Glimmerfin", 40), (Lines{"Glim", "merf", "in"}));
  EXPECT_EQ(lines("a Glimmerfin b", 60), (Lines{"a", "Glimme", "rfin b"}));
  EXPECT_EQ(lines("Coins\n\n+250", 1000), (Lines{"Coins", "", "+250"})) << "an empty line keeps its place";
  EXPECT_EQ(lines("one two\nthree", 40), (Lines{"one", "two", "thre", "e"}));
  EXPECT_EQ(lines("", 100), (Lines{""}));
  // Never splits inside a UTF-8 character, and always makes progress.
  EXPECT_EQ(lines("ééé", 5), (Lines{"é", "é", "é"}));
}

TEST(TextLayout, TypewriterPrefixCountsCharactersNotBytes) {
  const std::string text = "Héllo 🐟!";
  EXPECT_EQ(app::utf8PrefixBytes(text, -1), text.size());
  EXPECT_EQ(app::utf8PrefixBytes(text, 0), 0u);
  EXPECT_EQ(app::utf8PrefixBytes(text, 2), 3u) << "H and the two bytes of é";
  EXPECT_EQ(text.substr(0, app::utf8PrefixBytes(text, 7)), "Héllo 🐟");
  EXPECT_EQ(app::utf8PrefixBytes(text, 100), text.size());
}

}  // namespace
