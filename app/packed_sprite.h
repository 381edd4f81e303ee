// Pictures packed for the software window path: premultiplied pixels in the window's
// 32-bit XRGB layout, each row cut into runs of opaque and of translucent pixels, the
// fully transparent ones not stored at all. A blit copies the opaque runs and blends
// only the translucent ones, so a fish's empty corners cost nothing. SDL's own blits
// blend every pixel (or, run-length encoded, still blend slowly) and were most of a
// frame's cost.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace app {

// A rectangle of 32-bit pixels to draw into, and the part of it that may change.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;  // pixels per row
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

class PackedSprite {
 public:
  // From a 32-bit ARGB8888 surface with straight alpha; null when it is not one.
  [[nodiscard]] static std::unique_ptr<PackedSprite> pack(const SDL_Surface* argb);
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] std::size_t bytes() const;
  // Draws the picture with its top-left corner at (x, y), inside the target's clip.
  void blit(const PixelTarget& target, int x, int y) const;
  // The same faded to `alpha` of 255 (a text fading in or out); 255 is a plain blit.
  void blitFaded(const PixelTarget& target, int x, int y, std::uint8_t alpha) const;
  // Only the pie of a radial fill: from the bottom centre clockwise for `amount` of a
  // turn, cut in the picture's own space and mirrored with it (a picture prepared
  // mirrored). Pixels are in when their centres are.
  void blitPie(const PixelTarget& target, int x, int y, float amount, bool flipX, bool flipY) const;

 private:
  struct Run {
    std::uint16_t x = 0, length = 0;
    bool opaque = false;
    std::uint32_t first = 0;  // index of its first pixel in pixels_
  };
  // Calls draw(dst, src, n, opaque) for each run's part inside the target's clip, the
  // picture's top-left corner at (x, y): the walk that every plain and faded blit shares.
  template <class Draw>
  void eachClippedRun(const PixelTarget& target, int x, int y, Draw&& draw) const;

  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowStart_;  // runs of row y: [rowStart_[y], rowStart_[y + 1])
};

// Draws a 32-bit picture (ARGB8888 with straight alpha, or XRGB8888) scaled to w x h
// with its top-left corner at (x, y), mirrored and multiplied by a colour, taking the
// nearest picture pixel for each target pixel. For a picture shown at a size only for
// a moment (a fish turning, a button popping in) before a prepared copy exists.
void blitScaled(const PixelTarget& target, const SDL_Surface* picture, int x, int y, int w, int h, bool flipX,
                bool flipY, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

// Blends a colour with straight alpha `a` over a rectangle (clipped to the target).
void blendFill(const PixelTarget& target, int x, int y, int w, int h, std::uint8_t r, std::uint8_t g,
               std::uint8_t b, std::uint8_t a);

}  // namespace app
