// Packing and blitting. The blend is premultiplied "source over": each channel of the
// destination is scaled by (256 - alpha) / 256 and the source added; four pixels at a
// time with SSE2 (every x86-64), one at a time (red and blue in one multiply) else.
#include "app/packed_sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Four pixels: each destination channel times (256 - source alpha) / 256, in 16-bit
// lanes, plus the premultiplied source.
inline __m128i blend4(__m128i s, __m128i d, __m128i keep) {
  const __m128i zero = _mm_setzero_si128();
  keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
  const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(keep, keep)), 8);
  const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(keep, keep)), 8);
  return _mm_or_si128(_mm_add_epi8(_mm_packus_epi16(lo, hi), s), _mm_set1_epi32(static_cast<int>(kOpaque)));
}
#endif

void blendRun(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i full = _mm_set1_epi32(256);
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), blend4(s, d, _mm_sub_epi32(full, _mm_srli_epi32(s, 24))));
  }
#endif
  for (; i < n; ++i) {
    const std::uint32_t s = src[i], d = dst[i];
    const std::uint32_t keep = 256 - (s >> 24);
    const std::uint32_t rb = ((d & kRedBlue) * keep) >> 8 & kRedBlue;
    const std::uint32_t g = ((d & kGreen) * keep) >> 8 & kGreen;
    dst[i] = ((s & 0x00ffffff) + rb + g) | kOpaque;
  }
}

}  // namespace

namespace {

// The first pixel at or after x that is not fully transparent (w when none): four at a
// time with SSE2, as most of a text's or a fish's rows are empty.
int skipTransparent(const std::uint32_t* row, int x, int w) {
#if defined(__SSE2__)
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque)), zero = _mm_setzero_si128();
  for (; x + 4 <= w; x += 4) {
    const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(v, zero)) != 0xffff) break;
  }
#endif
  while (x < w && (row[x] >> 24) == 0) ++x;
  return x;
}

// Calls run(x, length, opaque) for each run of a row, left to right. Runs stop at 65535
// pixels so their length fits; pictures are far narrower.
template <typename F>
void forEachRun(const std::uint32_t* row, int w, F&& run) {
  int x = skipTransparent(row, 0, w);
  while (x < w) {
    const bool opaque = row[x] >> 24 == 255;
    const int from = x;
    while (x < w && x - from < 0xffff) {
      const std::uint32_t a = row[x] >> 24;
      if (a == 0 || (a == 255) != opaque) break;
      ++x;
    }
    run(from, x - from, opaque);
    x = skipTransparent(row, x, w);
  }
}

}  // namespace

std::unique_ptr<PackedSprite> PackedSprite::pack(const SDL_Surface* argb) {
  if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
  auto p = std::make_unique<PackedSprite>();
  p->width_ = argb->w;
  p->height_ = argb->h;
  auto rowOf = [&](int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
  };
  // Counted first, so each list is made once at its size.
  std::size_t pixels = 0, runs = 0;
  for (int y = 0; y < argb->h; ++y)
    forEachRun(rowOf(y), argb->w, [&](int, int length, bool) {
      pixels += static_cast<std::size_t>(length);
      ++runs;
    });
  p->rowStart_.reserve(static_cast<std::size_t>(argb->h) + 1);
  p->runs_.reserve(runs);
  p->pixels_.resize(pixels);
  std::uint32_t* out = p->pixels_.data();
  for (int y = 0; y < argb->h; ++y) {
    p->rowStart_.push_back(static_cast<std::uint32_t>(p->runs_.size()));
    const std::uint32_t* row = rowOf(y);
    forEachRun(row, argb->w, [&](int x, int length, bool opaque) {
      Run run;
      run.x = static_cast<std::uint16_t>(x);
      run.length = static_cast<std::uint16_t>(length);
      run.opaque = opaque;
      run.first = static_cast<std::uint32_t>(out - p->pixels_.data());
      if (opaque) {
        for (int i = 0; i < length; ++i) out[i] = row[x + i] | kOpaque;
      } else {
        for (int i = 0; i < length; ++i) out[i] = premultiply(row[x + i]);
      }
      out += length;
      p->runs_.push_back(run);
    });
  }
  p->rowStart_.push_back(static_cast<std::uint32_t>(p->runs_.size()));
  return p;
}

