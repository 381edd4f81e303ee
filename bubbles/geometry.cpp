// Cell <-> canvas position conversion for the hexagonal board.
#include "bubbles/geometry.h"

#include <cmath>

namespace bub {

using namespace layout;

Vec2 cellCenter(Cell c) {
  const double shift = (c.row % 2 == 0) ? 0.0 : kBubbleRadius;
  return {kBoardLeft + kBubbleRadius + shift + c.col * kBubbleDiameter,
          kCeilingY + kBubbleRadius + c.row * kRowHeight};
}

double distanceSquared(Vec2 a, Vec2 b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy;
}

std::optional<Cell> cellAt(Vec2 p) {
  if (!(p.x >= kBoardLeft && p.x <= kBoardRight && p.y >= kCeilingY && p.y <= kBoardBottom)) {
    return std::nullopt;
  }
  // The nearest centre is in the row of the point or in one next to it.
  const int approxRow = static_cast<int>(std::floor((p.y - kCeilingY - kBubbleRadius) / kRowHeight + 0.5));
  std::optional<Cell> best;
  double bestDist = 0;
  for (int row = approxRow - 1; row <= approxRow + 1; ++row) {
    if (row < 0 || row >= kRows) continue;
    const double shift = (row % 2 == 0) ? 0.0 : kBubbleRadius;
    int col = static_cast<int>(std::floor((p.x - kBoardLeft - shift) / kBubbleDiameter));
    for (int c = col - 1; c <= col + 1; ++c) {
      const Cell cell{row, c};
      if (!isOnBoard(cell)) continue;
      const double d = distanceSquared(p, cellCenter(cell));
      if (!best || d < bestDist) {
        best = cell;
        bestDist = d;
      }
    }
  }
  return best;
}

}  // namespace bub
