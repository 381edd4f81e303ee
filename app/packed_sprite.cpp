// Packing and blitting. The blend is premultiplied "source over": each channel of the
// destination is scaled by (256 - alpha) / 256 and the source added; red and blue are
// scaled together in one multiply. The loops are simple enough for the compiler to
// vectorise.
#include "app/packed_sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace app {
namespace {

constexpr std::uint32_t kRedBlue = 0x00ff00ff, kGreen = 0x0000ff00, kOpaque = 0xff000000;

// A straight-alpha ARGB pixel premultiplied by its alpha (x * a / 255, rounded).
std::uint32_t premultiply(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  const std::uint32_t rb = (p & kRedBlue) * a + 0x00800080;
  const std::uint32_t g = (p & kGreen) * a + 0x00008000;
  return a << 24 | ((rb + (rb >> 8 & kRedBlue)) >> 8 & kRedBlue) | ((g + (g >> 8 & kGreen)) >> 8 & kGreen);
}

void blendRun(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int n) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t s = src[i], d = dst[i];
    const std::uint32_t keep = 256 - (s >> 24);
    const std::uint32_t rb = ((d & kRedBlue) * keep) >> 8 & kRedBlue;
    const std::uint32_t g = ((d & kGreen) * keep) >> 8 & kGreen;
    dst[i] = ((s & 0x00ffffff) + rb + g) | kOpaque;
  }
}

}  // namespace

std::unique_ptr<PackedSprite> PackedSprite::pack(const SDL_Surface* argb) {
  if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  auto p = std::make_unique<PackedSprite>();
  p->width_ = argb->w;
  p->height_ = argb->h;
  p->rowStart_.reserve(static_cast<std::size_t>(argb->h) + 1);
  for (int y = 0; y < argb->h; ++y) {
    p->rowStart_.push_back(static_cast<std::uint32_t>(p->runs_.size()));
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    int x = 0;
    while (x < argb->w) {
      const std::uint32_t a = row[x] >> 24;
      if (a == 0) {
        ++x;
        continue;
      }
      const bool opaque = a == 255;
      Run run;
      run.x = static_cast<std::uint16_t>(x);
      run.opaque = opaque;
      run.first = static_cast<std::uint32_t>(p->pixels_.size());
      // Runs stop at 65535 pixels so their length fits; pictures are far narrower.
      while (x < argb->w && run.length < 0xffff) {
        const std::uint32_t ax = row[x] >> 24;
        if (ax == 0 || (ax == 255) != opaque) break;
        p->pixels_.push_back(opaque ? row[x] | kOpaque : premultiply(row[x]));
        ++run.length;
        ++x;
      }
      p->runs_.push_back(run);
    }
  }
  p->rowStart_.push_back(static_cast<std::uint32_t>(p->runs_.size()));
  p->pixels_.shrink_to_fit();
  p->runs_.shrink_to_fit();
  return p;
}

std::size_t PackedSprite::bytes() const {
  return pixels_.size() * sizeof(std::uint32_t) + runs_.size() * sizeof(Run) + rowStart_.size() * sizeof(std::uint32_t);
}

void PackedSprite::blit(const PixelTarget& t, int x, int y) const {
  const int y0 = std::max(y, t.clipY), y1 = std::min(y + height_, t.clipY + t.clipH);
  const int cx0 = t.clipX, cx1 = t.clipX + t.clipW;
  if (x >= cx1 || x + width_ <= cx0) return;
  for (int ty = y0; ty < y1; ++ty) {
    const int sy = ty - y;
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(ty) * t.pitch;
    for (std::uint32_t r = rowStart_[static_cast<std::size_t>(sy)]; r < rowStart_[static_cast<std::size_t>(sy) + 1]; ++r) {
      const Run& run = runs_[r];
      int from = x + run.x, to = from + run.length;
      const std::uint32_t* src = pixels_.data() + run.first;
      if (from < cx0) {
        src += cx0 - from;
        from = cx0;
      }
      to = std::min(to, cx1);
      if (to <= from) continue;
      if (run.opaque) std::memcpy(row + from, src, static_cast<std::size_t>(to - from) * sizeof(std::uint32_t));
      else blendRun(row + from, src, to - from);
    }
  }
}

void blendFill(const PixelTarget& t, int x, int y, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
               std::uint8_t a) {
  const int x0 = std::max(x, t.clipX), x1 = std::min(x + w, t.clipX + t.clipW);
  const int y0 = std::max(y, t.clipY), y1 = std::min(y + h, t.clipY + t.clipH);
  if (x1 <= x0 || y1 <= y0 || a == 0) return;
  const std::uint32_t colour = premultiply(static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
                                           static_cast<std::uint32_t>(g) << 8 | b) & 0x00ffffff;
  const std::uint32_t keep = 256 - a;
  for (int ty = y0; ty < y1; ++ty) {
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(ty) * t.pitch;
    for (int i = x0; i < x1; ++i) {
      const std::uint32_t d = row[i];
      const std::uint32_t rb = ((d & kRedBlue) * keep) >> 8 & kRedBlue;
      const std::uint32_t gg = ((d & kGreen) * keep) >> 8 & kGreen;
      row[i] = (colour + rb + gg) | kOpaque;
    }
  }
}

}  // namespace app
