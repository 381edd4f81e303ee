// Buying from the catalogues: the capacity check, the balance in the right currency, the
// receivers, the save that follows a purchase, and items that are not there.
#include <gtest/gtest.h>

#include <limits>

#include "core/sound_bank.h"
#include "progression/hint_queue.h"
#include "shop/buy_object_shop.h"
#include "shop/my_items_obj.h"
#include "shop_fixture.h"

namespace {

using shoptest::kDecoCatalogue;
using shoptest::kFishCatalogue;
using shoptest::kSupplyCatalogue;
using shoptest::ShopGameTest;

// A decoration store that records what it was asked to make.
class FakeDecorationStore : public eng::ComponentT<FakeDecorationStore> {
 public:
  static constexpr const char* kTypeName = "FakeDecorationStore";
  std::vector<int> made;
  // Only notes the number, so a test can see which decorations were ordered and in what order.
  void DecorationInst(int n) { made.push_back(n); }
  // Registering the call by name is what makes an object a store that takes decorations: the
  // test's bare object is refused until this component is added to it.
  static void registerOps(eng::OpBuilder<FakeDecorationStore>& b) {
    b.op("DecorationInst", &FakeDecorationStore::DecorationInst);
  }
};

// Base of the purchase tests. Some tests press the real shop buttons; most go through buy(), which
// previews an item and calls the matching purchase directly. Afterwards they compare the balances
// with what was delivered, so a charge without goods, or goods without a charge, shows up.
class BuyTest : public ShopGameTest {
 protected:
  gf::buyObjectShop& catalogue(const char* path) { return *object(path).get<gf::buyObjectShop>(); }
  // The preview has to come first: the Buy methods take no item number and work on the one the
  // catalogue last previewed. The path decides which of the three is called.
  void buy(const char* path, int item) {
    gf::buyObjectShop& c = catalogue(path);
    c.PreviewImageData(item);
    // As a std::string the path is compared by its text; two plain character pointers would be
    // compared by address.
    const std::string p = path;
    if (p == kFishCatalogue) c.BuyFish();
    if (p == kDecoCatalogue) c.BuyDecoration();
    if (p == kSupplyCatalogue) c.BuySupply();
    // Carries out the engine's deferred work at once, so a caller can count fish or look for tiles
    // without letting a frame pass.
    eng::flushDeferred(world());
  }
  // The stored names run crosswise: the coin balance is kept under the key Gems and the gem
  // balance under the key coins. Code that writes a balance straight into the store has to follow
  // this.
  void setBalances(int coins, int gems) {
    store().setInt(gf::key::Gems, coins);
    store().setInt(gf::key::coins, gems);
  }
};

TEST_F(BuyTest, ExactBalanceBuysTheFishThroughTheShopButtons) {
  // Fish 1 costs 50, so a balance equal to the price is enough and ends at 0.
  launch(1, 50);
  openShop();
  tap("Canvas/Panels/Shop/Pages/Fish/Common/Item1");
  tap(std::string(kFishCatalogue) + "/Buy");
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(fishCount(), 1);
  EXPECT_TRUE(message("fishGot"));
  EXPECT_EQ(store().getInt("Type1"), 1) << "the save ran right after the purchase";
}

TEST_F(BuyTest, ShopOpensAndClosesThroughItsButtons) {
  launch(2);  // something new at level 2: the shop button blinks
  ASSERT_TRUE(shown(shoptest::kBlink));
  openShop();
  EXPECT_FALSE(shown(shoptest::kBlink)) << "opening the shop stops the blink";
  EXPECT_TRUE(shown(std::string(shoptest::kFishPage) + "/Common"));
  tap("Canvas/Panels/Shop/Close");
  EXPECT_FALSE(shown(shoptest::kShop));
  EXPECT_EQ(gf::soundBank(world())->lastPlayed(), "popClose");
}

TEST_F(BuyTest, FullTankRefusesAFishWhateverTheBalance) {
  launch(20, 1000, 100);
  addFish(5);  // tank 0 holds 5
  // Item 1 is paid in coins and item 25 in gems, so the full tank is shown to refuse both
  // currencies before anything is charged.
  for (int item : {1, 25}) {
    buy(kFishCatalogue, item);
    EXPECT_TRUE(message("capictyFull")) << item;
    EXPECT_EQ(coins(), 1000) << item;
    EXPECT_EQ(gems(), 100) << item;
    EXPECT_EQ(fishCount(), 5) << item;
    closeMessages();
  }
  eng::destroy(world(), container().child(1));
  // destroy() takes full effect only in the deferred pass. Without it the tank could still count 5
  // fish and the purchase below would be refused.
  eng::flushDeferred(world());
  buy(kFishCatalogue, 1);  // 4 fish: one more fits
  EXPECT_EQ(fishCount(), 5);
  // Only the purchase that went through was paid: 1000 - 50 = 950.
  EXPECT_EQ(coins(), 950);
}

TEST_F(BuyTest, EachItemIsPaidInItsCurrency) {
  struct Case {
    const char* catalogue;
    int item, coins, gems;
    const char* outcome;  // the message shown
    int coinsAfter, gemsAfter;
  };
  // The rows sit on the edge of each price: 49 coins miss fish 1 by one, 10 gems buy fish 25 and 9
  // do not, 40 coins buy supply 5 and 39 do not. The other balance is often ample, as with 70 gems
  // beside 39 coins, to show that it never steps in.
  const Case cases[] = {
      {kFishCatalogue, 1, 49, 99, "noCoins", 49, 99},
      {kFishCatalogue, 24, 340, 0, "fishGot", 0, 0},      // the last common fish: coins
      {kFishCatalogue, 25, 1000, 10, "fishGot", 1000, 0},  // the first rare fish: gems
      {kFishCatalogue, 25, 1000, 9, "noGems", 1000, 9},
      {kSupplyCatalogue, 5, 40, 7, "supplyGot", 0, 7},      // supply 5: coins
      {kSupplyCatalogue, 5, 39, 70, "noCoins", 39, 70},
      {kSupplyCatalogue, 6, 500, 10, "supplyGot", 500, 0},  // supply 6: gems
      {kSupplyCatalogue, 6, 500, 9, "noGems", 500, 9},
  };
  launch(20);
  for (const Case& c : cases) {
    setBalances(c.coins, c.gems);
    // Fish bought in earlier rows stay in the tank, so each row compares with the count just
    // before it. The table buys two fish in all, which fit in the 5 places.
    const int fishBefore = fishCount();
    buy(c.catalogue, c.item);
    const std::string what = std::string(c.catalogue) + " item " + std::to_string(c.item);
    EXPECT_TRUE(message(c.outcome)) << what;
    EXPECT_EQ(coins(), c.coinsAfter) << what;
    EXPECT_EQ(gems(), c.gemsAfter) << what;
    if (std::string(c.catalogue) == kFishCatalogue) {
      EXPECT_EQ(fishCount(), fishBefore + (std::string(c.outcome) == "fishGot" ? 1 : 0)) << what;
    }
    // A message left open could satisfy the check of a later row that expects the same one.
    closeMessages();
  }
}

TEST_F(BuyTest, NothingPreviewedOrAnItemOutsideTheTablesChargesNothing) {
  launch(20, 1000, 1000);
  // The shop was never opened: no catalogue has an item selected.
  for (const char* c : {kFishCatalogue, kDecoCatalogue, kSupplyCatalogue}) {
    gf::buyObjectShop& shop = catalogue(c);
    // A value of 0 means that nothing is selected; the purchases below have to stop at it.
    ASSERT_EQ(shop.value, 0) << c;
    // All three purchases are tried on each catalogue, including the two that belong to other
    // catalogues, and none may charge.
    shop.BuyFish();
    shop.BuyDecoration();
    shop.BuySupply();
  }
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(gems(), 1000);
  EXPECT_EQ(fishCount(), 0);
  EXPECT_EQ(store().getInt("supply1"), 0);

  gf::buyObjectShop& fish = catalogue(kFishCatalogue);
  // None of these numbers is in the fish table. As nothing was previewed before, the selection
  // stays at 0.
  for (int n : {0, -1, 37}) {
    fish.PreviewImageData(n);
    EXPECT_EQ(fish.value, 0) << n;
  }
  fish.PreviewImageData(3);
  const std::string title = text(std::string(kFishCatalogue) + "/Title");
  fish.PreviewImageData(99);
  EXPECT_EQ(fish.value, 3) << "a bad number keeps the last preview";
  EXPECT_EQ(text(std::string(kFishCatalogue) + "/Title"), title);
  // 13 lies past the last supply and is not taken as a selection. This catalogue had none before,
  // so the purchase that follows finds nothing to buy.
  catalogue(kSupplyCatalogue).PreviewImageData(13);
  catalogue(kSupplyCatalogue).BuySupply();
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(store().getInt("supply13"), 0);
}

TEST_F(BuyTest, PreviewShowsPictureTextsPriceAndCurrency) {
  launch(14);
  const std::string f = kFishCatalogue;
  catalogue(kFishCatalogue).PreviewImageData(7);
  EXPECT_EQ(sprite(f + "/Preview/Image"), "Fish/7");
  EXPECT_EQ(text(f + "/Title"), "Pufferfish");
  // Checks which numbers reach the text: for fish 7 a life of 37 hours and 3 coins. The wording
  // itself has its own test below.
  EXPECT_EQ(text(f + "/Description"), gf::fishPreviewText(7 + 30, 3));
  EXPECT_EQ(text(f + "/Price"), "110");
  EXPECT_EQ(sprite(f + "/Currency"), "Icons/coin");
  catalogue(kFishCatalogue).PreviewImageData(25);
  EXPECT_EQ(sprite(f + "/Currency"), "Icons/gem");

  const std::string d = kDecoCatalogue;
  catalogue(kDecoCatalogue).PreviewImageData(25);
  EXPECT_EQ(sprite(d + "/Preview/Image"), "DecShop/25");
  EXPECT_FLOAT_EQ(object(d + "/Preview/Image").transform().localScale.x, 1.5f) << "plants show larger";
  EXPECT_EQ(text(d + "/Title"), "Kelp");
  EXPECT_EQ(text(d + "/Description"), "Tall kelp swaying in the water.");
  catalogue(kDecoCatalogue).PreviewImageData(3);
  // The scale has to be set at each preview. Item 25 left the picture at 1.5, and item 3 must
  // bring it back to 1 instead of keeping it.
  EXPECT_FLOAT_EQ(object(d + "/Preview/Image").transform().localScale.x, 1.0f);

  const std::string s = kSupplyCatalogue;
  catalogue(kSupplyCatalogue).PreviewImageData(6);
  EXPECT_EQ(sprite(s + "/Currency"), "Icons/gem");
  EXPECT_TRUE(object(s + "/Locked").activeSelf()) << "the rare egg is locked at level 14";
  catalogue(kSupplyCatalogue).PreviewImageData(5);
  EXPECT_EQ(sprite(s + "/Currency"), "Icons/coin");
  EXPECT_FALSE(object(s + "/Locked").activeSelf());
  // The level is written straight to the store while the shop is running. The lock is worked out
  // during a preview, so item 6 has to be previewed again to show the change.
  store().setInt(gf::key::levelShowNo, 15);
  catalogue(kSupplyCatalogue).PreviewImageData(6);
  EXPECT_FALSE(object(s + "/Locked").activeSelf()) << "and open at 15";
}

TEST(FishPreviewText, PrintsNumbersInGeneralFormat) {
  // A whole number prints without a decimal point, as 24 and 2, and a fraction keeps just the
  // digits it needs, as 12.5 and 0.25.
  EXPECT_EQ(gf::fishPreviewText(24, 2),
            "The life of this fish is 24 hours, \nwithout being infected or any disease.\nIt also earns 2 coins every 2 "
            "hours.");
  EXPECT_EQ(gf::fishPreviewText(12.5f, 0.25f),
            "The life of this fish is 12.5 hours, \nwithout being infected or any disease.\nIt also earns 0.25 coins "
            "every 2 hours.");
}

TEST_F(BuyTest, DecorationIsRefusedFreeOfChargeWithoutAStoreThatTakesIt) {
  launch(20, 500);
  eng::GameObject* nowhere = eng::create(world(), "NoStore");
  // SendMsg names the object that receives a bought decoration. This one has no component that
  // takes it, so the purchase must be refused before the 500 coins are touched.
  catalogue(kDecoCatalogue).SendMsg = nowhere->ref();
  buy(kDecoCatalogue, 1);
  EXPECT_EQ(coins(), 500);
  EXPECT_FALSE(message("decorationGot"));
  EXPECT_EQ(text(std::string(kDecoCatalogue) + "/Description"), "This decoration cannot be placed in the tank yet.");

  auto* decoStore = nowhere->add<FakeDecorationStore>();
  buy(kDecoCatalogue, 26);
  // Decoration 26 costs 50, so 450 are left. The refused attempt before it took nothing.
  EXPECT_EQ(coins(), 450);
  EXPECT_EQ(decoStore->made, std::vector<int>{26});
  EXPECT_TRUE(message("decorationGot"));
  closeMessages();
  store().setInt(gf::key::Gems, 10);
  buy(kDecoCatalogue, 1);
  EXPECT_TRUE(message("noCoins"));
  // Still one entry: a purchase that fails on the balance must not reach the store, or the player
  // would get the decoration for nothing.
  EXPECT_EQ(decoStore->made.size(), 1u);
}

TEST_F(BuyTest, SupplyGoesToTheInventoryAndMarksTheItemsHintOnce) {
  launch(20, 200);
  auto& hints = eng::context<gf::ItemHintState>(world());
  buy(kSupplyCatalogue, 2);
  EXPECT_EQ(store().getInt("supply2"), 1);
  EXPECT_TRUE(exists(std::string(shoptest::kTiles) + "/Supply2"));
  EXPECT_TRUE(message("supplyGot"));
  EXPECT_TRUE(hints.pending[static_cast<std::size_t>(gf::TutorialType::myitem)]);

  // Wiped by hand, so a mark found after the second purchase could only come from that purchase.
  // With issupply at 1 there must be none.
  hints.pending = {};
  store().setInt(gf::key::issupply, 1);  // the hint was seen
  buy(kSupplyCatalogue, 2);
  EXPECT_EQ(store().getInt("supply2"), 2);
  EXPECT_FALSE(hints.pending[static_cast<std::size_t>(gf::TutorialType::myitem)]);
  // Both purchases were charged at 60 each: 200 - 60 - 60 = 80.
  EXPECT_EQ(coins(), 80);
}

// A crash right after a purchase never leaves the coins spent without the fish: the save
// runs with the purchase, and the store writes both in one flush.
TEST_F(BuyTest, BalanceAndTankReachTheDiskTogether) {
  // 60 is exactly the price of fish 2, so the balance falls to 0 and a lost charge would be plain
  // to see after the restart.
  launch(1, 60);
  buy(kFishCatalogue, 2);
  ASSERT_EQ(coins(), 0);
  run(0.1);  // one frame: the flush asked for by the purchase
  // Ends the game without a normal quit, so the next launch finds only what was flushed before
  // this point.
  crash();
  launch();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(fishCount(), 1) << "the fish paid for is in the tank after the crash";
  // The stored number is that of the fish bought, so the right fish came back and not just some
  // fish.
  EXPECT_EQ(store().getInt("Type1"), 2);
}

// In the first moments of the aquarium the stored fish are not back yet: a purchase then
// would be counted against an empty tank and left out of the save.
TEST_F(BuyTest, NothingIsBoughtOrChargedBeforeTheStoredFishAreBack) {
  launch(20, 1000, 100);
  addFish(5);  // tank 0 holds 5
  quit();
  // Opening and launching are done step by step here, to stop in the gap between the start of the
  // scene and the return of the fish.
  open();
  ASSERT_TRUE(game_->launch(gf::kFishScene));
  run(0.02);  // the first frame: the restore waits a moment
  ASSERT_EQ(fishCount(), 0);
  // One fish for coins, one for gems and one supply. The supply takes no place in the tank but has
  // to wait for the stored fish all the same.
  for (const auto& [path, item] : {std::pair{kFishCatalogue, 1}, {kFishCatalogue, 25}, {kSupplyCatalogue, 1}}) {
    SCOPED_TRACE(std::string(path) + " " + std::to_string(item));
    buy(path, item);
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(gems(), 100);
    EXPECT_EQ(store().getInt("supply1"), 0);
  }
  // By now the fish are back, and the same purchase gets the ordinary refusal of a full tank.
  run(0.3);
  EXPECT_EQ(fishCount(), 5);
  buy(kFishCatalogue, 1);
  EXPECT_TRUE(message("capictyFull"));
  EXPECT_EQ(fishCount(), 5);
  quit();
  open();
  // Read after a full quit and a new start: the early attempts must not have led to a save that
  // forgot the 5 fish.
  EXPECT_EQ(store().getInt(gf::key::FishNumber), 5);
  EXPECT_EQ(coins(), 1000);
}

TEST_F(BuyTest, ASupplyCountAtTheLimitRefusesOneMoreFreeOfCharge) {
  // The count starts at the largest int, where adding one would overflow. The purchase has to
  // notice this before it charges, so the count and both balances stay as they were.
  launch(20, 1000, 100, [](eng::Store& s) { s.setInt("supply1", std::numeric_limits<int>::max()); });
  buy(kSupplyCatalogue, 1);
  EXPECT_EQ(store().getInt("supply1"), std::numeric_limits<int>::max());
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(gems(), 100);
}

}  // namespace
