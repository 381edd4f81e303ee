// Board-to-world conversion and the pictures of balls.
#include "bubbles/view_space.h"

#include <array>

namespace bub {

// Converts between the board's space and the engine's, and picks the sprite, tint and plain colour
// of a ball. toWorld and toBoard undo each other, so a change to one needs its mirror in the
// other: on the 1080x1920 canvas, board (540, 960) is world (0, 0).
eng::Vec3 toWorld(Vec2 board) {
  return {static_cast<float>(board.x - layout::kCanvasWidth / 2), static_cast<float>(layout::kCanvasHeight / 2 - board.y),
          0};
}

Vec2 toBoard(eng::Vec2 world) {
  return {static_cast<double>(world.x) + layout::kCanvasWidth / 2, layout::kCanvasHeight / 2 - static_cast<double>(world.y)};
}

eng::Vec3 cellWorld(Cell cell) { return toWorld(cellCenter(cell)); }

std::string ballSprite(int color) {
  if (color < 0 || color >= kColorCount) color = 0;
  return "Bubbles/" + std::to_string(color);
}

std::string bubbleSprite(Bubble bubble) {
  // No stone picture is drawn; a tile tinted grey reads as a rock among the bubbles.
  if (bubble.kind == BubbleKind::Stone) return "UI/tile";
  return ballSprite(bubble.color);
}

// Stone is chosen here and in bubbleSprite by the same test; the grey only makes sense on the tile
// picture.
eng::Color bubbleTint(Bubble bubble) {
  return bubble.kind == BubbleKind::Stone ? eng::Color::rgba8(120, 124, 136) : eng::Color::white();
}

eng::Color ballColor(int color) {
  static constexpr std::array<eng::Color, kColorCount> kColors = {
      eng::Color::rgba8(240, 58, 58), eng::Color::rgba8(255, 210, 26), eng::Color::rgba8(58, 192, 74),
      eng::Color::rgba8(42, 122, 232), eng::Color::rgba8(154, 74, 224), eng::Color::rgba8(255, 138, 26)};
  // The check keeps the index inside the table.
  if (color < 0 || color >= kColorCount) return eng::Color::rgba8(150, 150, 160);
  return kColors[color];
}

}  // namespace bub
