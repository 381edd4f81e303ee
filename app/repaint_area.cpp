// Tiles marked and read back as runs.
#include "app/repaint_area.h"

#include <algorithm>

namespace app {

// Both counts round up, so a partial tile at the right or bottom edge still gets a cell: a canvas
// 100 pixels wide has 4 columns, the last covering 4 pixels. A negative size counts as zero and
// leaves no tiles.
void RepaintArea::reset(const SDL_Rect& canvas) {
  canvas_ = canvas;
  cols_ = (std::max(canvas.w, 0) + kTile - 1) / kTile;
  rows_ = (std::max(canvas.h, 0) + kTile - 1) / kTile;
  tiles_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0);
}

void RepaintArea::mark(const SDL_Rect& area) {
  SDL_Rect r;
  if (!SDL_IntersectRect(&area, &canvas_, &r)) return;
  // The clip above keeps these indices inside the grid. The last column comes from the last pixel
  // inside, hence the - 1: 32 pixels from the canvas's left edge mark column 0 alone, not column
  // 1.
  const int c0 = (r.x - canvas_.x) / kTile, c1 = (r.x + r.w - 1 - canvas_.x) / kTile;
  const int r0 = (r.y - canvas_.y) / kTile, r1 = (r.y + r.h - 1 - canvas_.y) / kTile;
  for (int row = r0; row <= r1; ++row)
    std::fill_n(tiles_.begin() + row * cols_ + c0, c1 - c0 + 1, std::uint8_t{1});
}

std::int64_t RepaintArea::pixels() const {
  std::int64_t n = 0;
  for (const SDL_Rect& r : rects()) n += static_cast<std::int64_t>(r.w) * r.h;
  return n;
}

std::vector<SDL_Rect> RepaintArea::rects() const {
  std::vector<SDL_Rect> out;
  for (int row = 0; row < rows_; ++row)
    for (int c = 0; c < cols_;) {
      if (!tiles_[static_cast<std::size_t>(row * cols_ + c)]) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < cols_ && tiles_[static_cast<std::size_t>(row * cols_ + c)]) ++c;
      // A run ending in a partial tile reaches past the canvas, so it is cut back.
      SDL_Rect r{canvas_.x + start * kTile, canvas_.y + row * kTile, (c - start) * kTile, kTile}, cut;
      if (SDL_IntersectRect(&r, &canvas_, &cut)) out.push_back(cut);
    }
  return out;
}

}  // namespace app
