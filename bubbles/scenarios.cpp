// Shared test and benchmark boards.
#include "bubbles/scenarios.h"

#include <algorithm>

#include "bubbles/random.h"

namespace bub {

// Builds boards row by row, stopping at kRows, and draws from a seeded generator in a fixed cell
// order, so equal arguments give equal boards.
Board fullBoard(int rows, int colors, std::uint64_t seed) {
  Rng rng(seed);
  Board board;
  for (int row = 0; row < std::min(rows, kRows); ++row) {
    for (int col = 0; col < rowWidth(row); ++col) board.set({row, col}, Bubble::plain(rng.below(colors)));
  }
  return board;
}

Board chainBoard(int rows, std::uint64_t seed) {
  Rng rng(seed);
  Board board;
  for (int row = 0; row < std::min(rows, kRows); ++row) {
    for (int col = 0; col < rowWidth(row); ++col) {
      const bool chain = row == 1 || col == 5;
      // below(kColorCount - 1) yields 0..kColorCount-2, so adding 1 leaves colour 0 to the chain
      // alone.
      board.set({row, col}, Bubble::plain(chain ? 0 : 1 + rng.below(kColorCount - 1)));
    }
  }
  return board;
}

}  // namespace bub
