// The fish status panel and the revival panel in a running aquarium: browsing, selling,
// curing and deleting living, baby, diseased and dead fish; revival prices and payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "aquarium/fish_anim.h"
#include "core/sound_bank.h"
#include "core/supply_state.h"
#include "engine/ui.h"
#include "shop/fish_status_back_next.h"
#include "shop/fish_status_panel.h"
#include "shop/buy_object_shop.h"
#include "shop/my_items_obj.h"
#include "shop/revival_prices.h"
#include "shop/shop_scene_part.h"
#include "shop/supply_care.h"
#include "tests/aquarium/egg_fixture.h"
#include "ui/msgs_panel.h"

namespace {

using gf::FishPropertiesTembry;

// Fish are addressed by their child index in the container, where child 0 is not a fish, so the
// first fish is 1 and the indices move down when one is removed. Some tests press the panel's
// buttons and others call its methods directly, which skips the question that Sell and Remove ask
// first.
class StatusPanelTest : public aquariumtest::EggTest {
 protected:
  // Fish of the given types, made and started; a fish's state can then be set directly.
  void stock(std::initializer_list<int> types) {
    // A failed ASSERT leaves only this helper and not the calling test, which then goes on with
    // fewer fish.
    for (int t : types) ASSERT_NE(producer().InstFish(t, false, false), nullptr);
    run(0.1);
  }
  // The panel is looked up in the current world on each call, so no reference is kept from a game
  // that a test has since replaced.
  gf::FishStatusBackNext& status() { return *eng::find(world(), gf::kStatusPanelPath)->get<gf::FishStatusBackNext>(); }
  eng::GameObject& statusObject() { return *eng::find(world(), gf::kStatusPanelPath); }
  gf::FishStatusPanel& revival() { return *eng::find(world(), gf::kRevivalPanelPath)->get<gf::FishStatusPanel>(); }
  eng::GameObject& revivalObject() { return *eng::find(world(), gf::kRevivalPanelPath); }
  // Taps fish i as the player would (its details open the panel), then one frame.
  void open(int i) {
    ASSERT_TRUE(eng::tapObject(world(), fishObject(i)));
    run(0.1);
  }
  // The tap goes to the object itself without a hit test, so what lies over it does not matter.
  // Flushing the deferred work lets the caller check the result at once, but texts filled once a
  // frame still need a `run`.
  void tap(const std::string& path) {
    eng::GameObject* o = eng::find(world(), path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(eng::tapObject(world(), *o)) << path;
    eng::flushDeferred(world());
  }
  void tapStatus(const char* button) { tap(std::string(gf::kStatusPanelPath) + "/" + button); }
  void tapRevival(const char* button) { tap(std::string(gf::kRevivalPanelPath) + "/" + button); }
  void answer(const char* button) { tap(std::string(gf::kFishQuestionPath) + "/" + button); }
  bool asked() { return eng::find(world(), gf::kFishQuestionPath)->activeSelf(); }
  std::string shownName() { return eng::find(world(), std::string(gf::kStatusPanelPath) + "/FishName")->get<eng::Text>()->text; }
  std::string revivalText(const char* child) {
    return eng::find(world(), std::string(gf::kRevivalPanelPath) + "/" + child)->get<eng::Text>()->text;
  }
  // The two keys are crossed: the coin balance is stored under `Gems` and the gem balance under
  // `coins`. Swapping them to match their names would make every payment check read the wrong
  // balance.
  int coins() { return store().getInt(gf::key::Gems); }
  int gems() { return store().getInt(gf::key::coins); }
  std::string lastSound() { return gf::soundBank(world())->lastPlayed(); }
  bool selected(int i) { return fishObject(i).child(gf::kSelectionMarkChild)->activeSelf(); }
  // Changes the price table held by the running world and not the shipped file. Types count from
  // 1, so type 7 is entry 6, and `at` throws for a type outside the table.
  void setPrice(int type, int price) {
    auto& prices = eng::context<gf::ShopContent>(world()).fish.prices;
    prices.at(static_cast<std::size_t>(type - 1)) = price;
  }
};

TEST_F(StatusPanelTest, BrowsingWrapsOverTheFishAndNeverShowsChildZero) {
  stock({1, 2, 3});
  open(3);
  EXPECT_TRUE(statusObject().activeSelf());
  EXPECT_EQ(status().value, 3);
  tapStatus("NextBtn");
  EXPECT_EQ(status().value, 1) << "past the last fish comes the first, not child 0";
  EXPECT_TRUE(selected(1));
  EXPECT_FALSE(selected(3));
  tapStatus("BackBtn");
  EXPECT_EQ(status().value, 3) << "before the first fish comes the last";
  EXPECT_EQ(lastSound(), "taping");
  run(0.1);
  EXPECT_EQ(shownName(), producer().namesFish[2]) << "the panel is filled every frame from fish 3";

  status().value = 0;  // whatever sets it, the panel shows a fish
  run(0.1);
  EXPECT_EQ(status().value, 1);
  // A value written directly to the field is corrected by the next frame, whereas SetValue must
  // correct it before it returns.
  status().SetValue(0);
  EXPECT_EQ(status().value, 1);
}

// Fish swim on: a tap a little beside the picture (where the fish was a moment ago)
// still opens its panel.
TEST_F(StatusPanelTest, ATapJustBesideASwimmingFishStillFindsIt) {
  // The offsets lie just outside the picture: 135 is 25 past its reach across, and 90 is 20 past
  // its reach up. They pass only if the fish takes taps in a margin around its picture.
  const struct {
    const char* where;
    eng::Vec2 offset;  // from the fish's centre; its picture reaches 110 across and 70 up
  } cases[] = {{"behind it", {135, 0}}, {"ahead of it", {-135, 0}}, {"above it", {0, 90}}, {"below it", {0, -90}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    freshSave();
    stock({1});
    // Stops the fish from swimming, so the position read next is still its position when the tap
    // lands.
    fishObject(1).get<gf::FishAnim>()->setEnabled(false);
    const eng::Vec3 at = fishObject(1).transform().position();
    const eng::Vec3 scale = fishObject(1).transform().lossyScale();
    // The offsets are in the fish's own units and the tap is in world units. At a scale of 0.5,
    // for example, 135 becomes 67.5.
    ASSERT_TRUE(eng::tapAt(world(), {at.x + c.offset.x * scale.x, at.y + c.offset.y * scale.y}));
    run(0.1);
    EXPECT_TRUE(statusObject().activeSelf());
    EXPECT_EQ(status().value, 1);
  }
}

TEST_F(StatusPanelTest, WithOneFishBrowsingStaysOnItAndDeletingItClosesThePanel) {
  stock({4});
  open(1);
  tapStatus("NextBtn");
  EXPECT_EQ(status().value, 1);
  tapStatus("BackBtn");
  EXPECT_EQ(status().value, 1);
  // The panel is filled once a frame, so a frame runs between marking the fish dead and pressing
  // the delete button.
  fish(1).isDead = true;
  run(0.1);
  tapStatus("deleteBtn");
  answer("Yes");
  EXPECT_EQ(fishCount(), 0);
  EXPECT_EQ(store().getInt(gf::key::FishNumber), 0) << "the deletion was saved at once";
  // The deletion is complete before this frame; the panel notices the empty tank and closes during
  // it.
  run(0.1);
  EXPECT_FALSE(statusObject().activeSelf());
  EXPECT_EQ(eng::find(world(), aquariumtest::kContainerPath)->childCount(), 1) << "child 0 stays";
  // The panel's methods can still be called after it has closed. With no fish left, each must do
  // nothing and must not fall back on child 0.
  status().Delete();
  status().Sale();
  status().Next();
  status().Back();
  EXPECT_EQ(eng::find(world(), aquariumtest::kContainerPath)->childCount(), 1) << "with no fish nothing is removed";
}

TEST_F(StatusPanelTest, SellingPaysLivingAdultsOnlyAndMovesToTheNextFish) {
  // Type 5 sells for 25 (35 with insta value or magic).
  const struct {
    const char* what;
    bool baby, dead, instaValue, magic;
    int paid;
  } cases[] = {{"adult", false, false, false, false, 25},
               {"adult under insta value", false, false, true, false, 35},
               {"adult under magic", false, false, false, true, 35},
               {"baby", true, false, false, false, 0},
               {"dead", false, true, false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshSave();
    store().setInt(gf::key::Gems, 100);
    // Two different types show which fish went: after the sale of type 5, the fish at index 1 must
    // be type 2.
    stock({5, 2});
    fish(1).isBaby = c.baby;
    fish(1).isDead = c.dead;
    auto& supply = eng::context<gf::SupplyState>(world());
    supply.InstaValueExist = c.instaValue;
    supply.isMagicExist = c.magic;
    open(1);
    if (c.paid > 0) {
      EXPECT_EQ(eng::find(world(), std::string(gf::kStatusPanelPath) + "/SellPriceText")->get<eng::Text>()->text,
                std::to_string(c.paid))
          << "the panel shows what the sale pays";
    }
    // Called directly, so no question is asked and the outcome can be checked without an answer.
    status().Sale();
    EXPECT_EQ(coins(), 100 + c.paid);
    if (c.paid > 0) {
      EXPECT_EQ(fishCount(), 1);
      EXPECT_EQ(fish(1).Type, 2);
      EXPECT_EQ(store().getInt(gf::key::FishNumber), 1) << "balance and tank saved together";
      // The save numbers its fish like the tank does, so the remaining fish must have moved from
      // slot 2 to slot 1.
      EXPECT_EQ(store().getInt(gf::key::numbered(gf::key::Type, 1)), 2);
      EXPECT_EQ(lastSound(), "sell");
      EXPECT_EQ(status().value, 1) << "the fish that followed is shown";
    } else {
      EXPECT_EQ(fishCount(), 2);
      EXPECT_EQ(lastSound(), "unAbleToSell");
    }
    // Clears the bonus flags through the reference, so that the next case does not start with a
    // raised price.
    supply = gf::SupplyState{};
  }
}

TEST_F(StatusPanelTest, DeletingTheLastFishShowsTheFirstAndADiseasedFishIsCuredFromThePanel) {
  stock({1, 2, 3});
  fish(2).isDisease = true;
  open(2);
  EXPECT_TRUE(eng::find(world(), std::string(gf::kStatusPanelPath) + "/cureBtn")->activeSelf());
  gf::myItemsList(world())->AddSupplies(gf::kMedicineSupply);
  tapStatus("cureBtn");
  // The cure is not expected at the moment of the tap, so 1.1 seconds of frames run before the
  // disease is checked.
  run(1.1);
  EXPECT_FALSE(fish(2).isDisease);
  status().Sale();
  EXPECT_EQ(fishCount(), 2) << "a diseased adult still sells";
  // The sale moved type 3 down from index 3 to index 2, so this is now the last of two fish and
  // deleting it has to wrap to fish 1.
  fish(2).isDead = true;
  open(2);
  tapStatus("deleteBtn");
  answer("Yes");
  EXPECT_EQ(fishCount(), 1);
  EXPECT_EQ(status().value, 1) << "after the last fish the first";
  EXPECT_EQ(fish(1).Type, 1);
  tapStatus("CloseBtn");
  EXPECT_FALSE(statusObject().activeSelf());
  // Closing must also release the fish that was shown, so its selection mark and `isBgMove` are
  // both checked.
  EXPECT_FALSE(selected(1));
  EXPECT_FALSE(fishObject(1).get<gf::FishAnim>()->isBgMove);
}

// Cure and Clean are sold in the shop: the panel's buttons use one from the supplies, and
// with none held they open the shop on the supply that is missing; they never care for free.
TEST_F(StatusPanelTest, CureAndCleanUseASupplyOrOpenTheShopThatSellsIt) {
  // `held` is both the set-up and the expected result: with a supply the care happens and the shop
  // stays shut, and without one it is the other way round.
  const struct {
    const char* button;
    int supply;
    bool held;
  } cases[] = {{"cureBtn", gf::kMedicineSupply, true},
               {"cureBtn", gf::kMedicineSupply, false},
               {"fungal", gf::kCleanerSupply, true},
               {"fungal", gf::kCleanerSupply, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.held ? " with a supply" : " without"));
    freshSave();
    stock({1, 2});
    // Cure shows on a diseased fish, Clean on a healthy one while fungus grows on the glass.
    const bool medicine = c.supply == gf::kMedicineSupply;
    // Both fish get the disease although only fish 1 is opened, because one medicine is expected
    // to cure the whole tank.
    fish(1).isDisease = medicine;
    fish(2).isDisease = medicine;
    auto& supply = eng::context<gf::SupplyState>(world());
    // Fungus is set in the medicine cases too, so that they can show that a medicine leaves it
    // alone.
    supply.fungusStatus = 2;
    if (c.held) gf::myItemsList(world())->AddSupplies(c.supply);
    open(1);
    tapStatus(c.button);
    run(2);
    const bool cured = !fish(1).isDisease && !fish(2).isDisease;
    const bool cleaned = supply.fungusStatus == 0;
    // Picks the effect that belongs to the pressed button and requires it exactly when a supply
    // was held.
    EXPECT_EQ(medicine ? cured : cleaned, c.held);
    if (medicine) {
      EXPECT_FALSE(cleaned) << "a medicine does not clean the glass";
    }
    // With a supply the count goes from 1 to 0. Without one it must stay at 0 and not become
    // negative.
    EXPECT_EQ(store().getInt(gf::key::numbered(gf::key::supply, c.supply)), 0) << "the one held was used";
    const gf::ShopSceneRefs& refs = gf::shopSceneRefs(world());
    EXPECT_EQ(refs.shopPanel.get()->activeSelf(), !c.held);
    if (!c.held) {
      EXPECT_TRUE(refs.shopPanel.get()->find("Pages/Supplies")->activeSelf());
      EXPECT_FALSE(refs.shopPanel.get()->find("Pages/Fish")->activeSelf());
      EXPECT_EQ(refs.supplyCatalogue.get()->get<gf::buyObjectShop>()->value, c.supply) << "the missing one is shown";
    }
    supply = gf::SupplyState{};
  }
}

TEST_F(StatusPanelTest, ADeadFishLeadsToTheRevivalPanelWithItsPriceAndHealth) {
  stock({1, 7, 26});
  // Fish 1 stays alive, so the revival list has to leave it out and holds two entries for three
  // fish.
  for (int i : {1, 2, 3}) fish(i).isDead = i != 1;
  fish(2).isDisease = true;
  setPrice(7, 99);
  setPrice(26, 5);
  open(2);
  tapStatus("retriveBtn");
  EXPECT_FALSE(statusObject().activeSelf());
  ASSERT_TRUE(revivalObject().activeSelf());
  EXPECT_EQ(revival().deadFish.size(), 2u) << "only the dead fish";
  // `val` counts from 0 within the list of dead fish and is not a tank index. The label adds one,
  // so entry 0 of 2 reads "1/2".
  EXPECT_EQ(revival().val, 0);
  EXPECT_EQ(revival().price, 79) << "80 % of 99, truncated";
  EXPECT_EQ(revivalText("RevieValue"), "79");
  EXPECT_EQ(revivalText("FishAmount"), "1/2");
  EXPECT_EQ(revivalText("FishName"), producer().namesFish[6]);
  EXPECT_EQ(eng::find(world(), std::string(gf::kRevivalPanelPath) + "/CurrencyHolder")->get<eng::Image>()->sprite,
            "Icons/coin");
  const int a = revival().diseaseAmount[0];
  // The amount has no single expected value, so only its range is checked, with 50 and 79 both
  // allowed.
  EXPECT_GE(a, 50);
  EXPECT_LE(a, 79);
  int sum = 0;
  for (const char* t : {"HealthDisease", "HealthFeed", "HealthFungus"}) {
    const std::string text = revivalText(t);
    EXPECT_NE(text.find("% HEALTH"), std::string::npos) << text;
    // `stoi` reads the leading number and stops at the percent sign, so "-38% HEALTH" adds 38 and
    // "0% HEALTH" adds nothing.
    sum += -std::stoi(text);
  }
  EXPECT_EQ(sum, 100) << "the three losses add up to the whole";
  tapRevival("NextBtn");
  EXPECT_EQ(revival().val, 1);
  EXPECT_EQ(revival().price, 4) << "a rare fish priced 5 gems";
  EXPECT_EQ(eng::find(world(), std::string(gf::kRevivalPanelPath) + "/CurrencyHolder")->get<eng::Image>()->sprite,
            "Icons/gem");
  EXPECT_EQ(revivalText("HealthDisease"), "0% HEALTH") << "it never had a disease";
  tapRevival("NextBtn");
  EXPECT_EQ(revival().val, 0);
}

TEST(RevivalHealth, TheBreakdownOfALossOf62) {
  // The three losses make up 100: 38 is 100 - 62, 20 is the fungus share, and 42 is what remains
  // of 62. Without a disease its 38 moves to feeding, giving 42 + 38 = 80.
  const gf::HealthBreakdown sick = gf::healthBreakdown(62, true);
  EXPECT_EQ(sick.disease, "-38% HEALTH");
  EXPECT_EQ(sick.feed, "-42% HEALTH");
  EXPECT_EQ(sick.fungus, "-20% HEALTH");
  const gf::HealthBreakdown healthy = gf::healthBreakdown(62, false);
  EXPECT_EQ(healthy.disease, "0% HEALTH");
  EXPECT_EQ(healthy.feed, "-80% HEALTH");
  EXPECT_EQ(healthy.fungus, "-20% HEALTH");
  // 99 x 0.8 is 79.2 and loses its fraction, while 5 x 0.8 has to give 4 and must not slip to 3
  // through float rounding.
  EXPECT_EQ(gf::revivalPrice(99, 0.8f), 79);
  EXPECT_EQ(gf::revivalPrice(5, 0.8f), 4);
}

TEST_F(StatusPanelTest, RevivingPaysTheExactPriceAndReplacesTheDeadFish) {
  stock({2, 7});
  fish(2).isDead = true;
  setPrice(7, 99);
  store().setInt(gf::key::Gems, 78);
  // Opens the revival panel on this fish directly, without going through the status panel first.
  revival().SetValueCurrent(fishObject(2).ref());
  tapRevival("ReviveBtn");
  EXPECT_EQ(coins(), 78) << "one coin short";
  EXPECT_EQ(fishCount(), 2);
  EXPECT_TRUE(eng::find(world(), "Canvas/Panels/MsgsPanel/noCoins")->activeSelf());

  // The refused payment leaves the panel on the same fish, so the second tap needs no new
  // selection. A balance equal to the price must be enough.
  store().setInt(gf::key::Gems, 79);
  tapRevival("ReviveBtn");
  EXPECT_EQ(coins(), 0);
  ASSERT_EQ(fishCount(), 2);
  // The count is 2 before and after, so it cannot show that anything happened. The type and the
  // flags prove that a living adult of the same type now stands there.
  EXPECT_EQ(fish(2).Type, 7);
  EXPECT_FALSE(fish(2).isDead);
  EXPECT_FALSE(fish(2).isBaby);
  EXPECT_FALSE(revivalObject().activeSelf()) << "no dead fish left";
  EXPECT_EQ(lastSound(), "popClose");
  EXPECT_TRUE(fishObject(2).get<gf::FishAnim>()->enabled()) << "closing lets every fish swim again";
  EXPECT_EQ(store().getInt(gf::key::FishNumber), 2);
  EXPECT_EQ(gf::readFlag(store(), gf::key::numbered(gf::key::isDead, 2)), false) << "saved with the payment";
}

TEST_F(StatusPanelTest, ARareRevivalPaysInGemsOrShowsNoGems) {
  stock({26});
  fish(1).isDead = true;
  setPrice(26, 5);
  // 5 gems x 0.8 is 4, so 3 gems fall short by one. The 500 coins would cover the number and must
  // still not be taken.
  store().setInt(gf::key::coins, 3);
  store().setInt(gf::key::Gems, 500);
  revival().SetValueCurrent(fishObject(1).ref());
  revival().retiveFish();
  EXPECT_EQ(gems(), 3);
  EXPECT_EQ(coins(), 500);
  EXPECT_TRUE(eng::find(world(), "Canvas/Panels/MsgsPanel/noGems")->activeSelf());
  store().setInt(gf::key::coins, 10);
  revival().retiveFish();
  // The price of 4 is taken once: 10 - 4 = 6.
  EXPECT_EQ(gems(), 6);
  ASSERT_EQ(fishCount(), 1);
  EXPECT_FALSE(fish(1).isDead);
  EXPECT_EQ(fish(1).Type, 26);
}

// Selling and removing cannot be taken back: the buttons ask first, Keep leaves the fish,
// and the finger that just sold cannot sell the next fish by tapping again at once.
TEST_F(StatusPanelTest, SellAndRemoveAskFirstAndAQuickSecondTapSellsNothing) {
  store().setInt(gf::key::Gems, 100);
  // Three equal fish make an unwanted second sale easy to see: it would leave one fish and add
  // another 25 coins.
  stock({5, 5, 5});
  open(1);
  tapStatus("sellBtn");
  ASSERT_TRUE(asked());
  EXPECT_EQ(fishCount(), 3) << "nothing sold before the answer";
  EXPECT_EQ(eng::find(world(), std::string(gf::kFishQuestionPath) + "/Message")->get<eng::Text>()->text,
            "It sells for 25 coins.");
  answer("No");
  EXPECT_FALSE(asked());
  EXPECT_EQ(fishCount(), 3);
  EXPECT_EQ(coins(), 100);

  tapStatus("sellBtn");
  answer("Yes");
  EXPECT_FALSE(asked());
  EXPECT_EQ(fishCount(), 2);
  EXPECT_EQ(coins(), 125);
  // 0.3 s later the same finger taps again: the next fish's Sell is under it.
  run(0.3);
  tapStatus("sellBtn");
  EXPECT_FALSE(asked()) << "a tap right after a sale starts no second sale";
  EXPECT_EQ(fishCount(), 2);
  // Together with the 0.3 seconds before, 0.9 seconds have now passed since the sale. The test
  // only fixes that the pause ends somewhere between those two times.
  run(0.6);
  tapStatus("sellBtn");
  EXPECT_TRUE(asked()) << "once the finger has settled, Sell asks again";
  answer("No");

  // Removing asks too, from the status panel and from the revival panel.
  fish(1).isDead = true;
  run(0.1);
  tapStatus("deleteBtn");
  ASSERT_TRUE(asked());
  answer("No");
  EXPECT_EQ(fishCount(), 2);
  revival().SetValueCurrent(fishObject(1).ref());
  tapRevival("DeleteBtn");
  ASSERT_TRUE(asked());
  answer("No");
  EXPECT_EQ(fishCount(), 2);
  EXPECT_TRUE(revivalObject().activeSelf());
  // The earlier No must have left this fish selected, because the panel is used again without
  // choosing a fish.
  tapRevival("DeleteBtn");
  answer("Yes");
  EXPECT_EQ(fishCount(), 1);
  EXPECT_EQ(coins(), 125) << "a removal pays nothing";
}

TEST_F(StatusPanelTest, DeletingADeadFishShowsTheEntryAfterItsPlace) {
  stock({1, 2, 3});
  for (int i : {1, 2, 3}) fish(i).isDead = true;
  // Keeps a reference to the fish itself, because its child index drops from 3 to 2 once the first
  // fish is removed.
  const eng::ObjRef c = fishObject(3).ref();
  revival().SetValueCurrent(fishObject(1).ref());
  tapRevival("DeleteBtn");
  answer("Yes");
  EXPECT_EQ(fishCount(), 2);
  EXPECT_EQ(store().getInt(gf::key::FishNumber), 2);
  ASSERT_EQ(revival().deadFish.size(), 2u);
  EXPECT_EQ(revival().deadFish[static_cast<std::size_t>(revival().val)], c) << "A removed: C is shown, B is behind";
  EXPECT_EQ(lastSound(), "deleteSnd");
  // Removes C, the entry shown, so that only B is left and the selection has to wrap to entry 0.
  tapRevival("DeleteBtn");
  answer("Yes");
  EXPECT_EQ(revival().val, 0) << "removing the last entry shows the first";
  tapRevival("DeleteBtn");
  answer("Yes");
  EXPECT_EQ(fishCount(), 0);
  EXPECT_FALSE(revivalObject().activeSelf());
}

// A crash a frame after the action keeps it: the change reaches the disk with the tank,
// not a second later.
TEST_F(StatusPanelTest, SalesDeletionsRevivalsAndHatchesAreOnDiskAFrameLater) {
  struct Case {
    const char* name;
    std::function<void()> act;
    // A value of -1, here or in `coinsAfter`, means that the row fixes no number. The result right
    // after the action is then only compared with what the reopened save holds.
    int fishAfter;
    int coinsAfter;
  };
  // The fixed balances start from 100 coins: a deletion pays nothing, and a revival at a table
  // price of 10 costs 8, which leaves 92. The sale is checked against the fish's own price
  // instead.
  const Case cases[] = {
      {"sale", [this] { open(1); status().Sale(); }, 1, -1},
      {"deletion",
       [this] {
         fish(1).isDead = true;
         open(1);
         tapStatus("deleteBtn");
         answer("Yes");
       },
       1, 100},
      {"revival",
       [this] {
         fish(2).isDead = true;
         setPrice(2, 10);
         revival().SetValueCurrent(fishObject(2).ref());
         tapRevival("ReviveBtn");
       },
       2, 92},
      {"hatch",
       [this] {
         place();
         run(0.1);
         EXPECT_EQ(gf::hatchAllEggs(world()), 1);
       },
       -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshSave();
    store().setInt(gf::key::Gems, 100);
    stock({1, 2});
    // Read before the action, because the sale removes this fish.
    const int price = fish(1).SellPrice;
    // Puts the state before the action on disk. If the action is not written in time, the reopened
    // save then shows this older state and the comparison fails.
    producer().StoreToDb();
    ASSERT_TRUE(store().flush());
    const int coinsBefore = coins();
    c.act();
    const int fishAfter = fishCount();
    const int coinsAfter = coins();
    if (c.fishAfter >= 0) {
      EXPECT_EQ(fishAfter, c.fishAfter);
    }
    if (std::string(c.name) == "sale") {
      EXPECT_EQ(coinsAfter, coinsBefore + price);
    } else if (c.coinsAfter >= 0) {
      EXPECT_EQ(coinsAfter, c.coinsAfter);
    }
    // This single frame is all the time the game gets to write the change, so a save made on a
    // longer timer would fail here.
    run(0.1);
    crash();
    // Needs the qualifier because this class's own `open(int)` hides the inherited one. From here
    // on the values come from the reopened save, so they show what reached the disk.
    TankTest::open();
    EXPECT_EQ(store().getInt(gf::key::FishNumber), fishAfter);
    EXPECT_EQ(coins(), coinsAfter);
    // Holds for each row: slot 2 is either a living fish, as after the revival, or no longer in
    // use, and then no dead mark may be left in it.
    EXPECT_EQ(store().getInt(gf::key::numbered(gf::key::isDead, 2)), 0);
    // Closes the reopened game before the next row sets up its own save.
    game_.reset();
  }
}

}  // namespace
