// The inventory tiles: counts, order, removal, the button's rest, and the checks that
// refuse a use that would do nothing (or give a supply away).
#include <gtest/gtest.h>

#include "aquarium/static_functions_tembry.h"
#include "core/sound_bank.h"
#include "shop/my_items_obj.h"
#include "shop/obj_use_destory.h"
#include "shop/status_panel_part.h"
#include "shop_fixture.h"

namespace {

using shoptest::kTiles;
using shoptest::ShopGameTest;

class TileTest : public ShopGameTest {
 protected:
  // Launches with these supplies held.
  void launchWith(std::initializer_list<std::pair<int, int>> held, int level = 20) {
    launch(level, 0, 0, [&](eng::Store& s) {
      for (auto [n, count] : held) s.setInt("supply" + std::to_string(n), count);
    });
    tap("Canvas/HUD/myItems/ItemsButton");  // the tiles are in the side panel
    run(0.7);
  }
  std::vector<std::string> tileNames() {
    std::vector<std::string> names;
    for (eng::GameObject* t : object(kTiles).children())
      if (!t->destroyPending()) names.push_back(t->name());
    return names;
  }
  std::string tile(const std::string& name) { return std::string(kTiles) + "/" + name; }
  int held(int n) { return store().getInt("supply" + std::to_string(n)); }
  gf::MyItemsObj& list() { return *object(shoptest::kMyItems).get<gf::MyItemsObj>(); }
  gf::SupplyState& supply() { return eng::context<gf::SupplyState>(world()); }
  gf::StaticFunctionsTembry& care() { return *object(shoptest::kSupplies).get<gf::StaticFunctionsTembry>(); }
  bool usable(const std::string& name) { return object(tile(name)).get<eng::Button>()->interactable; }
  std::string lastSound() { return gf::soundBank(world())->lastPlayed(); }
  // Uses the supply on the tile as the player does (a finger on it), and lets the frame end.
  void use(const std::string& name) {
    ASSERT_TRUE(shown(tile(name))) << name;
    EXPECT_TRUE(touch(tile(name))) << name << " did not take the finger";
    run(0.1);
  }
  // Places an egg as the egg tile's placer does.
  void placeEgg() { call(gf::kStaticFuncsPath, "Hatch"); }
};

TEST_F(TileTest, FirstOfAKindAddsATileASecondOnlyItsCount) {
  launchWith({});
  EXPECT_EQ(tileNames(), std::vector<std::string>{"Food"});
  list().AddSupplies(2);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2"}));
  EXPECT_EQ(text(tile("Supply2/Count")), "1");
  list().AddSupplies(2);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2"}));
  EXPECT_EQ(text(tile("Supply2/Count")), "2");
  EXPECT_EQ(held(2), 2);
  for (int n : {0, 13, -1}) list().AddSupplies(n);  // no such supply
  EXPECT_EQ(tileNames().size(), 2u);
  EXPECT_FALSE(store().hasKey("supply13"));
}

TEST_F(TileTest, TilesStandInSupplyNumberOrderAtStartNewKindsAtTheEnd) {
  launchWith({{7, 1}, {2, 3}, {12, 1}, {9, 0}});
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2", "Supply7", "Supply12"}));
  EXPECT_EQ(text(tile("Supply2/Count")), "3");
  list().AddSupplies(5);
  EXPECT_EQ(tileNames().back(), "Supply5");
  quit();
  launch();
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2", "Supply5", "Supply7", "Supply12"}));
}

TEST_F(TileTest, TheLastOneUsedTakesTheTileAwayTheNextComesBackAtTheEnd) {
  launchWith({{2, 1}, {7, 1}});
  use("Supply2");
  EXPECT_EQ(held(2), 0);
  EXPECT_TRUE(supply().AutoFeederExist);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply7"}));
  list().AddSupplies(2);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply7", "Supply2"}));
  EXPECT_EQ(text(tile("Supply2/Count")), "1");
}

TEST_F(TileTest, TheButtonRestsAfterAUseOnlyWithTwoOrMoreLeft) {
  launchWith({{9, 3}, {11, 2}});
  use("Supply9");
  EXPECT_EQ(text(tile("Supply9/Count")), "2");
  EXPECT_FALSE(usable("Supply9"));
  run(1.1);
  EXPECT_FALSE(usable("Supply9"));
  run(0.2);
  EXPECT_TRUE(usable("Supply9")) << "usable again 1.3 s after the use";

  use("Supply11");
  EXPECT_EQ(text(tile("Supply11/Count")), "1");
  EXPECT_TRUE(usable("Supply11"));
}

TEST_F(TileTest, SupplyForBabiesNeedsABaby) {
  launchWith({{5, 2}});
  addFish(2);
  use("Supply5");
  EXPECT_TRUE(message("nouse"));
  EXPECT_EQ(held(5), 2);
  EXPECT_FALSE(supply().isInstaGrow);
  closeMessages();
  addFish(1, 3, true);
  use("Supply5");
  EXPECT_FALSE(message("nouse"));
  EXPECT_EQ(held(5), 1);
  EXPECT_TRUE(supply().isInstaGrow);
}

TEST_F(TileTest, SupplyForEggsNeedsAnEgg) {
  launchWith({{10, 1}});
  use("Supply10");
  EXPECT_TRUE(message("nouse"));
  EXPECT_EQ(held(10), 1);
  closeMessages();
  placeEgg();
  ASSERT_EQ(store().getInt(gf::key::eggId), 1);
  use("Supply10");  // every egg hatches at once
  EXPECT_FALSE(message("nouse"));
  EXPECT_EQ(held(10), 0);
  EXPECT_EQ(store().getInt(gf::key::eggId), 0);
  EXPECT_GE(fishCount(), 2) << "a common egg gives two or three babies";
}

TEST_F(TileTest, SnailAndMagicAreRefusedWhileActiveAndNeverGivenFree) {
  launchWith({{3, 2}, {8, 2}});
  use("Supply3Snell");
  EXPECT_TRUE(supply().snailExist);
  EXPECT_EQ(held(3), 1);
  use("Supply3Snell");  // the snail is in the tank: refused, nothing started, nothing spent
  EXPECT_TRUE(message("itemExits"));
  EXPECT_EQ(lastSound(), "alert");
  EXPECT_EQ(held(3), 1);
  closeMessages();

  use("Supply8Magic");
  EXPECT_TRUE(supply().isMagicExist);
  EXPECT_EQ(held(8), 1);
  const std::string started = supply().MagicTimer;
  clock_.advanceSeconds(600);
  use("Supply8Magic");
  EXPECT_TRUE(message("itemExits"));
  EXPECT_EQ(held(8), 1);
  EXPECT_EQ(supply().MagicTimer, started) << "the running magic was not restarted";
}

TEST_F(TileTest, EggTilesPlaceFirstAndGiveTheSlotsBackWhenTheTankIsFull) {
  struct Case {
    const char* tile;
    int supplyNumber, fish;
    bool placed;
    int eggtankAfter;
  };
  // Tank 0 holds 5: a common egg needs 3 free places, a rare egg 2.
  const Case cases[] = {
      {"Supply4", 4, 3, false, 0},  // 3 + 4 - 1 = 6 > 5: "eggtank" back to 0
      {"Supply4", 4, 2, true, 3},
      {"Supply6", 6, 4, false, 0},
      {"Supply6", 6, 3, true, 2},
  };
  for (const Case& c : cases) {
    launchWith({{4, 2}, {6, 2}});
    addFish(c.fish);
    use(c.tile);
    const std::string what = std::string(c.tile) + " with " + std::to_string(c.fish) + " fish";
    EXPECT_EQ(store().getInt(gf::key::eggtank), c.eggtankAfter) << what;
    EXPECT_EQ(held(c.supplyNumber), c.placed ? 1 : 2) << what;
    EXPECT_EQ(message("capictyFull"), !c.placed) << what;
    EXPECT_EQ(store().getInt(c.supplyNumber == 4 ? gf::key::eggId : gf::key::RareeggId), c.placed ? 1 : 0) << what;
    crash();
    std::filesystem::remove_all(dir_);
  }
}

TEST_F(TileTest, EggTileWithoutAnEggPlacerKeepsItsSupply) {
  launchWith({{4, 1}});
  auto* tileUse = object(tile("Supply4")).get<gf::ObjUseDestory>();
  tileUse->careTarget = {};
  tileUse->careComponent = "NoEggPlacerHere";
  use("Supply4");
  EXPECT_EQ(held(4), 1);
  EXPECT_EQ(store().getInt(gf::key::eggtank), 0);
}

TEST_F(TileTest, ATileWhoseCountIsGoneRefusesAndGoesAway) {
  launchWith({{11, 1}});
  store().setInt("supply11", 0);  // the last one was used another way
  use("Supply11");
  EXPECT_EQ(held(11), 0) << "never below 0";
  EXPECT_FALSE(care().IsInvoking("DeFungusInvoke")) << "no cleaning for nothing";
  EXPECT_EQ(tileNames(), std::vector<std::string>{"Food"});
}

TEST_F(TileTest, DamagedNegativeCountsReadAsNone) {
  launchWith({{3, -4}});
  EXPECT_EQ(tileNames(), std::vector<std::string>{"Food"});
  list().AddSupplies(3);
  EXPECT_EQ(held(3), 1);
  EXPECT_EQ(text(tile("Supply3Snell/Count")), "1");
}

TEST_F(TileTest, FoodTileFeedsAndDropsFoodWithoutCounting) {
  launchWith({{1, 1}});
  auto drops = [&] {
    int n = 0;
    for (eng::GameObject* c : object("Tank/BgForMovement").children()) n += c->name() == "FoodDrop" ? 1 : 0;
    return n;
  };
  const int before = drops();
  tap(tile("Food"));
  EXPECT_TRUE(care().IsInvoking("FeedInvoke"));
  EXPECT_EQ(drops(), before + 1);
  EXPECT_FALSE(usable("Food"));
  run(1.4);
  EXPECT_TRUE(usable("Food"));
  EXPECT_EQ(held(1), 1);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply1"}));
  use("Supply1");  // the bought food pack drops food as well, and counts
  EXPECT_EQ(drops(), before + 2);
  EXPECT_EQ(held(1), 0);
}

TEST_F(TileTest, TheInventoryTakesThePlaceOfTheTemporaryCareButtons) {
  launchWith({});
  eng::GameObject* careBar = eng::findByName(world(), gf::kCareBarName);
  if (careBar) {
    EXPECT_FALSE(careBar->activeSelf());
  }
}

}  // namespace
