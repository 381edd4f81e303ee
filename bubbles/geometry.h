// Where the board sits on the 1080x1920 portrait canvas, in logical pixels (y down),
// and the conversion between cells and canvas positions.
#pragma once
#include <optional>

#include "bubbles/board.h"

namespace bub {

struct Vec2 {
  double x = 0;
  double y = 0;
};

namespace layout {
inline constexpr double kCanvasWidth = 1080;
inline constexpr double kCanvasHeight = 1920;
// 80 px bubbles: 12 of them leave a 60 px wall on each side of the canvas and 22 rows
// end well above the catapult, so the whole board is on screen at once.
inline constexpr double kBubbleDiameter = 80;
inline constexpr double kBubbleRadius = kBubbleDiameter / 2;
inline constexpr double kRowHeight = 69.282032302755092;  // diameter * sqrt(3) / 2
inline constexpr double kBoardLeft = (kCanvasWidth - kColumns * kBubbleDiameter) / 2;  // left wall
inline constexpr double kBoardRight = kBoardLeft + kColumns * kBubbleDiameter;         // right wall
inline constexpr double kCeilingY = 160;  // top of row 0, below the level's top bar
inline constexpr double kBoardBottom = kCeilingY + (kRows - 1) * kRowHeight + kBubbleDiameter;
// Centre of the ball in the catapult, and of the waiting ball beside it.
inline constexpr Vec2 kCatapult{kCanvasWidth / 2, 1780};
inline constexpr Vec2 kWaitingSlot{kCanvasWidth / 2 - 190, 1830};
// A flying ball touches a bubble when the centres come this close. Less than a full
// diameter, so a ball may graze past a bubble into a gap, as players expect.
inline constexpr double kHitDistance = 0.8 * kBubbleDiameter;
}  // namespace layout

// Centre of a cell on the canvas.
Vec2 cellCenter(Cell c);

// The cell whose hexagon holds the point (its nearest centre); none when the point is
// outside the walls or above or below the board.
std::optional<Cell> cellAt(Vec2 p);

double distanceSquared(Vec2 a, Vec2 b);

}  // namespace bub
