// Where the level game's pieces sit on screen. The board logic measures a 1080x1920
// canvas from its top-left corner with y growing down; the engine measures the same
// canvas from its centre with y growing up. Every conversion goes through here.
#pragma once
#include <string>

#include "bubbles/ball.h"
#include "bubbles/board.h"
#include "bubbles/geometry.h"
#include "engine/math.h"

namespace bub {

// Board space (top-left origin, y down) to the engine's world space, and back.
[[nodiscard]] eng::Vec3 toWorld(Vec2 board);
[[nodiscard]] Vec2 toBoard(eng::Vec2 world);
// The centre of a board cell in world space.
[[nodiscard]] eng::Vec3 cellWorld(Cell cell);

namespace view {
// Sorting layers of the level scene, back to front.
inline constexpr const char* kLayerBack = "Default";
inline constexpr const char* kLayerField = "Field";
inline constexpr const char* kLayerEffects = "Effects";
inline constexpr const char* kLayerUi = "UI";

// Drawn a little larger than the 80 px cell so that neighbours touch like real bubbles.
inline constexpr float kBallSize = 84;
inline constexpr float kCatapultSize = 230;
inline constexpr float kAimDotSize = 22;
inline constexpr float kAimDotSpacing = 46;  // world units between dots of the aim line
inline constexpr float kFlightSpeed = 2600;  // world units per second
inline constexpr float kFallSeconds = 0.9f;
inline constexpr float kPushOutSeconds = 0.7f;
inline constexpr float kPopSeconds = 0.3f;
// Where a ball goes when it falls or is pushed out: below and above the screen.
inline constexpr float kBelowScreenY = -1100;
inline constexpr float kAboveScreenY = 1100;
// The extra ball of the switch booster waits on the other side of the catapult (the
// booster buttons take the space left of the waiting ball).
inline constexpr Vec2 kExtraSlot{layout::kCanvasWidth - layout::kWaitingSlot.x, layout::kWaitingSlot.y};
}  // namespace view

// Sprite of a ball of colour 0..5 ("Bubbles/3"); every ball picture carries the
// colour's own symbol for colour-blind players. A colour out of range shows colour 0.
[[nodiscard]] std::string ballSprite(int color);
// Sprite of a bubble on the board: its colour, or the stone picture.
[[nodiscard]] std::string bubbleSprite(Bubble bubble);
// Tint of a bubble's sprite: white for coloured ones, grey for stones.
[[nodiscard]] eng::Color bubbleTint(Bubble bubble);
// The plain colour of a ball colour, for particles, lamps and pop-ups.
[[nodiscard]] eng::Color ballColor(int color);

}  // namespace bub
