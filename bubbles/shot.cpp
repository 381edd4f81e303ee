// One shot from the catapult: flight, snap, pop and drop, and the aim line.
#include "bubbles/shot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "bubbles/log.h"

namespace bub {

using namespace layout;

namespace {

// Turns an angle into a changed board in fixed steps: traceFlight() finds where the ball stops,
// snapCell() picks a free cell there, and settleBall() pops according to the kind of ball and then
// drops what hangs loose. The first two only read the board, so aimLine() reuses them to preview a
// shot without changing anything. Settling writes to the board and records each removed bubble
// before its cell is cleared, because callers count points, lamps and fish from those records.
constexpr double kPi = 3.14159265358979323846;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Fallback snapping looks for a free cell this close to the contact point.
constexpr double kFallbackSnapDistance = 1.5 * kBubbleDiameter;

using Marks = CellMarks;

// Cell centres, worked out once: the flight tests every bubble of the board.
const std::array<Vec2, kCellCount>& centres() {
  // Built on the first call and kept; it is indexed by cell index, so traceFlight() can use one
  // index for a cell and its centre.
  static const std::array<Vec2, kCellCount> table = [] {
    std::array<Vec2, kCellCount> t{};
    for (int i = 0; i < kCellCount; ++i) t[i] = cellCenter(cellFromIndex(i));
    return t;
  }();
  return table;
}

// Distance along the unit direction (dx, dy) from `pos` to where the ball first comes
// within kHitDistance of the centre `c`; infinity when it never does.
double timeToTouch(Vec2 pos, double dx, double dy, Vec2 c) {
  const double fx = pos.x - c.x;
  const double fy = pos.y - c.y;
  // Solves t*t + 2*b*t + cc = 0 and takes the smaller root, which holds only for a unit direction.
  // With a hit distance of 40 and a centre 100 straight ahead, b is -100, cc is 8400, disc is 1600
  // and the result is 100 - 40 = 60.
  const double cc = fx * fx + fy * fy - kHitDistance * kHitDistance;
  if (cc <= 0) return 0;  // already touching
  const double b = fx * dx + fy * dy;
  if (b >= 0) return kInfinity;  // moving away
  const double disc = b * b - cc;
  if (disc < 0) return kInfinity;
  return -b - std::sqrt(disc);
}

// Cells reached from the seeds through occupied cells that satisfy `match`, in
// breadth-first order (nearest first), appended to `out`; `seen` marks them.
template <class Match>
void floodFill(const Board& board, const Cell* seeds, int seedCount, Match match, Marks& seen,
               std::vector<Cell>& out) {
  std::size_t head = out.size();
  for (int i = 0; i < seedCount; ++i) {
    const Cell s = seeds[i];
    if (seen[cellIndex(s)] || !match(board.at(s))) continue;
    seen[cellIndex(s)] = true;
    out.push_back(s);
  }
  std::array<Cell, 6> around{};
  while (head < out.size()) {
    // A copy, since push_back below may move the vector's storage.
    const Cell c = out[head++];
    const int n = neighbours(c, around);
    for (int i = 0; i < n; ++i) {
      const Cell next = around[i];
      if (seen[cellIndex(next)] || !match(board.at(next))) continue;
      // Marked when queued, so a cell reached from two sides is counted and removed once.
      seen[cellIndex(next)] = true;
      out.push_back(next);
    }
  }
}

void removeAll(Board& board, const std::vector<Cell>& cells, std::vector<Removed>& out) {
  for (const Cell c : cells) {
    out.push_back({c, board.at(c)});
    board.clear(c);
  }
}

// A plain ball just placed at `cell`: pops its group when it is big enough.
void popGroup(Board& board, Cell cell, std::vector<Removed>& out) {
  const int color = board.at(cell).color;
  Marks seen{};
  std::vector<Cell> group;
  group.reserve(32);
  floodFill(board, &cell, 1, [color](Bubble b) { return b.hasColor() && b.color == color; }, seen, group);
  if (static_cast<int>(group.size()) >= kMinGroup) removeAll(board, group, out);
}

// A wild ball at the empty `cell` joins every colour it touches; each colour whose
// bubbles reach kMinGroup together with it pops.
void settleWild(Board& board, Cell cell, const Ball& ball, const Flight& flight, Settle& out) {
  std::array<Cell, 6> around{};
  const int n = neighbours(cell, around);
  std::vector<Cell> toPop;
  int firstColor = kNoColor;
  int touchedColor = kNoColor;
  for (int color = 0; color < kColorCount; ++color) {
    auto sameColor = [color](Bubble b) { return b.hasColor() && b.color == color; };
    Marks seen{};
    std::vector<Cell> group;
    // The neighbours are all seeds of one fill, so groups on opposite sides of the ball count
    // together.
    floodFill(board, around.data(), n, sameColor, seen, group);
    if (!group.empty() && touchedColor == kNoColor) touchedColor = color;
    // The ball is not on the board, hence the + 1: two single bubbles of a colour on either side
    // give 2 + 1 = 3 and pop.
    if (static_cast<int>(group.size()) + 1 < kMinGroup) continue;
    if (firstColor == kNoColor) firstColor = color;
    toPop.insert(toPop.end(), group.begin(), group.end());
  }
  if (firstColor != kNoColor) {
    // The ball is recorded once, in the lowest-numbered colour that popped, however many colours
    // it joined.
    out.popped.push_back({cell, Bubble::plain(firstColor)});
    removeAll(board, toPop, out.popped);
    return;
  }
  // Nothing popped: the ball stays as the colour of what it hit, so it still helps.
  int color = ball.color;
  // The bubble that was hit decides; under the ceiling or on a bubble without a colour, the
  // lowest-numbered colour touched does, and the ball's own colour is the last resort.
  if (flight.hitCell && board.at(*flight.hitCell).hasColor()) {
    color = board.at(*flight.hitCell).color;
  } else if (touchedColor != kNoColor) {
    color = touchedColor;
  }
  board.set(cell, Bubble::plain(color));
}

// A power ball goes off at the empty `cell`.
void goOff(Board& board, Cell cell, const Ball& ball, Settle& out) {
  out.popped.push_back({cell, Bubble::plain(ball.color)});
  std::vector<Cell> hit;
  switch (ball.power) {
    case Power::Bomb: {
      // Every cell within two steps, nearest first; stones break too.
      std::vector<Cell> ring{cell};
      Marks seen{};
      seen[cellIndex(cell)] = true;
      std::array<Cell, 6> around{};
      for (int depth = 0; depth < 2; ++depth) {
        std::vector<Cell> nextRing;
        for (const Cell c : ring) {
          const int n = neighbours(c, around);
          for (int i = 0; i < n; ++i) {
            if (seen[cellIndex(around[i])]) continue;
            seen[cellIndex(around[i])] = true;
            nextRing.push_back(around[i]);
            // Empty cells join the next ring too, so the blast crosses gaps.
            if (board.occupied(around[i])) hit.push_back(around[i]);
          }
        }
        ring = std::move(nextRing);
      }
      break;
    }
    case Power::Line:
      for (int col = 0; col < rowWidth(cell.row); ++col) {
        if (board.occupied({cell.row, col})) hit.push_back({cell.row, col});
      }
      break;
    case Power::ColorBlast:
      for (int i = 0; i < kCellCount; ++i) {
        const Cell c = cellFromIndex(i);
        if (isOnBoard(c) && board.at(c).hasColor() && board.at(c).color == ball.color) hit.push_back(c);
      }
      break;
    case Power::None:
      break;
  }
  removeAll(board, hit, out.popped);
}

// Every bubble no longer held from the ceiling through other bubbles falls.
void dropLoose(Board& board, std::vector<Removed>& out) {
  // One pass is enough: no held bubble hangs from a loose one, so clearing the loose ones leaves
  // these marks correct.
  const CellMarks held = heldFromCeiling(board);
  for (int i = 0; i < kCellCount; ++i) {
    const Cell c = cellFromIndex(i);
    if (!isOnBoard(c) || held[i] || !board.occupied(c)) continue;
    out.push_back({c, board.at(c)});
    board.clear(c);
  }
}

}  // namespace

double clampAngle(double degrees) {
  // Comes first because std::clamp would hand a NaN straight back.
  if (!std::isfinite(degrees)) {
    logWarning("shot angle is not a number; shooting straight up");
    return 90;
  }
  if (degrees < 0 || degrees > 180) {
    logWarning("shot angle " + std::to_string(degrees) + " is outside 0..180 degrees; clamped");
  }
  return std::clamp(degrees, kMinAngle, kMaxAngle);
}

double aimAngleToward(Vec2 from, Vec2 to) {
  // Subtracting to.y from from.y makes up positive: a pointer 100 right and 100 up gives 45
  // degrees, one level with the start on its left gives 180 and is clamped to 170.
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / kPi;
  if (!(degrees >= 0)) return to.x >= from.x ? kMinAngle : kMaxAngle;  // below, or the same point
  return std::clamp(degrees, kMinAngle, kMaxAngle);
}

Flight traceFlight(const Board& board, Vec2 start, double degrees, int maxBounces, std::vector<Vec2>* path) {
  // The clamp keeps dy well below 0 (at most about -0.17), which the division by dy and the end of
  // the loop depend on.
  const double radians = clampAngle(degrees) * kPi / 180;
  double dx = std::cos(radians);
  const double dy = -std::sin(radians);  // canvas y grows downward; the ball always rises
  const double minX = kBoardLeft + kBubbleRadius;
  const double maxX = kBoardRight - kBubbleRadius;
  const double ceilingY = kCeilingY + kBubbleRadius;
  const auto& centre = centres();

  Flight flight;
  Vec2 pos = start;
  if (path) {
    path->clear();
    path->push_back(start);
  }
  for (;;) {
    double tWall = kInfinity;
    if (dx > 0) tWall = std::max(0.0, (maxX - pos.x) / dx);
    if (dx < 0) tWall = std::max(0.0, (minX - pos.x) / dx);
    const double tCeiling = std::max(0.0, (ceilingY - pos.y) / dy);

    double tHit = kInfinity;
    int hitIndex = -1;
    for (int i = 0; i < kCellCount; ++i) {
      if (!isOnBoard(cellFromIndex(i)) || !board.occupied(cellFromIndex(i))) continue;
      const double t = timeToTouch(pos, dx, dy, centre[i]);
      if (t < tHit) {
        tHit = t;
        hitIndex = i;
      }
    }

    const double tEnd = std::min(tHit, tCeiling);
    // A touch at the same distance as the wall wins over the bounce; below, a bubble wins over the
    // ceiling.
    if (tEnd <= tWall) {
      flight.contact = {pos.x + tEnd * dx, pos.y + tEnd * dy};
      if (hitIndex >= 0 && tHit <= tCeiling) {
        flight.hitCell = cellFromIndex(hitIndex);
      } else {
        flight.hitCeiling = true;
      }
      if (path) path->push_back(flight.contact);
      return flight;
    }
    pos = {pos.x + tWall * dx, pos.y + tWall * dy};
    if (path) path->push_back(pos);
    // Tested before counting: with maxBounces 1 the first wall reflects the ball (0 >= 1 fails)
    // and the second cuts it off.
    if (flight.bounces >= maxBounces) {
      flight.cutOff = true;
      flight.contact = pos;
      return flight;
    }
    ++flight.bounces;
    dx = -dx;
  }
}

std::optional<Cell> snapCell(const Board& board, const Flight& flight) {
  std::optional<Cell> best;
  double bestDistance = 0;
  auto consider = [&](Cell c) {
    if (!isOnBoard(c) || board.occupied(c)) return;
    const double d = distanceSquared(flight.contact, cellCenter(c));
    // bestDistance means nothing until best is set, hence the first test; on a tie the cell
    // considered first stays.
    if (!best || d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  };
  if (flight.hitCell) {
    std::array<Cell, 6> around{};
    const int n = neighbours(*flight.hitCell, around);
    for (int i = 0; i < n; ++i) consider(around[i]);
  } else if (flight.hitCeiling) {
    for (int col = 0; col < rowWidth(0); ++col) consider({0, col});
  }
  if (best) return best;
  // Reached when the cells tried above are all taken, or for a cut-off flight, which has neither a
  // hit bubble nor a hit ceiling.
  for (int i = 0; i < kCellCount; ++i) {
    const Cell c = cellFromIndex(i);
    if (isOnBoard(c) && distanceSquared(flight.contact, cellCenter(c)) <= kFallbackSnapDistance * kFallbackSnapDistance) {
      consider(c);
    }
  }
  return best;
}

int Settle::fishFreed() const {
  int n = 0;
  for (const Removed& r : popped) n += (r.bubble.kind == BubbleKind::Fish) ? 1 : 0;
  for (const Removed& r : dropped) n += (r.bubble.kind == BubbleKind::Fish) ? 1 : 0;
  return n;
}

void Settle::clear() {
  placed.reset();
  popped.clear();
  dropped.clear();
}

void settleBall(Board& board, Cell cell, const Ball& ball, const Flight& flight, Settle& out) {
  // Cleared before the check, so a refused cell leaves an empty result and not that of the shot
  // before.
  out.clear();
  if (!isOnBoard(cell) || board.occupied(cell)) {
    logWarning("a ball cannot settle in row " + std::to_string(cell.row) + ", column " +
               std::to_string(cell.col) + ": not a free cell; the ball is lost");
    return;
  }
  Ball safe = ball;
  if (safe.color < 0 || safe.color >= kColorCount) {
    logWarning("ball colour " + std::to_string(safe.color) + " is not 0..5; using colour 0");
    safe.color = 0;
  }
  out.placed = cell;
  // Power is tested before wild, so a ball with both goes off. goOff() and settleWild() expect the
  // cell to be still empty; only a plain ball is set first.
  if (safe.power != Power::None) {
    goOff(board, cell, safe, out);
  } else if (safe.wild) {
    settleWild(board, cell, safe, flight, out);
  } else {
    board.set(cell, Bubble::plain(safe.color));
    popGroup(board, cell, out.popped);
  }
  // Runs last, since pops cut bubbles loose; the ball itself falls too when nothing holds its
  // cell.
  dropLoose(board, out.dropped);
}

void resolveShot(Board& board, Vec2 start, double degrees, const Ball& ball, ShotResult& out) {
  out.flight = traceFlight(board, start, degrees, kMaxBounces, &out.path);
  const std::optional<Cell> cell = snapCell(board, out.flight);
  if (!cell) {
    out.settle.clear();  // no room anywhere near: the ball is lost
    return;
  }
  settleBall(board, *cell, ball, out.flight, out.settle);
}

ShotResult resolveShot(Board& board, Vec2 start, double degrees, const Ball& ball) {
  ShotResult out;
  resolveShot(board, start, degrees, ball, out);
  return out;
}

AimLine aimLine(const Board& board, Vec2 start, double degrees, int maxBounces) {
  AimLine line;
  const Flight flight = traceFlight(board, start, degrees, std::max(0, maxBounces), &line.points);
  // A cut-off line ends on a wall, where snapCell() would fall back to some nearby cell although
  // the ball flies on.
  if (!flight.cutOff) line.landing = snapCell(board, flight);
  return line;
}

}  // namespace bub
