// The colour lamps beside the catapult: each counts the popped balls of its colour and
// is full at 15. Counting whole balls (not adding 1/15 each time) makes the fifteenth
// ball fill the lamp exactly.
#pragma once
#include <array>

#include "bubbles/board.h"

namespace bub {

inline constexpr int kLampFullCount = 15;

class ColorLamps {
 public:
  // Counts one popped ball of `color`; returns true when this ball filled the lamp.
  // Colours outside 0..5 (stones) count for nothing.
  bool countPopped(int color);
  // Balls counted so far, 0..kLampFullCount; 0 for a colour outside 0..5.
  int count(int color) const;
  bool full(int color) const { return count(color) >= kLampFullCount; }
  // Charge for display, 0 to 1.
  float fill(int color) const { return static_cast<float>(count(color)) / kLampFullCount; }
  // Fills a lamp at once (bought in the shop).
  void fillUp(int color);
  // Empties a lamp after it has fired.
  void empty(int color);

 private:
  static bool valid(int color) { return color >= 0 && color < kColorCount; }
  std::array<int, kColorCount> counts_{};
};

}  // namespace bub
