// The inventory's side panel, the list-item counter and the daily reward's supplies.
#include <gtest/gtest.h>

#include "core/sound_bank.h"
#include "engine/input.h"
#include "shop/my_items_daily.h"
#include "shop/my_items_insite.h"
#include "shop/my_items_obj.h"
#include "shop_fixture.h"
#include "ui/msgs_panel.h"

namespace {

using shoptest::ShopGameTest;

// Slides the inventory's side panel open and shut in a launched game and checks its place,
// visibility, sound and button. PanelTest holds the shared lookups; they find objects by path at
// each call, so launch() has to come first. Time drives the checks: the panel starts to move one
// frame after a tap and is at rest 0.7 s after it. The later tests leave the slide and check
// stored counts, first the list-item counter and then supplies claimed from two small reward
// classes.
const std::string kButton = "Canvas/HUD/myItems/ItemsButton";
const std::string kPanel = "Canvas/HUD/myItems/SidePanel";

class PanelTest : public ShopGameTest {
 protected:
  // Serves as the sign of a slide under way: the button is off right after a tap and on again once
  // the panel rests.
  bool buttonUsable() { return object(kButton).get<eng::Button>()->interactable; }
  float panelX() { return object(kPanel).transform().localPosition().x; }
  std::string lastSound() { return gf::soundBank(world())->lastPlayed(); }
  // Lets 0.1 s pass after the press and again after the release, so two calls in a row reach the
  // game as two separate presses.
  void pressBack() {
    eng::inputOf(world()).keyDown(eng::Key::Back);
    run(0.1);
    eng::inputOf(world()).keyUp(eng::Key::Back);
    run(0.1);
  }
};

TEST_F(PanelTest, TheButtonSlidesThePanelOpenAndShut) {
  launch();
  ASSERT_FALSE(object(kPanel).activeSelf());
  // 585 is the closed place and -30 the open one, both in local x, so a full slide covers 615
  // units.
  EXPECT_FLOAT_EQ(panelX(), 585);
  tap(kButton);
  EXPECT_FALSE(buttonUsable());
  EXPECT_FALSE(object(kPanel).activeSelf()) << "it moves one frame after the tap";
  run(0.1);
  EXPECT_TRUE(object(kPanel).activeSelf());
  EXPECT_EQ(lastSound(), "popOpen");
  // Together with the 0.1 s above this is 0.7 s since the tap, the same wait the other tests take
  // in one step.
  run(0.6);
  EXPECT_NEAR(panelX(), -30, 0.01);
  EXPECT_TRUE(buttonUsable());

  tap(kButton);
  run(0.1);
  EXPECT_EQ(lastSound(), "popClose");
  EXPECT_TRUE(object(kPanel).activeSelf()) << "shown while it slides out";
  run(0.6);
  EXPECT_FALSE(object(kPanel).activeSelf());
  EXPECT_NEAR(panelX(), 585, 0.01);
  EXPECT_TRUE(buttonUsable());
}

TEST_F(PanelTest, TheOpenPanelFitsTheScreenWithItsTitleAndClosesByItsButtonOrTheBackKey) {
  launch();
  tap(kButton);
  run(0.7);
  const eng::GameObject& panel = object(kPanel);
  // The position is the panel's centre, so half the size to each side gives its edges. With the
  // margins taken off, the right edge may reach 530 and the top edge 790.
  const eng::Vec3 at = panel.transform().position();
  const eng::Vec2 size = panel.transform().size;
  EXPECT_LE(at.x + size.x / 2, 540 - 10) << "the panel stands inside the screen's right edge";
  EXPECT_GE(at.x - size.x / 2, -540);
  EXPECT_LE(at.y + size.y / 2, 960 - 170) << "and under the top bar";
  EXPECT_GE(at.y - size.y / 2, -960);
  EXPECT_EQ(text(kPanel + "/Title"), "My Items");
  EXPECT_EQ(text(kButton + "/Caption/Text"), "My Items") << "the chest carries the name the hints use";

  // touch() also reports whether the object took the finger, so this fails if the close button
  // cannot be reached.
  EXPECT_TRUE(touch(kPanel + "/Close"));
  run(0.7);
  EXPECT_FALSE(object(kPanel).activeSelf());
  EXPECT_EQ(lastSound(), "popClose");
  EXPECT_TRUE(buttonUsable());

  // The back key: a message over the open panel closes first, then the panel.
  tap(kButton);
  run(0.7);
  gf::showMessage(world(), "nouse");
  pressBack();
  EXPECT_FALSE(message("nouse"));
  EXPECT_TRUE(object(kPanel).activeSelf());
  pressBack();
  run(0.7);
  EXPECT_FALSE(object(kPanel).activeSelf());
  EXPECT_NEAR(panelX(), 585, 0.01);
  // Closed, the close button does nothing more.
  call(kButton, "CloseSideButtonPanel");
  run(0.7);
  EXPECT_FALSE(object(kPanel).activeSelf());
}

TEST_F(PanelTest, OpeningAnOpenPanelKeepsItOpen) {
  launch();
  call(kButton, "OpenSideButtonPanel");
  run(0.8);
  // The second call finds the panel at rest and open. It must not act as a toggle, unlike the
  // button, whose second tap shuts the panel.
  call(kButton, "OpenSideButtonPanel");
  run(0.8);
  EXPECT_TRUE(object(kPanel).activeSelf());
  EXPECT_NEAR(panelX(), -30, 0.01);
}

TEST_F(PanelTest, ListItemCounterStartsAtOneAndCountsUp) {
  launch();
  auto* insite = object(shoptest::kMyItems).get<gf::MyItemsInsite>();
  store().setInt("amnt4", 3);
  store().setInt("amnt5", -2);
  // The three starts are a missing key, a count of 3 and a damaged count. Missing becomes 1, 3
  // becomes 4, and -2 is read as nothing held, so it ends at 1 and not at -1.
  for (int n : {3, 4, 5}) insite->ItemOfList(n);
  EXPECT_EQ(store().getInt("amnt3"), 1);
  EXPECT_EQ(store().getInt("amnt4"), 4);
  EXPECT_EQ(store().getInt("amnt5"), 1);
}

// A daily reward that gives a fixed set of supplies once.
class OneDailyReward final : public gf::ClaimableDailyReward {
 public:
  explicit OneDailyReward(std::vector<int> supplies) : supplies_(std::move(supplies)) {}
  [[nodiscard]] bool rewardReady() const override { return !claimed_; }
  // Sets the flag that rewardReady() reads. claim() does not look at the flag itself, so a caller
  // has to ask rewardReady() first or it gets the list again.
  std::vector<int> claim() override {
    claimed_ = true;
    return supplies_;
  }

