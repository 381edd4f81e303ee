// The bars' backdrop: the picture covers the whole output in proportion, blurred (no
// hard edge where the picture has one) and darkened.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/backdrop.h"

namespace {

int red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

// A portrait picture, the top half red and the bottom half blue.
std::vector<std::uint32_t> topRedBottomBlue(int w, int h) {
  std::vector<std::uint32_t> p(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p[static_cast<std::size_t>(y) * w + x] = y < h / 2 ? 0xFFFF0000u : 0xFF0000FFu;
  return p;
}

TEST(Backdrop, ALandscapeOutputIsCoveredByThePicturesMiddleBlurredAndDarkened) {
  const int srcW = 108, srcH = 192, outW = 320, outH = 180;
  const std::vector<std::uint32_t> src = topRedBottomBlue(srcW, srcH);
  app::BackdropLook look;
  look.cellPixels = 16;
  look.darken = 0.5f;
  const std::vector<std::uint32_t> out = app::softCover(src.data(), srcW, srcH, srcW, outW, outH, look);
  ASSERT_EQ(out.size(), static_cast<std::size_t>(outW) * outH);
  auto px = [&](int x, int y) { return out[static_cast<std::size_t>(y) * outW + x]; };
  // Covering by width keeps the middle rows: red above the middle, blue below.
  EXPECT_GT(red(px(10, 5)), 100);
  EXPECT_LT(blue(px(10, 5)), 30);
  EXPECT_GT(blue(px(300, 175)), 100);
  EXPECT_LT(red(px(300, 175)), 30);
  for (std::uint32_t p : out) {
    ASSERT_EQ(p >> 24, 0xFFu) << "opaque";
    ASSERT_LE(red(p), 128) << "darkened to half";
    ASSERT_LE(blue(p), 128);
  }
  // The picture's sharp edge in the middle turns into a gradient: no step between
  // neighbouring rows is more than a small part of the whole change.
  int biggest = 0;
  for (int y = 1; y < outH; ++y) biggest = std::max(biggest, std::abs(red(px(160, y)) - red(px(160, y - 1))));
  EXPECT_LT(biggest, 20);
  EXPECT_GT(red(px(160, 5)) - red(px(160, 175)), 100) << "and still goes from red to blue";
}

TEST(Backdrop, NothingIsMadeFromNothing) {
  const std::vector<std::uint32_t> src = topRedBottomBlue(4, 4);
  EXPECT_TRUE(app::softCover(nullptr, 4, 4, 4, 10, 10).empty());
  EXPECT_TRUE(app::softCover(src.data(), 0, 4, 4, 10, 10).empty());
  EXPECT_TRUE(app::softCover(src.data(), 4, 4, 4, 0, 10).empty());
  EXPECT_EQ(app::softCover(src.data(), 4, 4, 4, 3, 2).size(), 6u) << "an output smaller than one cell";
}

}  // namespace
