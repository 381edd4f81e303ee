// The hexagonal bubble board: cells in offset rows, what sits in them, and neighbours.
//
// Rows count down from the ceiling (row 0). Even rows hold 12 cells; odd rows are
// shifted right by half a cell and hold 11, so every row fits the same wall-to-wall
// width of 12 bubbles and no bubble pokes into a wall.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bub {

inline constexpr int kColumns = 12;      // cells of an even row
inline constexpr int kOddColumns = 11;   // cells of an odd row
inline constexpr int kRows = 22;         // rows of the board, ceiling first
inline constexpr int kColorCount = 6;    // ball colours 0..5
inline constexpr int kNoColor = -1;
inline constexpr int kCellCount = kRows * kColumns;  // slots, odd rows leave their last unused

// Cells in row `row`: 12 for even rows, 11 for odd ones.
constexpr int rowWidth(int row) { return (row % 2 == 0) ? kColumns : kOddColumns; }

struct Cell {
  int row = 0;
  int col = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// True when the cell lies on the board.
constexpr bool isOnBoard(Cell c) { return c.row >= 0 && c.row < kRows && c.col >= 0 && c.col < rowWidth(c.row); }
constexpr int cellIndex(Cell c) { return c.row * kColumns + c.col; }
constexpr Cell cellFromIndex(int index) { return {index / kColumns, index % kColumns}; }

// Up to six neighbouring cells on the board; returns how many were written to `out`.
// Even row r, column c touches rows r-1 and r+1 at columns c-1 and c; an odd row at c and c+1.
int neighbours(Cell c, std::array<Cell, 6>& out);

enum class BubbleKind : std::uint8_t {
  Empty,
  Plain,  // an ordinary coloured bubble
  Fish,   // a coloured bubble with a fish inside: freed when it pops or drops
  Stone,  // has no colour, never pops in a group; falls when nothing holds it
};

struct Bubble {
  BubbleKind kind = BubbleKind::Empty;
  std::int8_t color = kNoColor;

  static constexpr Bubble plain(int c) { return {BubbleKind::Plain, static_cast<std::int8_t>(c)}; }
  static constexpr Bubble fish(int c) { return {BubbleKind::Fish, static_cast<std::int8_t>(c)}; }
  static constexpr Bubble stone() { return {BubbleKind::Stone, kNoColor}; }
  constexpr bool empty() const { return kind == BubbleKind::Empty; }
  constexpr bool hasColor() const { return kind == BubbleKind::Plain || kind == BubbleKind::Fish; }
  friend bool operator==(const Bubble&, const Bubble&) = default;
};

using CellMarks = std::array<bool, kCellCount>;

class Board;
// Marks the occupied cells held from the ceiling: in row 0, or touching a held cell.
// Every other bubble on the board is loose and falls.
CellMarks heldFromCeiling(const Board& board);

// Size of the group of same-coloured bubbles (plain and fish) connected to `start`;
// 0 when `start` holds no coloured bubble.
int colorGroupSize(const Board& board, Cell start);

// Text form of one cell, as level files write it: '.' empty, '0'-'5' a plain bubble,
// 'a'-'f' a fish bubble of colour 0-5, '#' a stone.
char bubbleChar(Bubble b);
std::optional<Bubble> bubbleFromChar(char ch);

class Board {
 public:
  Bubble at(Cell c) const { return isOnBoard(c) ? cells_[cellIndex(c)] : Bubble{}; }
  bool occupied(Cell c) const { return !at(c).empty(); }
  // Puts a bubble in a cell (an empty Bubble clears it); cells off the board are ignored.
  void set(Cell c, Bubble b);
  void clear(Cell c) { set(c, Bubble{}); }
  void clearAll();

  int count() const { return count_; }
  bool isEmpty() const { return count_ == 0; }
  int countOf(BubbleKind kind) const;
  // Bit i set when a bubble of colour i is on the board.
  unsigned colorMask() const;
  // Number of rows down to the lowest occupied one (0 for an empty board).
  int usedRows() const;

  // Row texts from the ceiling down to the lowest occupied row (see bubbleChar).
  std::vector<std::string> rowsText() const;

  friend bool operator==(const Board& a, const Board& b) { return a.cells_ == b.cells_; }

 private:
  std::array<Bubble, kCellCount> cells_{};
  int count_ = 0;
};

}  // namespace bub
