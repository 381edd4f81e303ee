// The software frame's drawing as a list of pixel operations, each confined to its own
// clip rectangle: planned in drawing order on the main thread, then drawn band by band
// (horizontal strips of the target). A band draws every operation that touches it, cut
// to its rows, in the same order, so the pixels are those of one pass over the whole
// target whatever the bands, and bands drawn at once never write the same pixel.
#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "app/packed_sprite.h"

struct SDL_Surface;

namespace app {

struct PixelOp {
  enum class Kind : std::uint8_t { Packed, Pie, Copy, Fill, Blend, Scaled, Call };
  Kind kind = Kind::Fill;
  bool flipX = false, flipY = false;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;  // tint or colour; Packed: the fade
  SDL_Rect clip{};  // the only pixels it may change
  int x = 0, y = 0;  // the picture's top-left corner (Copy: where the source's first pixel lands)
  int w = 0, h = 0;  // Scaled: the drawn size
  float amount = 1;  // Pie: the part of a turn
  std::uint32_t colour = 0;  // Fill: the pixel value; Copy: bits set in every copied pixel
  std::uint32_t keep = 0xffffffff;  // Copy: bits of the source pixels kept
  int srcPitch = 0;                 // Copy: pixels per source row
  const void* source = nullptr;     // PackedSprite, SDL_Surface, pixels (Copy) or the call's context
  // Call: draws the operation's part within the target's clip (an own drawing such as
  // the still layer's copy).
  void (*call)(const void* context, const PixelTarget& target, const PixelOp& op) = nullptr;
};

class PixelOps {
 public:
  // Each adds an operation; nothing is added when its clip is empty.
  // `alpha`: the picture faded (255: as it is).
  void packed(const PackedSprite& picture, int x, int y, const SDL_Rect& clip, std::uint8_t alpha = 255);
  void pie(const PackedSprite& picture, int x, int y, float amount, bool flipX, bool flipY, const SDL_Rect& clip);
  // `pixels` (pitch in pixels) copied with its first pixel at (x, y); each pixel
  // becomes (p & keep) | set.
  void copy(const std::uint32_t* pixels, int pitch, int x, int y, std::uint32_t keep, std::uint32_t set,
            const SDL_Rect& clip);
  // The clip filled with one pixel value.
  void fill(std::uint32_t pixel, const SDL_Rect& clip);
  void blend(const SDL_Rect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, const SDL_Rect& clip);
  void scaled(const SDL_Surface* picture, int x, int y, int w, int h, bool flipX, bool flipY, std::uint8_t r,
              std::uint8_t g, std::uint8_t b, std::uint8_t a, const SDL_Rect& clip);
  // `x`, `y`: handed to the call in the operation.
  void call(void (*fn)(const void*, const PixelTarget&, const PixelOp&), const void* context, const SDL_Rect& clip,
            int x = 0, int y = 0);

  // Draws every operation cut to rows [y0, y1) and to the target's clip (its bounds: no
  // operation writes outside them, whatever its own clip).
  void drawRows(const PixelTarget& target, int y0, int y1) const;
  // The rows the operations touch, [top, bottom); empty when there are none.
  [[nodiscard]] int top() const { return top_; }
  [[nodiscard]] int bottom() const { return bottom_; }
  [[nodiscard]] bool empty() const { return ops_.empty(); }
  [[nodiscard]] std::size_t size() const { return ops_.size(); }
  // Forgets the operations, keeping the storage for the next frame.
  void clear();

 private:
  bool add(const PixelOp& op);
  std::vector<PixelOp> ops_;
  int top_ = 0, bottom_ = 0;
};

// A batch of operations over a target cut into `bands` bands of rows from `top`, for a
// BandPool: `draw(this, band)` draws one of them.
struct PixelBands {
  const PixelOps* ops = nullptr;
  PixelTarget target;
  int top = 0, rows = 0, bands = 1;
  static void draw(const void* bands, int band);
};

}  // namespace app
