// Decorations in the tank: bought from the shop, dropped onto the sand, selected, moved
// within the band, grown and shrunk within their bounds, mirrored, sold once, and found
// again after a restart or a crash.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fish_scene.h"
#include "core/prefs.h"
#include "engine/tween.h"
#include "engine/draw_list.h"
#include "progression/hint_queue.h"
#include "shop/buy_object_shop.h"
#include "shop/decoration_ob_movment.h"
#include "shop/decoration_obj_db.h"
#include "shop/shop_content.h"
#include "shop/zoom_in_out.h"
#include "shop_fixture.h"

namespace {

using shoptest::kDecoCatalogue;
using shoptest::kDecoStore;
using shoptest::ShopGameTest;

constexpr const char* kPanel = "Canvas/Panels/DecoPanel";
constexpr const char* kSale = "Canvas/Panels/DecoSale";
constexpr const char* kTankBg = "Tank/BgForMovement";

class DecorationTest : public ShopGameTest {
 protected:
  // Buys decoration `item` through the shop's buttons and closes the shop (the drop).
  void buyDecoration(int item) {
    if (!shown(shoptest::kShop)) openShop();
    tap("Canvas/Panels/Shop/Tabs/DecoTab");
    const std::string grid = item >= gf::kFirstPlantItem ? "Plants" : "Decorations";
    if (item >= gf::kFirstPlantItem) tap("Canvas/Panels/Shop/Pages/Decorations/SubTabs/Plants");
    tap("Canvas/Panels/Shop/Pages/Decorations/" + grid + "/Item" + std::to_string(item));
    tap(std::string(kDecoCatalogue) + "/Buy");
    closeMessages();
  }
  void closeShop() {
    tap("Canvas/Panels/Shop/Close");
    run(0.6);  // the drop takes 0.5 s
  }
  eng::GameObject& deco(int serial) { return object(std::string(kDecoStore) + "/" + std::to_string(serial)); }
  int decorationCount() { return object(kDecoStore).childCount() - 1; }
  gf::zoomInOut& panel() { return *object(kPanel).get<gf::zoomInOut>(); }
  // A finger presses the decoration, drags it so that it comes to rest at world y
  // `toY` (canvas units), and lets go.
  void dragTo(eng::GameObject& d, float toY) {
    const eng::Vec3 at = d.transform().position();
    // A quest finished meanwhile may have opened its panel over the tank.
    if (eng::GameObject* quests = eng::find(world(), "Canvas/Panels/QuestPanel/Body")) quests->setActive(false);
    ASSERT_EQ(eng::hitTest(world(), {at.x, at.y}), &d) << "the finger lands on the decoration";
    eng::pointerDown(world(), {at.x, at.y});
    run(0.05);
    // The decoration rides one aquarium unit above the finger.
    eng::pointerMove(world(), {at.x + 30, toY - gf::canvasUnits(gf::kDecorationLift)});
    run(0.05);
    eng::pointerUp(world(), {at.x + 30, toY - gf::canvasUnits(gf::kDecorationLift)});
    eng::flushDeferred(world());
  }
  // A player who has seen the decoration hint (it would cover the tank half a second
  // after the first tap on a decoration).
  void launchSeen() {
    launch(5, 1000, 0, [](eng::Store& s) { s.setInt("isdeco", 1); });
  }
  eng::Vec3 storedScale(int serial) { return gf::readVector(store(), "decoScale" + std::to_string(serial)); }
};

TEST_F(DecorationTest, ABoughtDecorationDropsOntoTheSandAndComesBackAfterRestartAndCrash) {
  launchSeen();
  buyDecoration(3);
  ASSERT_EQ(decorationCount(), 1);
  EXPECT_EQ(store().getInt("decoAmounnt"), 1);
  EXPECT_EQ(store().getInt("decotype1"), 3);
  // A crash a frame after the purchase, before the shop closes: it is found on the sand
  // at the start scale, never at scale 0.
  run(0.1);
  crash();
  launch();
  ASSERT_EQ(decorationCount(), 1);
  EXPECT_FLOAT_EQ(deco(1).transform().localScale.x, gf::kDecorationStartScale);
  EXPECT_FLOAT_EQ(deco(1).transform().position().y, gf::canvasUnits(gf::kDecorationDropY));
  EXPECT_EQ(sprite(std::string(kDecoStore) + "/1"), "Decoration/3");

  buyDecoration(26);  // a plant, with its own sound
  EXPECT_EQ(deco(2).get<eng::AudioSource>()->clip, "Sounds/plant");
  EXPECT_TRUE(eng::tweensOf(world()).isTweening(deco(2).ref())) << "its drop waits for the shop to close";
  closeShop();
  const eng::Vec3 landed = deco(2).transform().position();
  EXPECT_FLOAT_EQ(landed.y, gf::canvasUnits(gf::kDecorationDropY));
  EXPECT_LE(std::fabs(landed.x), gf::canvasUnits(gf::kDecorationSpreadX));
  EXPECT_TRUE(deco(2).get<eng::AudioSource>()->isPlaying()) << "the landing is heard";

  // Grown twice, mirrored and moved: a crash right after keeps all three.
  tap(std::string(kDecoStore) + "/2");
  ASSERT_TRUE(shown(kPanel));
  tap(std::string(kPanel) + "/Bigger");
  tap(std::string(kPanel) + "/Bigger");
  tap(std::string(kPanel) + "/Flip");
  tap(std::string(kPanel) + "/Move");
  dragTo(deco(2), -500);
  const eng::Vec3 moved = deco(2).transform().localPosition();
  EXPECT_FLOAT_EQ(moved.y, -500);
  run(1.1);  // the store reaches the disk within a second
  crash();
  launch();
  ASSERT_EQ(decorationCount(), 2);
  EXPECT_FLOAT_EQ(deco(2).transform().localPosition().x, moved.x);
  EXPECT_FLOAT_EQ(deco(2).transform().localPosition().y, moved.y);
  EXPECT_FLOAT_EQ(deco(2).transform().localScale.x, -0.4f);
  EXPECT_FLOAT_EQ(deco(2).transform().localScale.y, 0.4f);
  quit();
  launch();
  EXPECT_FLOAT_EQ(deco(2).transform().localScale.x, -0.4f) << "the normal save keeps the mirror too";
  EXPECT_EQ(deco(1).name(), "1");
}

TEST_F(DecorationTest, AMissingOrZeroStoredScaleReadsAsTheStartScale) {
  struct Case {
    const char* what;
    bool stored;
    eng::Vec3 scale;
    eng::Vec3 expected;
  };
  const Case cases[] = {
      {"no scale key", false, {}, {0.3f, 0.3f, 1}},
      {"a zero scale", true, {0, 0, 0}, {0.3f, 0.3f, 1}},
      {"a mirrored scale with no height", true, {-0.6f, 0, 0}, {-0.6f, 0.3f, 1}},
      {"a usable scale", true, {0.7f, 0.7f, 0}, {0.7f, 0.7f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(1, 0, 0, [&](eng::Store& s) {
      s.setInt("decoAmounnt", 1);
      s.setInt("decotype1", 5);
      gf::writeVector(s, "decopos1", {120, -400, 0});
      if (c.stored) gf::writeVector(s, "decoScale1", c.scale);
      else s.deleteKey("decoScale1");
    });
    launch();
    EXPECT_FLOAT_EQ(deco(1).transform().localScale.x, c.expected.x);
    EXPECT_FLOAT_EQ(deco(1).transform().localScale.y, c.expected.y);
    EXPECT_FLOAT_EQ(deco(1).transform().localPosition().x, 120);
    quit();
  }
}

TEST_F(DecorationTest, SellingPaysOnceAndSerialsAreNeverReused) {
  launchSeen();
  for (int item : {1, 2, 4}) buyDecoration(item);
  closeShop();
  const int before = coins();
  const int price = gf::shopContent(world()).salePrice[1];
  tap(std::string(kDecoStore) + "/2");
  tap(std::string(kPanel) + "/Sell");
  ASSERT_TRUE(shown(kSale));
  EXPECT_EQ(text(std::string(kSale) + "/Price"), std::to_string(price));
  const eng::ObjRef sold = deco(2).ref();
  tap(std::string(kSale) + "/Yes");
  EXPECT_EQ(coins(), before + price);
  EXPECT_FALSE(shown(kSale));
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(store().hasKey("decotype2"));
  EXPECT_EQ(store().getInt("decoAmounnt"), 3);
  // A second sale of the same decoration (a double tap that reached it again) pays nothing.
  panel().Obj = sold;
  panel().SaleDecorate();
  eng::flushDeferred(world());
  EXPECT_EQ(coins(), before + price);
  EXPECT_FALSE(panel().Obj) << "the selection is cleared";
  // A type key outside the sale table pays nothing either.
  store().setInt("decotype3", 99);
  panel().Obj = deco(3).ref();
  panel().SaleDecorate();
  EXPECT_EQ(coins(), before + price);
  store().setInt("decotype3", 4);

  buyDecoration(7);
  EXPECT_EQ(store().getInt("decoAmounnt"), 4);
  quit();
  launch();
  std::vector<std::string> names;
  for (eng::GameObject* d : object(kDecoStore).children()) names.push_back(d->name());
  EXPECT_EQ(names, (std::vector<std::string>{"DecoSpace", "1", "3", "4"}));
}

TEST_F(DecorationTest, AReleaseOutsideTheBandOnTheSandGoesBackToWhereTheMoveBegan) {
  struct Case {
    float releaseY;  // aquarium units
    bool stays;
  };
  const Case cases[] = {{-0.83f, true}, {-0.82f, false}, {-3.4f, true}, {-3.41f, false}, {-2.5f, true}};
  launchSeen();
  buyDecoration(1);
  closeShop();
  tap(std::string(kDecoStore) + "/1");
  tap(std::string(kPanel) + "/Move");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.releaseY);
    const eng::Vec3 start = deco(1).transform().position();
    dragTo(deco(1), gf::canvasUnits(c.releaseY));
    run(0.6);
    const float y = deco(1).transform().position().y;
    EXPECT_NEAR(y, c.stays ? gf::canvasUnits(c.releaseY) : start.y, 0.01f);
    EXPECT_NEAR(gf::readVector(store(), "decopos1").y, y, 0.01f) << "the place is kept at once";
  }
  EXPECT_TRUE(gf::insideDecorationBand(-0.83f));
  EXPECT_FALSE(gf::insideDecorationBand(-0.82f));
}

TEST_F(DecorationTest, GrowingAndShrinkingStopAtTheirBoundsMirroredOrNot) {
  launchSeen();
  buyDecoration(1);
  closeShop();
  tap(std::string(kDecoStore) + "/1");
  gf::zoomInOut& z = panel();
  for (const float sign : {1.0f, -1.0f}) {
    SCOPED_TRACE(sign);
    deco(1).transform().localScale = {sign * 0.3f, 0.3f, 1};
    z.ZoomingOut();
    EXPECT_FLOAT_EQ(deco(1).transform().localScale.x, sign * 0.3f) << "a new decoration cannot shrink yet";
    for (int i = 0; i < 20; ++i) z.ZoomingIn();
    EXPECT_FLOAT_EQ(deco(1).transform().localScale.x, sign * 1.0000001f) << "fourteen steps, and no more";
    EXPECT_FLOAT_EQ(deco(1).transform().localScale.y, 1.0000001f);
    for (int i = 0; i < 20; ++i) z.ZoomingOut();
    EXPECT_FLOAT_EQ(deco(1).transform().localScale.x, sign * 0.39999998f);
    EXPECT_FLOAT_EQ(storedScale(1).x, sign * 0.39999998f) << "every step is kept";
  }
  // Held: a step at once and one every 0.1 s until released.
  deco(1).transform().localScale = {0.5f, 0.5f, 1};
  eng::pointerDown(world(), {object(std::string(kPanel) + "/Bigger").transform().position().x,
                       object(std::string(kPanel) + "/Bigger").transform().position().y});
  run(0.35, 0.05);
  eng::pointerUp(world(), {object(std::string(kPanel) + "/Bigger").transform().position().x,
                     object(std::string(kPanel) + "/Bigger").transform().position().y});
  run(0.5);
  EXPECT_NEAR(deco(1).transform().localScale.x, 0.7f, 1e-4f) << "at the press, then at 0.1, 0.2 and 0.3 s";
}

TEST_F(DecorationTest, TouchesOnTheTankAndOnADecorationNeverFight) {
  launchSeen();
  buyDecoration(1);
  closeShop();
  eng::GameObject& d = deco(1);
  ASSERT_TRUE(touch(std::string(kDecoStore) + "/1"));
  EXPECT_TRUE(shown(kPanel));
  EXPECT_TRUE(d.child(0)->activeSelf()) << "its selection mark";

  // Not moving: dragging across the decoration pans the tank, the decoration rides along.
  const float localX = d.transform().localPosition().x;
  const eng::Vec3 at = d.transform().position();
  eng::pointerDown(world(), {at.x, at.y});
  eng::pointerMove(world(), {at.x + 200, at.y});
  eng::pointerUp(world(), {at.x + 200, at.y});
  EXPECT_NEAR(object(kTankBg).transform().localPosition().x, 200, 0.01f);
  EXPECT_FLOAT_EQ(d.transform().localPosition().x, localX);

  // Moving: the same drag carries the decoration and leaves the tank where it is.
  ASSERT_TRUE(touch(std::string(kDecoStore) + "/1"));
  tap(std::string(kPanel) + "/Move");
  EXPECT_TRUE(shown(std::string(kPanel) + "/Done"));
  const eng::Vec3 from = d.transform().position();
  eng::pointerDown(world(), {from.x, from.y});
  eng::pointerMove(world(), {from.x + 150, from.y - gf::canvasUnits(1)});
  eng::pointerUp(world(), {from.x + 150, from.y - gf::canvasUnits(1)});
  EXPECT_NEAR(object(kTankBg).transform().localPosition().x, 200, 0.01f);
  EXPECT_NEAR(d.transform().position().x, from.x + 150, 0.01f);

  // A touch on the empty water ends the selection and closes the panel.
  tap(std::string(kPanel) + "/Done");
  eng::tapAt(world(), {-400, 300});
  eng::flushDeferred(world());
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(d.child(0)->activeSelf());
}

TEST_F(DecorationTest, ThePointerHintShowsOverTheFirstDecorationUntilItIsTapped) {
  launch(5, 1000);
  buyDecoration(1);
  buyDecoration(2);
  ASSERT_EQ(store().getInt("isdeco"), 0);
  closeShop();
  EXPECT_TRUE(shown("Tank/BgForMovement/DecoHint"));
  tap(std::string(kDecoStore) + "/2");
  EXPECT_FALSE(shown("Tank/BgForMovement/DecoHint"));
  run(1);
  EXPECT_TRUE(shown("Canvas/Panels/ItemTutorials/decoration")) << "the decoration hint follows";
}

}  // namespace