std::size_t PackedSprite::bytes() const {
  return pixels_.size() * sizeof(std::uint32_t) + runs_.size() * sizeof(Run) + rowStart_.size() * sizeof(std::uint32_t);
}

template <class Draw>
void PackedSprite::eachClippedRun(const PixelTarget& t, int x, int y, Draw&& draw) const {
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
      if (to > from) draw(row + from, src, to - from, run.opaque);
    }
  }
}

void PackedSprite::blit(const PixelTarget& t, int x, int y) const {
  eachClippedRun(t, x, y, [](std::uint32_t* dst, const std::uint32_t* src, int n, bool opaque) {
    if (opaque) std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
    else blendRun(dst, src, n);
  });
}

void PackedSprite::blitFaded(const PixelTarget& t, int x, int y, std::uint8_t alpha) const {
  if (alpha == 255) {
    blit(t, x, y);
    return;
  }
  if (alpha == 0) return;
  // Every premultiplied pixel (opaque ones too) scaled by the fade, then blended.
  const std::uint32_t f = alpha + 1u;
  eachClippedRun(t, x, y, [f](std::uint32_t* dst, const std::uint32_t* src, int n, bool) {
    constexpr int kChunk = 256;
    std::uint32_t faded[kChunk];
    for (int at = 0; at < n; at += kChunk) {
      const int m = std::min(kChunk, n - at);
      for (int i = 0; i < m; ++i) {
        const std::uint32_t p = src[at + i];
        faded[i] = ((p & kRedBlue) * f >> 8 & kRedBlue) | ((p >> 8 & kRedBlue) * f & ~kRedBlue);
      }
      blendRun(dst + at, faded, m);
    }
  });
}

void PackedSprite::blitPie(const PixelTarget& t, int x, int y, float amount, bool flipX, bool flipY) const {
  if (amount <= 0) return;
  if (amount >= 1) {
    blit(t, x, y);
    return;
  }
  // Angles from straight down, growing clockwise on screen (down, left, up, right), in
  // the picture's own space (x right, y up, -1..1 over the picture). A point is within
  // `end` when it lies between the start and end directions: for a pie of half a turn
  // or less on the inner side of both, else outside the rest.
  const double end = amount * 2 * 3.14159265358979323846;
  const double ex = -std::sin(end), ey = -std::cos(end);  // the end direction; the start is (0, -1)
  const bool small = amount <= 0.5f;
  auto within = [&](double nx, double ny) {
    const double fromStart = nx;            // cross((0, -1), n): < 0 past the start
    const double toEnd = nx * ey - ny * ex;  // cross(n, end): < 0 before the end
    return small ? fromStart <= 0 && toEnd <= 0 : !(fromStart > 0 && toEnd > 0);
  };
  const double hw = width_ / 2.0, hh = height_ / 2.0;
  const int y0 = std::max(y, t.clipY), y1 = std::min(y + height_, t.clipY + t.clipH);
  const int cx0 = t.clipX, cx1 = t.clipX + t.clipW;
  for (int ty = y0; ty < y1; ++ty) {
    const int sy = ty - y;
    double ny = (hh - (sy + 0.5)) / hh;
    if (flipY) ny = -ny;
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(ty) * t.pitch;
    for (std::uint32_t r = rowStart_[static_cast<std::size_t>(sy)]; r < rowStart_[static_cast<std::size_t>(sy) + 1]; ++r) {
      const Run& run = runs_[r];
      const int from = std::max(x + run.x, cx0), to = std::min(x + run.x + run.length, cx1);
      for (int tx = from; tx < to; ++tx) {
        double nx = ((tx - x) + 0.5 - hw) / hw;
        if (flipX) nx = -nx;
        if (!within(nx, ny)) continue;
        const std::uint32_t s = pixels_[run.first + static_cast<std::uint32_t>(tx - x - run.x)];
        if (run.opaque) row[tx] = s;
        else blendRun(row + tx, &s, 1);
      }
    }
  }
}

