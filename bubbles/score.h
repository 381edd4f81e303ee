// Points of the bubble game: popped balls, dropped balls with a multiplier, bonus shots.
#pragma once
#include <algorithm>

namespace bub {

inline constexpr int kPopPoints = 10;         // per popped ball
inline constexpr int kDropPoints = 20;        // per dropped ball, times the drop multiplier
inline constexpr int kDropsPerStep = 5;       // every 5 balls dropped at once raise the multiplier
inline constexpr int kMaxDropMultiplier = 4;
inline constexpr int kBonusShotPoints = 100;  // per move left at a win

// Dropping many balls in one shot is the skill the game rewards: x1 below 5 balls,
// x2 from 5, x3 from 10, x4 from 15.
constexpr int dropMultiplier(int dropped) { return std::min(kMaxDropMultiplier, 1 + dropped / kDropsPerStep); }
constexpr int shotPoints(int popped, int dropped) {
  return popped * kPopPoints + dropped * kDropPoints * dropMultiplier(dropped);
}

}  // namespace bub
