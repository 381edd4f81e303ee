// In the aquarium: the shop's highlight frame goes onto the item just pressed (by a tap
// or a finger) or the one a tip names; a shop opened from a message comes in front of
// the panels, and a later message is drawn over it.
#include <gtest/gtest.h>

#include <string>

#include "engine/context.h"
#include "engine/log.h"
#include "shop_fixture.h"
#include "ui/msgs_panel.h"

namespace {

using shoptest::ShopGameTest;

constexpr const char* kCommon = "Canvas/Panels/Shop/Pages/Fish/Common";
constexpr const char* kLives = "Canvas/Panels/LivesPanel";

class HighlightLayersTest : public ShopGameTest {
 protected:
  std::string item(int n) { return std::string(kCommon) + "/Item" + std::to_string(n); }
  // The frame of the common fish grid, wherever it is.
  eng::GameObject* frame() {
    eng::GameObject* found = nullptr;
    eng::forEachObject(world(), [&](eng::GameObject& o) {
      if (!found && o.name() == "Highlight" && o.path().rfind(kCommon, 0) == 0) found = &o;
    });
    return found;
  }
  int index(const std::string& path) { return object(path).siblingIndex(); }
};

TEST_F(HighlightLayersTest, TheFrameGoesOntoThePressedItemOrTheOneATipNames) {
  launch(30, 1000);
  openShop();
  struct Case {
    const char* what;
    int press;  // item tapped, or 0
    bool finger;
    int tip;     // ClickedFromTip value when press is 0
    int framed;  // the item the frame ends on
  };
  const Case cases[] = {
      {"a tap", 3, false, 0, 3},
      {"a finger on another item", 5, true, 0, 5},
      {"a tip's place", 0, false, 1, 2},
      {"a place the tip does not have", 0, false, 99, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::LogCapture log;
    if (c.press && c.finger) EXPECT_TRUE(touch(item(c.press)));
    else if (c.press) tap(item(c.press));
    else call(kCommon, "ClickedFromTip", c.tip);
    eng::GameObject* f = frame();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->parent(), &object(item(c.framed)));
    EXPECT_TRUE(f->activeInHierarchy());
    EXPECT_EQ(f->transform().localPosition(), object(item(c.framed)).child(0)->transform().localPosition());
    if (c.tip == 99) {
      EXPECT_TRUE(log.contains("no highlight place 99"));
    }
  }
  // Another page shown puts the frame away; the fish page shows it no more until a press.
  tap("Canvas/Panels/Shop/Tabs/DecoTab");
  tap("Canvas/Panels/Shop/Tabs/FishTab");
  EXPECT_FALSE(frame()->activeSelf());
}

TEST_F(HighlightLayersTest, AShopOpenedFromAMessageComesInFrontAndTheNextMessageOverIt) {
  launch(30, 0, 0);
  // The lives panel always comes in front when it shows.
  tap("Canvas/HUD/TopBar/Lives");
  ASSERT_TRUE(shown(kLives));
  EXPECT_GT(index(kLives), index(shoptest::kShop));
  // Opened plainly the shop keeps its place behind the lives panel.
  openShop();
  EXPECT_LT(index(shoptest::kShop), index(kLives));
  tap(std::string(shoptest::kShop) + "/Close");
  // From a message's Shop button it comes in front of every panel.
  gf::showMessage(world(), "capictyFull");
  tap(std::string(shoptest::kMsgs) + "/capictyFull/Shop");
  ASSERT_TRUE(shown(shoptest::kShop));
  EXPECT_GT(index(shoptest::kShop), index(kLives));
  EXPECT_FALSE(eng::context<gf::PanelLayersState>(world()).isfromMsg) << "read once, by the shop";
  // A refusal in the shop is still drawn over it.
  gf::showMessage(world(), "noCoins");
  EXPECT_GT(index(shoptest::kMsgs), index(shoptest::kShop));
  EXPECT_GT(index(shoptest::kMsgs), index(kLives));
}

}  // namespace