 private:
  std::vector<int> supplies_;
  bool claimed_ = false;
};

// Derives from the plain feature and has no claim(), so it can say that a reward is ready but has
// no supplies to hand over.
class ReadyOnlyReward final : public gf::DailyRewardFeature {
 public:
  [[nodiscard]] bool rewardReady() const override { return true; }
};

TEST_F(PanelTest, AClaimedDailyRewardPutsItsSuppliesInTheInventory) {
  launch();
  // Supply 2 stands in the list twice to show that repeats add up: supply2 ends at 2 and supply7
  // at 1.
  gf::setDailyRewardFeature(world(), std::make_shared<OneDailyReward>(std::vector<int>{2, 7, 2, 40}));
  call(shoptest::kMyItems, "ClaimDailyReward");
  EXPECT_EQ(store().getInt("supply2"), 2);
  EXPECT_EQ(store().getInt("supply7"), 1);
  EXPECT_FALSE(store().hasKey("supply40")) << "a supply without a tile is skipped";
  EXPECT_TRUE(exists(std::string(shoptest::kTiles) + "/Supply7"));
  call(shoptest::kMyItems, "ClaimDailyReward");  // claimed: nothing more
  EXPECT_EQ(store().getInt("supply2"), 2);

  // A feature that only answers whether a reward is ready cannot be claimed here.
  gf::setDailyRewardFeature(world(), std::make_shared<ReadyOnlyReward>());
  // The result is 0 although rewardReady() is true: being ready is not enough, the feature must
  // also be a ClaimableDailyReward.
  EXPECT_EQ(gf::claimDailySupplies(world(), *object(shoptest::kMyItems).get<gf::MyItemsObj>()), 0);
}

}  // namespace
