// Fill geometry: the part of a sprite a linear fill shows, the radial pie's outline,
// and turning points about an object's centre.
#include <gtest/gtest.h>

#include <cmath>

#include "app/draw_geometry.h"

namespace {

// Checks fill shapes and point placement against numbers worked out by hand. Linear fills run
// through a table of cases, each giving the shown part of the square and the matching part of the
// picture. Radial fills are checked at fixed amounts and then swept over the whole turn for a rule
// that each edge has to keep. Points are compared after the letterbox has turned them into pixels.
TEST(LinearFill, ShowsTheFilledPartFromTheLeftOrBottomEdge) {
  struct Case {
    const char* name;
    eng::FillMethod method;
    float amount;
    bool flipX, flipY;
    app::FillCut cut;
  };
  // A cut holds two corners in a square from -1 to 1 with y up, then two in the picture from 0 to
  // 1 with y down. A horizontal quarter ends at -1 + 2 * 0.25 = -0.5 and at 0.25 of the picture;
  // mirroring moves the square's part to 0.5..1 and leaves the picture's part alone.
  const Case cases[] = {
      {"no fill method: whole image", eng::FillMethod::None, 0.3f, false, false, {}},
      {"horizontal quarter", eng::FillMethod::Horizontal, 0.25f, false, false, {-1, -1, -0.5f, 1, 0, 0, 0.25f, 1}},
      {"horizontal quarter, mirrored: from the right", eng::FillMethod::Horizontal, 0.25f, true, false,
       {0.5f, -1, 1, 1, 0, 0, 0.25f, 1}},
      {"vertical half: bottom half of the picture", eng::FillMethod::Vertical, 0.5f, false, false,
       {-1, -1, 1, 0, 0, 0.5f, 1, 1}},
      {"vertical half, upside down: from the top", eng::FillMethod::Vertical, 0.5f, false, true,
       {-1, 0, 1, 1, 0, 0.5f, 1, 1}},
      {"clamped above one", eng::FillMethod::Horizontal, 1.5f, false, false, {}},
      {"empty", eng::FillMethod::Horizontal, 0, false, false, {-1, -1, -1, 1, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(app::linearFill(c.method, c.amount, c.flipX, c.flipY), c.cut);
  }
}

bool near(eng::Vec2 a, eng::Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

TEST(RadialFill, StartsAtTheBottomAndGoesClockwiseAlongTheSquare) {
  EXPECT_TRUE(app::radialFillOutline(0).empty());
  const auto quarter = app::radialFillOutline(0.25f);
  // The outline starts at the middle of the bottom side and meets its first corner after an eighth
  // of a turn, so a quarter needs start, corner and end.
  ASSERT_EQ(quarter.size(), 3u);
  EXPECT_TRUE(near(quarter[0], {0, -1}));
  EXPECT_TRUE(near(quarter[1], {-1, -1})) << "the bottom-left corner";
  EXPECT_TRUE(near(quarter[2], {-1, 0})) << "a quarter turn clockwise ends at the left";
  const auto full = app::radialFillOutline(1);
  ASSERT_EQ(full.size(), 6u) << "start, four corners, end";
  EXPECT_TRUE(near(full.back(), full.front()));
  EXPECT_TRUE(near(full[2], {-1, 1}) && near(full[3], {1, 1}) && near(full[4], {1, -1}));
}

TEST(RadialFill, EveryFanEdgeLiesOnOneSideOfTheSquare) {
  // Otherwise a triangle of the fan would cut a corner off the picture.
  for (int i = 1; i <= 200; ++i) {
    // Steps of 1/200 land on the corners too: 25/200 is the first, at an eighth of a turn.
    const float amount = i / 200.0f;
    SCOPED_TRACE(amount);
    const auto pts = app::radialFillOutline(amount);
    for (std::size_t k = 0; k < pts.size(); ++k) {
      // A point is on the square's border exactly when the larger of its two coordinates, signs
      // aside, is 1.
      EXPECT_NEAR(std::max(std::fabs(pts[k].x), std::fabs(pts[k].y)), 1, 1e-4) << "on the square";
      if (k == 0) continue;
      // Sharing an x is not enough: it must be 1 or -1, or the edge would run through the inside.
      const bool sameX = std::fabs(pts[k].x - pts[k - 1].x) < 1e-4f && std::fabs(std::fabs(pts[k].x) - 1) < 1e-4f;
      const bool sameY = std::fabs(pts[k].y - pts[k - 1].y) < 1e-4f && std::fabs(std::fabs(pts[k].y) - 1) < 1e-4f;
      EXPECT_TRUE(sameX || sameY) << "edge " << k;
    }
  }
}

TEST(PlacePoint, TurnsCounterClockwiseAboutTheCentre) {
  const auto box = app::Letterbox::fit(1080, 1920, 1080, 1920);
  // A point right of a centre at (100, 50), turned 90 degrees, is above it.
  const eng::Vec2 p = app::placePoint(box, {100, 50}, 90, {10, 0});
  // The offset (10, 0) turned by 90 degrees becomes (0, 10), which added to the centre gives (100,
  // 60).
  const eng::Vec2 expected = box.toPixels({100, 60});
  EXPECT_NEAR(p.x, expected.x, 1e-3);
  EXPECT_NEAR(p.y, expected.y, 1e-3);
  // Canvas points count from the middle with y up, so (-540, 960) is the top left corner, pixel
  // (0, 0).
  const eng::Vec2 still = app::placePoint(box, {0, 0}, 0, {-540, 960});
  EXPECT_NEAR(still.x, 0, 1e-3);
  EXPECT_NEAR(still.y, 0, 1e-3);
}

}  // namespace
