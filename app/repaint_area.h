// The part of the canvas a frame must paint again when most of it is as the last frame
// left it: areas marked on a grid of tiles and handed back as disjoint rectangles (runs
// of marked tiles along each tile row), so that nothing is blended twice.
#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace app {

class RepaintArea {
 public:
  static constexpr int kTile = 32;  // pixels

  // Starts over for a canvas (output pixels).
  void reset(const SDL_Rect& canvas);
  // Marks the tiles an area touches (the part on the canvas).
  void mark(const SDL_Rect& area);
  // Marked pixels (whole tiles within the canvas).
  [[nodiscard]] std::int64_t pixels() const;
  // Disjoint rectangles covering the marked tiles, cut to the canvas.
  [[nodiscard]] std::vector<SDL_Rect> rects() const;

 private:
  SDL_Rect canvas_{};
  int cols_ = 0, rows_ = 0;
  std::vector<std::uint8_t> tiles_;
};

}  // namespace app