void blitScaled(const PixelTarget& t, const SDL_Surface* picture, int x, int y, int w, int h, bool flipX, bool flipY,
                std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const Uint32 format = picture->format->format;
  if (w <= 0 || h <= 0 || a == 0 || (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888)) return;
  const bool hasAlpha = format == SDL_PIXELFORMAT_ARGB8888;
  const int x0 = std::max(x, t.clipX), x1 = std::min(x + w, t.clipX + t.clipW);
  const int y0 = std::max(y, t.clipY), y1 = std::min(y + h, t.clipY + t.clipH);
  if (x1 <= x0 || y1 <= y0) return;
  // The picture column of each target column, once (storage kept per drawing thread).
  thread_local std::vector<int> columns;
  columns.resize(static_cast<std::size_t>(x1 - x0));
  for (int tx = x0; tx < x1; ++tx) {
    int sx = static_cast<int>((static_cast<std::int64_t>(tx - x) * 2 + 1) * picture->w / (2 * static_cast<std::int64_t>(w)));
    if (flipX) sx = picture->w - 1 - sx;
    columns[static_cast<std::size_t>(tx - x0)] = std::clamp(sx, 0, picture->w - 1);
  }
  const std::uint32_t tr = r + 1u, tg = g + 1u, tb = b + 1u, ta = a + 1u;  // x * (c + 1) >> 8: exact at 255
  for (int ty = y0; ty < y1; ++ty) {
    int sy = static_cast<int>((static_cast<std::int64_t>(ty - y) * 2 + 1) * picture->h / (2 * static_cast<std::int64_t>(h)));
    if (flipY) sy = picture->h - 1 - sy;
    sy = std::clamp(sy, 0, picture->h - 1);
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture->pixels) + sy * picture->pitch);
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(ty) * t.pitch;
    for (int tx = x0; tx < x1; ++tx) {
      const std::uint32_t p = src[columns[static_cast<std::size_t>(tx - x0)]];
      const std::uint32_t alpha = ((hasAlpha ? p >> 24 : 255u) * ta) >> 8;
      if (alpha == 0) continue;
      const std::uint32_t keep = 256 - alpha, give = alpha + 1;
      const std::uint32_t d = row[tx];
      const std::uint32_t sr = ((p >> 16 & 0xff) * tr) >> 8, sg = ((p >> 8 & 0xff) * tg) >> 8, sb = ((p & 0xff) * tb) >> 8;
      const std::uint32_t or_ = (sr * give + (d >> 16 & 0xff) * keep) >> 8;
      const std::uint32_t og = (sg * give + (d >> 8 & 0xff) * keep) >> 8;
      const std::uint32_t ob = (sb * give + (d & 0xff) * keep) >> 8;
      row[tx] = kOpaque | std::min(or_, 255u) << 16 | std::min(og, 255u) << 8 | std::min(ob, 255u);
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
    int i = x0;
#if defined(__SSE2__)
    const __m128i s = _mm_set1_epi32(static_cast<int>(colour)), k = _mm_set1_epi32(static_cast<int>(keep));
    for (; i + 4 <= x1; i += 4) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), blend4(s, d, k));
    }
#endif
    for (; i < x1; ++i) {
      const std::uint32_t d = row[i];
      const std::uint32_t rb = ((d & kRedBlue) * keep) >> 8 & kRedBlue;
      const std::uint32_t gg = ((d & kGreen) * keep) >> 8 & kGreen;
      row[i] = (colour + rb + gg) | kOpaque;
    }
  }
}

}  // namespace app
