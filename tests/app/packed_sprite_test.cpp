// Packed pictures blitted into 32-bit pixels: the blend matches straight-alpha "over",
// transparent pixels leave the destination alone, and clipping cuts at every edge.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/packed_sprite.h"

namespace {

constexpr std::uint32_t kGround = 0xff204060;  // the destination before a blit

// A 4 x 2 ARGB picture: opaque red, half-alpha white, transparent, quarter-alpha green,
// and the same row again mirrored.
SDL_Surface* picture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  const std::uint32_t row[4] = {0xffff0000, 0x80ffffff, 0x00abcdef, 0x4000ff00};
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  const int pitch = s->pitch / 4;
  for (int x = 0; x < 4; ++x) {
    px[x] = row[x];
    px[pitch + x] = row[3 - x];
  }
  return s;
}

int channel(std::uint32_t p, int shift) { return static_cast<int>(p >> shift & 0xff); }

// Straight-alpha "over" of one pixel, per channel, exact.
std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
  const double a = channel(src, 24) / 255.0;
  std::uint32_t out = 0xff000000;
  for (int shift : {0, 8, 16})
    out |= static_cast<std::uint32_t>(channel(src, shift) * a + channel(dst, shift) * (1 - a) + 0.5) << shift;
  return out;
}

void expectNear(std::uint32_t got, std::uint32_t want) {
  for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(got, shift), channel(want, shift), 2) << std::hex << got << " " << want;
}

TEST(PackedSprite, BlendsLikeOverAndSkipsTransparentPixels) {
  SDL_Surface* s = picture();
  auto packed = app::PackedSprite::pack(s);
  ASSERT_TRUE(packed);
  std::vector<std::uint32_t> pixels(8 * 4, kGround);
  packed->blit({pixels.data(), 8, 0, 0, 8, 4}, 2, 1);
  const auto* src = static_cast<const std::uint32_t*>(s->pixels);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const std::uint32_t got = pixels[static_cast<std::size_t>(y * 8 + x)];
      const bool inside = x >= 2 && x < 6 && y >= 1 && y < 3;
      const std::uint32_t want = inside ? over(src[(y - 1) * (s->pitch / 4) + x - 2], kGround) : kGround;
      expectNear(got, want);
    }
  SDL_FreeSurface(s);
}

TEST(PackedSprite, LongTranslucentRunsAndWideFillsBlendAlikePixelByPixel) {
  // Eleven translucent pixels of rising alpha and colour: four at a time and the rest
  // one by one must agree with "over".
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 11, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  for (std::uint32_t x = 0; x < 11; ++x) px[x] = (20 + x * 22) << 24 | (x * 23) << 16 | (250 - x * 20) << 8 | (x * 9);
  auto packed = app::PackedSprite::pack(s);
  std::vector<std::uint32_t> pixels(11, kGround);
  packed->blit({pixels.data(), 11, 0, 0, 11, 1}, 0, 0);
  for (std::size_t x = 0; x < 11; ++x) {
    SCOPED_TRACE(x);
    expectNear(pixels[x], over(px[x], kGround));
  }
  std::vector<std::uint32_t> wide(11, kGround);
  app::blendFill({wide.data(), 11, 0, 0, 11, 1}, 0, 0, 11, 1, 10, 200, 90, 77);
  for (std::size_t x = 0; x < 11; ++x) expectNear(wide[x], over(77u << 24 | 10u << 16 | 200u << 8 | 90u, kGround));
  SDL_FreeSurface(s);
}

