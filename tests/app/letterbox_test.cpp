// Fitting the portrait canvas into windows of any shape and mapping points both ways.
#include <gtest/gtest.h>

#include "app/letterbox.h"

namespace {

struct FitCase {
  const char* name;
  int pixelW, pixelH, pointW, pointH;
  float scale, offsetX, offsetY;
};

constexpr FitCase kFits[] = {
    {"exact half size", 540, 960, 540, 960, 0.5f, 0, 0},
    {"wide window: bars left and right", 1000, 960, 1000, 960, 0.5f, 230, 0},
    {"tall window: bars above and below", 540, 1200, 540, 1200, 0.5f, 0, 120},
    {"high-DPI: twice the pixels of the points", 1080, 1920, 540, 960, 1.0f, 0, 0},
    {"landscape desktop", 1920, 1080, 1920, 1080, 0.5625f, 656.25f, 0},
};

TEST(Letterbox, FitsTheCanvasCentredWithBarsOnTheLongSide) {
  for (const auto& c : kFits) {
    SCOPED_TRACE(c.name);
    const auto box = app::Letterbox::fit(c.pixelW, c.pixelH, c.pointW, c.pointH);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
    // The canvas's corners land on the canvas rectangle, y up in the world, down on screen.
    const auto rect = box.canvas();
    const eng::Vec2 topLeft = box.toPixels({-540, 960}), bottomRight = box.toPixels({540, -960});
    EXPECT_NEAR(topLeft.x, rect.x, 1e-3);
    EXPECT_NEAR(topLeft.y, rect.y, 1e-3);
    EXPECT_NEAR(bottomRight.x, rect.x + rect.w, 1e-3);
    EXPECT_NEAR(bottomRight.y, rect.y + rect.h, 1e-3);
    // The middle of the window is the world's origin, by mouse and by touch.
    const eng::Vec2 mid = box.windowToWorld({c.pointW / 2.0f, c.pointH / 2.0f});
    EXPECT_NEAR(mid.x, 0, 1e-3);
    EXPECT_NEAR(mid.y, 0, 1e-3);
    const eng::Vec2 touch = box.touchToWorld({0.5f, 0.5f});
    EXPECT_NEAR(touch.x, 0, 1e-3);
    EXPECT_NEAR(touch.y, 0, 1e-3);
  }
}

TEST(Letterbox, WorldAndPixelsRoundTripAndBarsLieOutsideTheCanvas) {
  const auto box = app::Letterbox::fit(1000, 960, 1000, 960);
  for (eng::Vec2 p : {eng::Vec2{0, 0}, eng::Vec2{-540, 960}, eng::Vec2{123.5f, -700.25f}}) {
    const eng::Vec2 back = box.toWorld(box.toPixels(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // A click on the left bar is left of the canvas: it hits nothing in the game.
  EXPECT_LT(box.windowToWorld({100, 480}).x, -540);
  // A click at the window's top-left point on a high-DPI screen.
  const auto hidpi = app::Letterbox::fit(1080, 1920, 540, 960);
  const eng::Vec2 corner = hidpi.windowToWorld({0, 0});
  EXPECT_NEAR(corner.x, -540, 1e-3);
  EXPECT_NEAR(corner.y, 960, 1e-3);
}

TEST(Letterbox, DegenerateSizesGiveAUsableMapping) {
  const auto box = app::Letterbox::fit(0, 0, 0, 0);
  EXPECT_GT(box.scale, 0);
  EXPECT_TRUE(std::isfinite(box.windowToWorld({10, 10}).x));
}

}  // namespace
