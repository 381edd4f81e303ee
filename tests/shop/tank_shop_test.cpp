// The tank shop, the top bar's openers and the lives for gems: buying and showing tanks
// (capacity from the highest tank shown, never shrinking; picture and music follow the
// tank on show), the arrows at the ends, lives bought only for their price, and the way
// from every message's Shop button to its page.
#include <gtest/gtest.h>

#include "core/sound_bank.h"
#include "core/supply_state.h"
#include "shop/back_next_shop.h"
#include "shop/shop_content.h"
#include "shop_fixture.h"
#include "ui/msgs_panel.h"

namespace {

using shoptest::ShopGameTest;

// Canvas paths. Child names such as "/Next" or "/PriceTag/Buy" are appended to kTanks throughout,
// so it must stay without a trailing slash.
constexpr const char* kTanks = "Canvas/Panels/Shop/Pages/Tanks";
constexpr const char* kFishText = "Canvas/HUD/TopBar/Fish/Text";
constexpr const char* kLives = "Canvas/Panels/LivesPanel";

class TankShopTest : public ShopGameTest {
 protected:
  // Works with the shop open or closed, because the shop is opened only when it is not already
  // shown. A failed ASSERT here returns from this helper alone, and the calling test carries on.
  // The short run at the end matters: the page does its first work, such as storing tank 0 as
  // owned, only once it starts.
  void openTanks() {
    if (!shown(shoptest::kShop)) openShop();
    tap("Canvas/Panels/Shop/Tabs/TankTab");
    ASSERT_TRUE(shown(kTanks));
    run(0.05);  // the tank page starts
  }
  gf::BackNextShop& tanks() { return *object(kTanks).get<gf::BackNextShop>(); }
  // Steps one page per tap, so going from 2 to 0 taps Back twice, and nothing is tapped when n is
  // already on show. n must be an existing tank: the arrows stop at the ends, and a number beyond
  // them would loop forever.
  void showTank(int n) {
    while (tanks().value < n) tap(std::string(kTanks) + "/Next");
    while (tanks().value > n) tap(std::string(kTanks) + "/Back");
  }
  // Tanks count from 0, and the index is not checked against the content's size.
  int capacityOf(int tank) { return gf::shopContent(world()).fishesInAq[static_cast<std::size_t>(tank)]; }
  int tankPrice(int tank) { return gf::shopContent(world()).tanks.price[static_cast<std::size_t>(tank)]; }
  std::string music() { return object("BgMusic").get<eng::AudioSource>()->clip; }
};

TEST_F(TankShopTest, ANewGameOwnsTankZeroAndShowsItInUse) {
  launch(1);
  // The key is absent until the tank page starts, so ownership of tank 0 is recorded by opening
  // the page and not by the launch.
  EXPECT_FALSE(store().hasKey("Auqrium0"));
  openTanks();
  EXPECT_EQ(store().getInt("Auqrium0"), 1);
  EXPECT_TRUE(shown(std::string(kTanks) + "/InUse"));
  EXPECT_FALSE(shown(std::string(kTanks) + "/Use"));
  EXPECT_FALSE(shown(std::string(kTanks) + "/PriceTag"));
  EXPECT_EQ(text(std::string(kTanks) + "/Capacity"),
            "This Aquarium can hold\n" + gf::shopContent(world()).tanks.description[0]);
  EXPECT_TRUE(object(std::string(kTanks) + "/Tank1/Lock/Cover").activeSelf()) << "tank 1 waits for its level";
}

TEST_F(TankShopTest, TheHighestTankShownSetsTheCapacityAndPictureAndMusicFollowTheTankOnShow) {
  launch(60, 0);
  // The store's names are crossed: "Gems" holds the balance that coins() reads, while "coins"
  // holds the one gems() reads.
  store().setInt("Gems", tankPrice(2));
  openTanks();
  showTank(2);
  EXPECT_EQ(text(std::string(kTanks) + "/PriceTag/Price"), std::to_string(tankPrice(2)));
  tap(std::string(kTanks) + "/PriceTag/Buy");
  EXPECT_EQ(coins(), 0) << "a balance equal to the price is enough";
  EXPECT_EQ(store().getInt("Auqrium2"), 1);
  // "bgvalue" is the tank on show and "bgvalue1" the highest ever shown, which sets the capacity.
  // They agree here; after tank 0 is put back on show below they read 0 and 2.
  EXPECT_EQ(store().getInt("bgvalue"), 2);
  EXPECT_EQ(store().getInt("bgvalue1"), 2);
  EXPECT_EQ(text(kFishText), "0/" + std::to_string(capacityOf(2))) << "the capacity grows at once";
  EXPECT_EQ(sprite("Tank/BgForMovement"), "Tank/2");
  EXPECT_EQ(music(), "Music/2");
  EXPECT_TRUE(shown(std::string(kTanks) + "/InUse"));

  // Tank 1 is not owned and the balance is short: refused, nothing stored.
  showTank(1);
  tap(std::string(kTanks) + "/PriceTag/Buy");
  EXPECT_TRUE(message("noCoins"));
  EXPECT_EQ(gf::soundBank(world())->lastPlayed(), "alert") << "a refusal is heard";
  closeMessages();
  EXPECT_EQ(store().getInt("Auqrium1"), 0);
  EXPECT_EQ(store().getInt("bgvalue"), 2);

  // Tank 0 is owned: back on show for nothing, and the capacity stays that of tank 2.
  showTank(0);
  EXPECT_TRUE(shown(std::string(kTanks) + "/Use"));
  tap(std::string(kTanks) + "/Use");
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(store().getInt("bgvalue"), 0);
  EXPECT_EQ(store().getInt("bgvalue1"), 2);
  EXPECT_EQ(text(kFishText), "0/" + std::to_string(capacityOf(2)));
  EXPECT_EQ(sprite("Tank/BgForMovement"), "Tank/0");
  EXPECT_EQ(music(), "Music/0");
  // The shop still sells fish beyond tank 0's room.
  addFish(capacityOf(0));
  // The purchase above emptied the balance, so it is refilled to leave room as the only possible
  // ground for refusing the fish.
  store().setInt("Gems", 1000);
  tap("Canvas/Panels/Shop/Tabs/FishTab");
  tap("Canvas/Panels/Shop/Pages/Fish/Common/Item1");
  tap(std::string(shoptest::kFishCatalogue) + "/Buy");
  EXPECT_EQ(fishCount(), capacityOf(0) + 1);
}

TEST_F(TankShopTest, TheTankOnShowComesBackAfterARestart) {
  // The two numbers differ on purpose, so a mix-up would show: picture and music must take 3, the
  // capacity 4. Tank 4 is not stored as owned, so the capacity rests on "bgvalue1" alone.
  launch(60, 0, 0, [](eng::Store& s) {
    s.setInt("Auqrium3", 1);
    s.setInt("bgvalue", 3);
    s.setInt("bgvalue1", 4);
  });
  EXPECT_EQ(sprite("Tank/BgForMovement"), "Tank/3");
  EXPECT_EQ(music(), "Music/3");
  EXPECT_EQ(text(kFishText), "0/" + std::to_string(capacityOf(4)));
}

TEST_F(TankShopTest, ArrowsDimAndStopAtTheEnds) {
  launch(60);
  openTanks();
  auto usable = [&](const char* arrow) { return object(std::string(kTanks) + "/" + arrow).get<eng::Button>()->interactable; };
  auto alpha = [&](const char* arrow) { return object(std::string(kTanks) + "/" + arrow).get<eng::Image>()->color.a; };
  EXPECT_FALSE(usable("Back"));
  EXPECT_FLOAT_EQ(alpha("Back"), gf::kArrowDimmedAlpha);
  // Calls the handler directly because the arrow is not interactable here; the handler has to keep
  // the bound by itself.
  tanks().BackAuqrm();
  EXPECT_EQ(tanks().value, 0) << "back at the first page leaves it";
  const int last = gf::shopContent(world()).tanks.count() - 1;
  // Starting from 0, this makes two calls more than the last page needs: with six tanks, seven
  // calls must still end on 5.
  for (int i = 0; i < last + 2; ++i) tanks().NextAuqrm();
  EXPECT_EQ(tanks().value, last);
  EXPECT_FALSE(usable("Next"));
  EXPECT_FLOAT_EQ(alpha("Next"), gf::kArrowDimmedAlpha);
  EXPECT_TRUE(usable("Back"));
  EXPECT_TRUE(shown(std::string(kTanks) + "/Tank" + std::to_string(last)));
  EXPECT_FALSE(shown(std::string(kTanks) + "/Tank0"));

  // The plain flipper: on three pages Next, Next, Back, Back, Next leaves both arrows usable.
  gf::BackNextShop& f = tanks();
  // Three entries make three pages. The value then goes 0, 1, 2, 1, 0, 1, touching both ends, so
  // each arrow has to come back to life after being dimmed.
  f.DataForNext.resize(3);
  f.value = 0;
  for (auto op : {&gf::BackNextShop::Next, &gf::BackNextShop::Next, &gf::BackNextShop::Back,
                  &gf::BackNextShop::Back, &gf::BackNextShop::Next})
    (f.*op)();
  EXPECT_EQ(f.value, 1);
  EXPECT_TRUE(usable("Back"));
  EXPECT_TRUE(usable("Next"));
}

TEST_F(TankShopTest, LivesAreBoughtOnlyForTheirPrice) {
  // A null message means that neither message may appear.
  struct Case {
    int price;
    int gemsBefore;
    int livesAfter;
    int gemsAfter;
    const char* message;
  };
  const Case cases[] = {
      {5, 5, 5, 0, "gotlife"},    // an equal balance is enough
      {12, 20, 15, 8, "gotlife"},
      {12, 11, 0, 11, "noGems"},  // short: nothing changes
      {7, 100, 0, 100, nullptr},  // not an offer: nothing happens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    launch(5);
    // Both amounts are set afresh in every round, so no case depends on what the one before it
    // left.
    store().setInt("coins", c.gemsBefore);
    store().setInt("Lifes", 0);
    // Passes the price straight to the panel, which allows one that is not on offer, such as 7.
    call(kLives, "BuyLife", c.price);
    EXPECT_EQ(store().getInt("Lifes"), c.livesAfter);
    EXPECT_EQ(gems(), c.gemsAfter);
    // Checks both messages each time, so the wrong one showing also fails. The null test must come
    // first, as a std::string cannot be built from a null pointer.
    for (const char* m : {"gotlife", "noGems"}) EXPECT_EQ(message(m), c.message && std::string(m) == c.message);
    quit();
  }
}

TEST_F(TankShopTest, LivesBoughtStopTheRefillClock) {
  launch(5, 0, 10, [](eng::Store& s) { s.setInt("Lifes", 0); });
  run(61);  // the supply routine has started the refill clock
  ASSERT_NE(eng::context<gf::SupplyState>(world()).lifeTimer, "none");
  tap("Canvas/HUD/TopBar/Lives");
  ASSERT_TRUE(shown(kLives));
  tap(std::string(kLives) + "/Buy5");
  EXPECT_EQ(store().getInt("Lifes"), 5);
  EXPECT_EQ(store().getString("lifetimer"), "none");
  // Gives the purchase time to reach the disk before the crash, which skips the orderly quit.
  run(1.1);
  crash();
  launch();
  // Two hours in steps of ten seconds: a refill clock that had survived the purchase would push
  // the lives above 5.
  run(2 * 3600, 10);
  EXPECT_EQ(store().getInt("Lifes"), 5) << "no refill on top of the lives bought";
}

TEST_F(TankShopTest, EveryMessagesShopButtonOpensItsPage) {
  launch(60);
  for (const char* name : {"capictyFull", "noAqurium"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(gf::showMessage(world(), name));
    tap(std::string(shoptest::kMsgs) + "/" + name + "/Shop");
    EXPECT_TRUE(shown(shoptest::kShop));
    EXPECT_TRUE(shown(kTanks));
    EXPECT_FALSE(shown(shoptest::kFishPage));
    EXPECT_EQ(sprite("Canvas/Panels/Shop/Tabs/TankTab"), "UI/tab_selected");
    EXPECT_EQ(sprite("Canvas/Panels/Shop/Tabs/FishTab"), "UI/tab");
    EXPECT_FALSE(message(name));
    // Closes the shop so that the next message, and the fish counter after the loop, must open it
    // themselves.
    tap("Canvas/Panels/Shop/Close");
  }
  // The fish counter of the top bar leads to the tanks too.
  tap("Canvas/HUD/TopBar/Fish");
  EXPECT_TRUE(shown(kTanks));
}

}  // namespace

namespace {

TEST_F(TankShopTest, TheTabBarLightsOneTabAndShowsItsPage) {
  launch(60);
  openShop();
  const char* tabs[] = {"FishTab", "DecoTab", "SupplyTab", "TankTab"};
  const char* pages[] = {"Fish", "Decorations", "Supplies", "Tanks"};
  // Tab 0 comes last, which leaves the fish page lit for the check after the loop.
  for (int i : {3, 1, 2, 0}) {
    SCOPED_TRACE(tabs[i]);
    tap(std::string("Canvas/Panels/Shop/Tabs/") + tabs[i]);
    // Looks at all four after each tap, so a tab or page left on from the tap before is caught.
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(shown(std::string("Canvas/Panels/Shop/Pages/") + pages[k]), k == i);
      EXPECT_EQ(sprite(std::string("Canvas/Panels/Shop/Tabs/") + tabs[k]), k == i ? "UI/tab_selected" : "UI/tab");
    }
  }
  // A tab the bar does not have changes nothing.
  call("Canvas/Panels/Shop/Tabs", "ActiveClickedItem", 4);
  // Index 4 is one past the last of the four tabs, so the state from the final tap must stand.
  EXPECT_TRUE(shown("Canvas/Panels/Shop/Pages/Fish"));
  EXPECT_EQ(sprite("Canvas/Panels/Shop/Tabs/FishTab"), "UI/tab_selected");
}

}  // namespace