TEST(PackedSprite, RowsWithGapsOfEveryLengthPackToThePixelsTheyHad) {
  // Transparent gaps of 0 to 11 pixels at every offset, between opaque and translucent
  // runs: packing skips the gaps (four at a time where it can) and keeps every other
  // pixel where it was.
  constexpr int kW = 53, kH = 12;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  const int pitch = s->pitch / 4;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int phase = (x + y * 5) % (y + 6);  // a gap of y pixels in every y + 6
      const std::uint32_t a = phase < y ? 0 : (x / 3) % 2 ? 255 : 40 + static_cast<std::uint32_t>(x * 3);
      px[y * pitch + x] = a << 24 | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 20) << 8 | 0x55;
    }
  auto packed = app::PackedSprite::pack(s);
  ASSERT_TRUE(packed);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kW * kH), kGround);
  packed->blit({pixels.data(), kW, 0, 0, kW, kH}, 0, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const std::uint32_t src = px[y * pitch + x], got = pixels[static_cast<std::size_t>(y * kW + x)];
      if (src >> 24 == 0) {
        EXPECT_EQ(got, kGround);
      } else {
        expectNear(got, over(src, kGround));
      }
    }
  SDL_FreeSurface(s);
}

TEST(PackedSprite, FadedBlitsBlendLikeOverWithTheFadedAlpha) {
  // Opaque, translucent and transparent pixels, each faded: "over" with its alpha times
  // the fade; no fade is the plain blit, a full fade draws nothing.
  SDL_Surface* s = picture();
  auto packed = app::PackedSprite::pack(s);
  const auto* src = static_cast<const std::uint32_t*>(s->pixels);
  for (int fade : {0, 1, 60, 128, 254, 255}) {
    SCOPED_TRACE(fade);
    std::vector<std::uint32_t> pixels(4 * 2, kGround);
    packed->blitFaded({pixels.data(), 4, 0, 0, 4, 2}, 0, 0, static_cast<std::uint8_t>(fade));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        const std::uint32_t p = src[y * (s->pitch / 4) + x];
        const std::uint32_t a = static_cast<std::uint32_t>(channel(p, 24) * fade / 255.0 + 0.5);
        expectNear(pixels[static_cast<std::size_t>(y * 4 + x)], over(a << 24 | (p & 0x00ffffff), kGround));
      }
    if (fade == 0) {
      EXPECT_EQ(pixels, std::vector<std::uint32_t>(8, kGround));
    }
  }
  SDL_FreeSurface(s);
}

TEST(PackedSprite, ClipsAtEveryEdge) {
  SDL_Surface* s = picture();
  auto packed = app::PackedSprite::pack(s);
  struct Case {
    const char* name;
    int x, y;
    int visible;  // picture pixels that must land inside the clip
  };
  // The clip is the middle 4 x 2 of an 8 x 4 target.
  const Case cases[] = {
      {"inside", 2, 1, 6},  {"left edge", 0, 1, 3}, {"right edge", 4, 1, 3},
      {"top edge", 2, 0, 3}, {"bottom edge", 2, 2, 3}, {"far away", 40, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint32_t> pixels(8 * 4, kGround);
    packed->blit({pixels.data(), 8, 2, 1, 4, 2}, c.x, c.y);
    int changed = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool clipped = x < 2 || x >= 6 || y < 1 || y >= 3;
        const bool differs = pixels[static_cast<std::size_t>(y * 8 + x)] != kGround;
        if (clipped) {
          EXPECT_FALSE(differs) << "outside the clip at " << x << "," << y;
        }
        changed += differs;
      }
    EXPECT_EQ(changed, c.visible);
  }
  SDL_FreeSurface(s);
}

TEST(PackedSprite, FillsBlendAColourAndOnlyAccept32BitArgb) {
  std::vector<std::uint32_t> pixels(4 * 4, kGround);
  app::blendFill({pixels.data(), 4, 0, 0, 4, 4}, -2, -2, 4, 4, 255, 0, 0, 128);
  expectNear(pixels[0], over(0x80ff0000, kGround));
  expectNear(pixels[1], over(0x80ff0000, kGround));
  EXPECT_EQ(pixels[2], kGround) << "the fill ends at its rectangle";
  EXPECT_EQ(pixels[4 * 2], kGround);
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
  EXPECT_FALSE(app::PackedSprite::pack(rgb));
  SDL_FreeSurface(rgb);
}

}  // namespace
