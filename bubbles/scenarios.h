// Boards used alike by the tests and the benchmarks, so their figures compare.
#pragma once
#include <cstdint>

#include "bubbles/board.h"

namespace bub {

// The top `rows` rows filled with random colours 0..colors-1 (seeded), the rest empty.
Board fullBoard(int rows, int colors, std::uint64_t seed);

// The heaviest shot: `rows` full rows where row 1 and column 5 of every row are colour
// 0 and everything else colours 1..; a colour-0 ball shot straight up from the
// catapult hits column 5 of the last row, pops the whole chain and row 1, and drops
// nearly all of the board.
Board chainBoard(int rows, std::uint64_t seed);

}  // namespace bub
