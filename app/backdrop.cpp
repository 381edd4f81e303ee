// The bars' backdrop: a cell average is a cheap strong blur, and smoothing the cells
// back with bilinear weights leaves no blocks.
#include "app/backdrop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Makes a blurred cover picture in two passes and caches it. softCover averages samples of the
// source into a coarse grid of cells, then blends between cell centres for each output pixel.
// Backdrop::get reruns it when the sprite name or the size changes and marks the texture stale;
// Backdrop::texture uploads those pixels when asked, so a get has to succeed first.
struct Rgbf {
  float r = 0, g = 0, b = 0;
};

Rgbf mix(const Rgbf& a, const Rgbf& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace

std::vector<std::uint32_t> softCover(const std::uint32_t* src, int srcW, int srcH, int pitch, int outW, int outH,
                                     const BackdropLook& look) {
  std::vector<std::uint32_t> out;
  if (!src || srcW <= 0 || srcH <= 0 || outW <= 0 || outH <= 0) return out;
  // The part of the picture that covers the output, kept in proportion and centred.
  const float scale = std::max(static_cast<float>(outW) / srcW, static_cast<float>(outH) / srcH);
  // The larger ratio fills both axes and crops one of them. A 1080x1920 picture for a 1920x1080
  // output has scale 1.78, so the view is 1080 x 607.5 source pixels starting at y 656.25.
  const float viewW = outW / scale, viewH = outH / scale;
  const float viewX = (srcW - viewW) / 2, viewY = (srcH - viewH) / 2;

  const int cell = std::max(1, look.cellPixels);
  // Rounded up to keep a partial last cell: 1000 pixels in cells of 24 give 42. That cell can
  // reach past the output, so sample positions are clamped to the picture.
  const int cw = std::max(1, (outW + cell - 1) / cell), ch = std::max(1, (outH + cell - 1) / cell);
  std::vector<Rgbf> cells(static_cast<std::size_t>(cw) * ch);
  constexpr int kSamples = 6;  // per cell and axis: enough for an average, cheap on big pictures
  for (int cy = 0; cy < ch; ++cy)
    for (int cx = 0; cx < cw; ++cx) {
      Rgbf sum;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float ox = (cx + (sx + 0.5f) / kSamples) * cell, oy = (cy + (sy + 0.5f) / kSamples) * cell;
          const int px = std::clamp(static_cast<int>(viewX + ox / scale), 0, srcW - 1);
          const int py = std::clamp(static_cast<int>(viewY + oy / scale), 0, srcH - 1);
          const std::uint32_t p = src[static_cast<std::size_t>(py) * pitch + px];
          sum.r += static_cast<float>((p >> 16) & 0xFF);
          sum.g += static_cast<float>((p >> 8) & 0xFF);
          sum.b += static_cast<float>(p & 0xFF);
        }
      const float n = kSamples * kSamples;
      cells[static_cast<std::size_t>(cy) * cw + cx] = {sum.r / n, sum.g / n, sum.b / n};
    }

  out.resize(static_cast<std::size_t>(outW) * outH);
  const float keep = std::clamp(look.darken, 0.0f, 1.0f);
  auto at = [&](int x, int y) -> const Rgbf& {
    return cells[static_cast<std::size_t>(std::clamp(y, 0, ch - 1)) * cw + std::clamp(x, 0, cw - 1)];
  };
  for (int y = 0; y < outH; ++y) {
    // Whole numbers are cell centres here. Row 0 with 24-pixel cells gives -0.479, which floor
    // turns into cell -1 with weight 0.521; a plain cast would give cell 0 and a negative weight.
    // at() clamps -1 to 0.
    const float fy = (y + 0.5f) / cell - 0.5f;
    const int y0 = static_cast<int>(std::floor(fy));
    const float ty = fy - y0;
    for (int x = 0; x < outW; ++x) {
      const float fx = (x + 0.5f) / cell - 0.5f;
      const int x0 = static_cast<int>(std::floor(fx));
      const float tx = fx - x0;
      const Rgbf c = mix(mix(at(x0, y0), at(x0 + 1, y0), tx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
      auto byte = [&](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v * keep, 0.0f, 255.0f))); };
      out[static_cast<std::size_t>(y) * outW + x] = 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
  }
  return out;
}

const std::vector<std::uint32_t>* Backdrop::get(const std::string& sprite, const SDL_Surface* picture, int w, int h) {
  // Pixels are read directly as 32-bit values, so other depths and surfaces that need locking are
  // refused. A refusal leaves the previous backdrop in place.
  if (!picture || picture->format->BytesPerPixel != 4 || SDL_MUSTLOCK(picture) || w <= 0 || h <= 0) return nullptr;
  if (sprite != sprite_ || w != w_ || h != h_ || pixels_.empty()) {
    textureStale_ = true;
    sprite_ = sprite;
    w_ = w;
    h_ = h;
    pixels_ = softCover(static_cast<const std::uint32_t*>(picture->pixels), picture->w, picture->h, picture->pitch / 4,
                        w, h);
  }
  return pixels_.empty() ? nullptr : &pixels_;
}

Backdrop::~Backdrop() {
  // SDL_DestroyRenderer frees its textures too, so this has to run while the renderer still
  // exists.
  if (texture_) SDL_DestroyTexture(texture_);
}

SDL_Texture* Backdrop::texture(SDL_Renderer* renderer) {
  if (pixels_.empty()) return nullptr;
  if (!textureStale_ && texture_) return texture_;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w_, h_);
  if (texture_) {
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), w_ * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  // Cleared even when creation failed: texture_ is then null, so the next call tries again.
  textureStale_ = false;
  return texture_;
}

}  // namespace app
