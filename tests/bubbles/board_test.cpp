// The hexagonal board: neighbours of even and odd rows, cell geometry, board contents.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "bubbles/board.h"
#include "bubbles/geometry.h"
#include "tests/bubbles/test_support.h"

namespace {

using bub::Cell;

// bub::neighbours fills the front of a fixed array of six and returns how many entries are real,
// so the slots past n must not be read. The order it fills them in is not part of the contract:
// sorting by row, then column, lets a result be compared directly with a hand-written list.
std::vector<Cell> neighboursOf(Cell c) {
  std::array<Cell, 6> out{};
  const int n = bub::neighbours(c, out);
  std::vector<Cell> cells(out.begin(), out.begin() + n);
  std::sort(cells.begin(), cells.end(), [](Cell a, Cell b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
  return cells;
}

// Rows are staggered, so the columns touched above and below depend on the row's parity. An even
// row reaches col - 1 and col there: {2, 5} touches {1, 4} and {1, 5}. An odd row reaches col and
// col + 1: {3, 5} touches {2, 5} and {2, 6}. Walls and the first and last row only remove entries
// from these six.
TEST(BubbleBoard, NeighboursOfEvenAndOddRows) {
  struct Case {
    const char* name;
    Cell cell;
    std::vector<Cell> expected;  // sorted by row, then column
  };
  const Case cases[] = {
      {"even row, middle", {2, 5}, {{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}}},
      {"odd row, middle", {3, 5}, {{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}},
      {"top left corner", {0, 0}, {{0, 1}, {1, 0}}},
      {"top right corner", {0, 11}, {{0, 10}, {1, 10}}},
      {"odd row, left end", {1, 0}, {{0, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}}},
      {"odd row, right end", {1, 10}, {{0, 10}, {0, 11}, {1, 9}, {2, 10}, {2, 11}}},
      {"even row, left wall", {2, 0}, {{1, 0}, {2, 1}, {3, 0}}},
      {"even row, right wall", {2, 11}, {{1, 10}, {2, 10}, {3, 10}}},
      {"bottom row", {bub::kRows - 1, 4}, {{bub::kRows - 2, 4}, {bub::kRows - 2, 5}, {bub::kRows - 1, 3}, {bub::kRows - 1, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(neighboursOf(c.cell), c.expected);
  }
}

// Every neighbour relation goes both ways and joins centres exactly one bubble apart,
// and no other pair of cells is that close: the grid is a true hexagonal packing.
TEST(BubbleBoard, NeighboursAreTheTouchingCellsEverywhere) {
  for (int i = 0; i < bub::kCellCount; ++i) {
    const Cell c = bub::cellFromIndex(i);
    // An index can stand for a slot that is not a cell, such as column 11 of an odd row, which has
    // 11 columns.
    if (!bub::isOnBoard(c)) continue;
    const std::vector<Cell> around = neighboursOf(c);
    for (int j = 0; j < bub::kCellCount; ++j) {
      const Cell other = bub::cellFromIndex(j);
      if (!bub::isOnBoard(other) || other == c) continue;
      const double d = std::sqrt(bub::distanceSquared(bub::cellCenter(c), bub::cellCenter(other)));
      const bool listed = std::find(around.begin(), around.end(), other) != around.end();
      if (listed) {
        EXPECT_NEAR(d, bub::layout::kBubbleDiameter, 1e-9) << c.row << "," << c.col << " / " << other.row << "," << other.col;
      } else {
        // The margin of 1 keeps rounding from blurring touching and apart. In this packing the
        // next nearest centres are about 1.73 diameters away, far beyond it.
        EXPECT_GT(d, bub::layout::kBubbleDiameter + 1) << c.row << "," << c.col << " / " << other.row << "," << other.col;
      }
    }
  }
}

// Even rows fill the width from wall to wall, while odd rows start one radius further in and end
// one radius earlier, which is why they hold one bubble less.
TEST(BubbleBoard, CellsFitBetweenTheWallsAndOddRowsShiftByHalf) {
  EXPECT_EQ(bub::rowWidth(0), 12);
  EXPECT_EQ(bub::rowWidth(1), 11);
  EXPECT_DOUBLE_EQ(bub::cellCenter({0, 0}).x, bub::layout::kBoardLeft + bub::layout::kBubbleRadius);
  EXPECT_DOUBLE_EQ(bub::cellCenter({0, 11}).x, bub::layout::kBoardRight - bub::layout::kBubbleRadius);
  EXPECT_DOUBLE_EQ(bub::cellCenter({1, 0}).x, bub::cellCenter({0, 0}).x + bub::layout::kBubbleRadius);
  EXPECT_DOUBLE_EQ(bub::cellCenter({1, 10}).x, bub::cellCenter({0, 11}).x - bub::layout::kBubbleRadius);
  EXPECT_DOUBLE_EQ(bub::cellCenter({0, 0}).y, bub::layout::kCeilingY + bub::layout::kBubbleRadius);
  // The lowest row stays clear of the ball in the catapult.
  EXPECT_LT(bub::cellCenter({bub::kRows - 1, 0}).y + bub::layout::kBubbleDiameter,
            bub::layout::kCatapult.y - bub::layout::kBubbleRadius);
  // Column 11 exists in row 0 but not in row 1, and rows count from 0, so kRows itself is already
  // outside.
  EXPECT_FALSE(bub::isOnBoard({1, 11}));
  EXPECT_FALSE(bub::isOnBoard({bub::kRows, 0}));
}

TEST(BubbleBoard, PositionsConvertBackToTheirCells) {
  // Just under half a diameter: a sideways step of r stays on the cell's own side of the border
  // with its neighbour, while half a diameter would land on the border itself.
  const double r = 0.45 * bub::layout::kBubbleDiameter;
  for (int i = 0; i < bub::kCellCount; ++i) {
    const Cell c = bub::cellFromIndex(i);
    if (!bub::isOnBoard(c)) continue;
    const bub::Vec2 p = bub::cellCenter(c);
    // The vertical steps are smaller because rows lie closer together than columns, about 0.87 of
    // a diameter. The diagonal step of 0.6 r each way is about 0.38 of a diameter long, still
    // inside the bubble.
    for (const bub::Vec2 offset : {bub::Vec2{0, 0}, {r, 0}, {-r, 0}, {0, 0.5 * r}, {0, -0.5 * r}, {0.6 * r, 0.6 * r}}) {
      const std::optional<Cell> back = bub::cellAt({p.x + offset.x, p.y + offset.y});
      ASSERT_TRUE(back.has_value()) << c.row << "," << c.col;
      EXPECT_EQ(*back, c) << c.row << "," << c.col << " offset " << offset.x << "," << offset.y;
    }
  }
  // Points past the left wall, above the ceiling or down at the catapult belong to no cell, and
  // the answer is empty rather than the nearest cell.
  EXPECT_FALSE(bub::cellAt({bub::layout::kBoardLeft - 1, 300}).has_value());
  EXPECT_FALSE(bub::cellAt({500, bub::layout::kCeilingY - 1}).has_value());
  EXPECT_FALSE(bub::cellAt(bub::layout::kCatapult).has_value());
}

// Fish count as bubbles of their colour, while a stone counts as a bubble but adds no colour bit.
// From 5 bubbles, the replacement keeps 5, the clear leaves 4, and the write outside the board
// changes nothing.
TEST(BubbleBoard, ContentsCountsAndText) {
  bub::Board board = bubtest::makeBoard({"01.a#.......", "5.........."});
  EXPECT_EQ(board.count(), 5);
  EXPECT_EQ(board.countOf(bub::BubbleKind::Fish), 1);
  EXPECT_EQ(board.countOf(bub::BubbleKind::Stone), 1);
  EXPECT_EQ(board.colorMask(), 0b100011u);  // 0, 1, 5 and the fish's 0
  EXPECT_EQ(board.usedRows(), 2);
  EXPECT_EQ(board.rowsText(), (std::vector<std::string>{"01.a#.......", "5.........."}));
  board.set({0, 0}, bub::Bubble::plain(2));  // replacing keeps the count
  board.clear({1, 0});
  board.set({1, 11}, bub::Bubble::plain(0));  // off the board: ignored
  EXPECT_EQ(board.count(), 4);
  EXPECT_EQ(board.usedRows(), 1);
  // The dot is a valid character that stands for an empty cell, so it gives a value too. Digits 6
  // to 9, the letters g and h and the question mark give none.
  for (char ch : std::string("0123456789abcdefgh#.?")) {
    const auto b = bub::bubbleFromChar(ch);
    if (b) {
      EXPECT_EQ(bub::bubbleChar(*b), ch);
    }
    EXPECT_EQ(b.has_value(), std::string("012345abcdef#.").find(ch) != std::string::npos) << ch;
  }
}

TEST(BubbleBoard, GroupsAndHangingFollowOddRowShift) {
  // Colour 1 zig-zags down through rows 0..3; the stone hangs only from it.
  const bub::Board board = bubtest::makeBoard({
      "1...........",
      "1..........",
      ".1..........",
      "1#.........",
  });
  EXPECT_EQ(bub::colorGroupSize(board, {0, 0}), 4);
  EXPECT_EQ(bub::colorGroupSize(board, {3, 1}), 0);  // a stone has no colour
  bub::Board cut = board;
  // {3, 0} and the stone at {3, 1} both hang from {2, 1}. Without it they still touch each other,
  // but no path leads to row 0, so neither is held.
  cut.clear({2, 1});
  const bub::CellMarks held = bub::heldFromCeiling(cut);
  EXPECT_TRUE(held[bub::cellIndex({1, 0})]);
  EXPECT_FALSE(held[bub::cellIndex({3, 0})]);
  EXPECT_FALSE(held[bub::cellIndex({3, 1})]);
}

}  // namespace
