// The hexagonal bubble board: neighbours of offset rows and the board's contents.
#include "bubbles/board.h"

namespace bub {

// Tests the two cells beside c and the two in each adjacent row, and writes only those on the
// board, packed at the front of `out`. Entries from the returned count on keep whatever an earlier
// call left there, so callers must stop at that count. Corner cell {0, 0} yields two: {0, 1} and
// {1, 0}.
int neighbours(Cell c, std::array<Cell, 6>& out) {
  // Columns of the rows above and below that touch column c: odd rows sit half a cell
  // to the right, so an even row reaches one column left and an odd row one right.
  const int shift = (c.row % 2 == 0) ? -1 : 0;
  const Cell candidates[6] = {
      {c.row, c.col - 1},         {c.row, c.col + 1},
      {c.row - 1, c.col + shift}, {c.row - 1, c.col + shift + 1},
      {c.row + 1, c.col + shift}, {c.row + 1, c.col + shift + 1},
  };
  int n = 0;
  for (const Cell& cand : candidates) {
    if (isOnBoard(cand)) out[n++] = cand;
  }
  return n;
}

// Flood fill that starts from the occupied cells of row 0 and spreads through occupied neighbours
// of any kind, stones included.
CellMarks heldFromCeiling(const Board& board) {
  CellMarks held{};
  std::array<Cell, kCellCount> stack{};
  int top = 0;
  for (int col = 0; col < rowWidth(0); ++col) {
    if (board.occupied({0, col})) {
      held[cellIndex({0, col})] = true;
      stack[top++] = {0, col};
    }
  }
  std::array<Cell, 6> around{};
  while (top > 0) {
    const Cell c = stack[--top];
    const int n = neighbours(c, around);
    for (int i = 0; i < n; ++i) {
      const int index = cellIndex(around[i]);
      if (held[index] || !board.occupied(around[i])) continue;
      // Marking before pushing puts a cell on the stack at most once, which is why kCellCount
      // entries are enough.
      held[index] = true;
      stack[top++] = around[i];
    }
  }
  return held;
}

// Flood fill through neighbours of the start's colour. A start off the board reads as an empty
// bubble and returns 0 before cellIndex is used on it.
int colorGroupSize(const Board& board, Cell start) {
  const Bubble first = board.at(start);
  if (!first.hasColor()) return 0;
  CellMarks seen{};
  std::array<Cell, kCellCount> stack{};
  int top = 0;
  int size = 0;
  seen[cellIndex(start)] = true;
  stack[top++] = start;
  std::array<Cell, 6> around{};
  while (top > 0) {
    const Cell c = stack[--top];
    ++size;
    const int n = neighbours(c, around);
    for (int i = 0; i < n; ++i) {
      const Bubble b = board.at(around[i]);
      const int index = cellIndex(around[i]);
      if (seen[index] || !b.hasColor() || b.color != first.color) continue;
      seen[index] = true;
      stack[top++] = around[i];
    }
  }
  return size;
}

char bubbleChar(Bubble b) {
  switch (b.kind) {
    case BubbleKind::Empty: return '.';
    case BubbleKind::Plain: return static_cast<char>('0' + b.color);
    case BubbleKind::Fish: return static_cast<char>('a' + b.color);
    case BubbleKind::Stone: return '#';
  }
  return '.';
}

std::optional<Bubble> bubbleFromChar(char ch) {
  if (ch == '.') return Bubble{};
  if (ch == '#') return Bubble::stone();
  if (ch >= '0' && ch < '0' + kColorCount) return Bubble::plain(ch - '0');
  if (ch >= 'a' && ch < 'a' + kColorCount) return Bubble::fish(ch - 'a');
  return std::nullopt;
}

void Board::set(Cell c, Bubble b) {
  if (!isOnBoard(c)) return;
  Bubble& slot = cells_[cellIndex(c)];
  // Keeps count_ equal to the filled cells: filling an empty cell adds 1, clearing a filled one
  // subtracts 1, and replacing one bubble with another adds 0. It must run before the slot is
  // overwritten.
  count_ += static_cast<int>(!b.empty()) - static_cast<int>(!slot.empty());
  slot = b;
}

void Board::clearAll() {
  cells_.fill(Bubble{});
  count_ = 0;
}

int Board::countOf(BubbleKind kind) const {
  int n = 0;
  for (const Bubble& b : cells_) n += (b.kind == kind) ? 1 : 0;
  return n;
}

unsigned Board::colorMask() const {
  unsigned mask = 0;
  for (const Bubble& b : cells_) {
    // The colour test also keeps kNoColor, which is -1, out of the shift. Colours 0 and 3 on the
    // board give mask 9.
    if (b.hasColor()) mask |= 1u << b.color;
  }
  return mask;
}

// Searches upwards from the last row, so empty rows above the lowest bubble still count: a single
// bubble in row 4 gives 5.
int Board::usedRows() const {
  for (int row = kRows - 1; row >= 0; --row) {
    for (int col = 0; col < rowWidth(row); ++col) {
      if (occupied({row, col})) return row + 1;
    }
  }
  return 0;
}

std::vector<std::string> Board::rowsText() const {
  std::vector<std::string> rows;
  const int used = usedRows();
  for (int row = 0; row < used; ++row) {
    std::string text;
    for (int col = 0; col < rowWidth(row); ++col) text += bubbleChar(at({row, col}));
    rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace bub
