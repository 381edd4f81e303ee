// One shot from the catapult: the flight with wall bounces, the snap into the grid,
// the pop of a matching group (or a power) and the drop of every bubble left hanging.
// Also the aim line the player sees while aiming.
#pragma once
#include <optional>
#include <vector>

#include "bubbles/ball.h"
#include "bubbles/board.h"
#include "bubbles/geometry.h"

namespace bub {

// Shot angles in degrees: 90 is straight up, lower values aim right, higher left.
inline constexpr double kMinAngle = 10;
inline constexpr double kMaxAngle = 170;
// A flight stops after this many wall bounces; even the flattest angle needs far fewer.
inline constexpr int kMaxBounces = 64;
// Smallest group of one colour that pops.
inline constexpr int kMinGroup = 3;

// The angle limited to kMinAngle..kMaxAngle. A value that is no angle at all (not a
// number, or beyond 0..180) is logged and treated as straight up or clamped.
double clampAngle(double degrees);

// The shot angle that aims from `from` (the catapult) toward a pointer at `to`, within
// kMinAngle..kMaxAngle; a pointer level with or below the catapult aims flat to its side.
double aimAngleToward(Vec2 from, Vec2 to);

struct Flight {
  Vec2 contact;                 // ball centre where the flight ended
  std::optional<Cell> hitCell;  // the bubble it touched, if any
  bool hitCeiling = false;
  bool cutOff = false;          // stopped at the bounce limit before touching anything
  int bounces = 0;
};

// Flies a ball from `start` at `degrees` (clamped) until it touches a bubble or the
// ceiling, or until it would bounce off a wall for the (maxBounces + 1)-th time; then
// `contact` is on that wall. When `path` is given it receives the start, each bounce
// point and the end point.
Flight traceFlight(const Board& board, Vec2 start, double degrees, int maxBounces = kMaxBounces,
                   std::vector<Vec2>* path = nullptr);

// The free cell the ball settles in: the free neighbour of the touched bubble nearest
// to the contact (a free cell of row 0 under the ceiling). Falls back to the nearest
// free cell around the contact; none when the board is full there.
std::optional<Cell> snapCell(const Board& board, const Flight& flight);

struct Removed {
  Cell cell;
  Bubble bubble;
};

struct Settle {
  std::optional<Cell> placed;    // where the ball came to rest; none: no room, the ball is lost
  std::vector<Removed> popped;   // in popping order, the shot ball first when it pops
  std::vector<Removed> dropped;  // no longer held from the ceiling, row by row from the top
  int fishFreed() const;
  void clear();
};

// Puts `ball` into the free cell `cell`, then pops and drops. A plain ball pops its
// group of one colour when it holds kMinGroup or more; a wild ball pops every touching
// group that reaches kMinGroup with it, and else takes the colour of the bubble it hit;
// a power ball always goes off (see Power).
void settleBall(Board& board, Cell cell, const Ball& ball, const Flight& flight, Settle& out);

struct ShotResult {
  Flight flight;
  Settle settle;
  std::vector<Vec2> path;  // start, bounce points, contact
};

// The whole shot on `board`: flight, snap, pop, drop. `out` is reused to save allocations.
void resolveShot(Board& board, Vec2 start, double degrees, const Ball& ball, ShotResult& out);
ShotResult resolveShot(Board& board, Vec2 start, double degrees, const Ball& ball);

struct AimLine {
  std::vector<Vec2> points;     // start, bounce points, end
  std::optional<Cell> landing;  // the cell the ball would settle in, when the line reaches it
};

// The aim line: the path with at most `maxBounces` wall bounces (one for the plain aim
// line; the aim booster shows the whole path with kMaxBounces).
AimLine aimLine(const Board& board, Vec2 start, double degrees, int maxBounces = 1);

}  // namespace bub
