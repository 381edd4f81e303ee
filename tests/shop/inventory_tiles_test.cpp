// The inventory tiles: counts, order, removal, the button's rest, and the checks that
// refuse a use that would do nothing (or give a supply away).
#include <gtest/gtest.h>

#include "aquarium/static_functions_tembry.h"
#include "engine/input.h"
#include "core/sound_bank.h"
#include "shop/my_items_obj.h"
#include "shop/obj_use_destory.h"
#include "shop/status_panel_part.h"
#include "shop_fixture.h"
#include "ui/msgs_panel.h"

namespace {

using shoptest::kTiles;
using shoptest::ShopGameTest;

// Launches the game with chosen supply counts, opens the side panel and touches the tiles as a
// player would. A use shows in several places, so the tests compare the stored count with the
// tile's text and button, the effect in SupplyState and the message on screen. A used-up tile
// stays for kTileSettleSeconds before it goes, and tests of the tile order run past that time
// first. Counts have to be in the store before the launch, since the starting tiles are built from
// them.
class TileTest : public ShopGameTest {
 protected:
  // Launches with these supplies held.
  void launchWith(std::initializer_list<std::pair<int, int>> held, int level = 20) {
    // The callback gets the store ahead of the scene, so the counts are there when the starting
    // tiles are built and ordered.
    launch(level, 0, 0, [&](eng::Store& s) {
      for (auto [n, count] : held) s.setInt("supply" + std::to_string(n), count);
    });
    tap("Canvas/HUD/myItems/ItemsButton");  // the tiles are in the side panel
    run(0.7);
  }
  std::vector<std::string> tileNames() {
    std::vector<std::string> names;
    // A destroyed tile can still be among the children until the engine's deferred pass, so tiles
    // waiting for it are left out of the list.
    for (eng::GameObject* t : object(kTiles).children())
      if (!t->destroyPending()) names.push_back(t->name());
    return names;
  }
  std::string tile(const std::string& name) { return std::string(kTiles) + "/" + name; }
  int held(int n) { return store().getInt("supply" + std::to_string(n)); }
  gf::MyItemsObj& list() { return *object(shoptest::kMyItems).get<gf::MyItemsObj>(); }
  // Looked up in the current world at each call, so a test that launches again does not keep a
  // reference into the old one.
  gf::SupplyState& supply() { return eng::context<gf::SupplyState>(world()); }
  gf::StaticFunctionsTembry& care() { return *object(shoptest::kSupplies).get<gf::StaticFunctionsTembry>(); }
  bool usable(const std::string& name) { return object(tile(name)).get<eng::Button>()->interactable; }
  std::string lastSound() { return gf::soundBank(world())->lastPlayed(); }
  // Uses the supply on the tile as the player does (a finger on it), and lets the frame end.
  void use(const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(shown(tile(name))) << name;
    EXPECT_TRUE(touch(tile(name))) << name << " did not take the finger";
    run(0.1);
  }
  // Places an egg as the egg tile's placer does.
  void placeEgg() { call(gf::kStaticFuncsPath, "Hatch"); }
};

TEST_F(TileTest, FirstOfAKindAddsATileASecondOnlyItsCount) {
  launchWith({});
  // The food tile stands there with nothing held, and it stays first in the lists that follow.
  EXPECT_EQ(tileNames(), std::vector<std::string>{"Food"});
  list().AddSupplies(2);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2"}));
  EXPECT_EQ(text(tile("Supply2/Count")), "1");
  list().AddSupplies(2);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2"}));
  EXPECT_EQ(text(tile("Supply2/Count")), "2");
  EXPECT_EQ(held(2), 2);
  // The supplies run from 1 to 12, so 0 and 13 sit just outside either end. A refused number must
  // leave neither a tile nor a stored key behind.
  for (int n : {0, 13, -1}) list().AddSupplies(n);  // no such supply
  EXPECT_EQ(tileNames().size(), 2u);
  EXPECT_FALSE(store().hasKey("supply13"));
}

TEST_F(TileTest, TilesStandInSupplyNumberOrderAtStartNewKindsAtTheEnd) {
  // The counts are given out of order and supply 9 is 0, which shows two rules of the start: tiles
  // are sorted by number, and a count of 0 gets no tile.
  launchWith({{7, 1}, {2, 3}, {12, 1}, {9, 0}});
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2", "Supply7", "Supply12"}));
  EXPECT_EQ(text(tile("Supply2/Count")), "3");
  list().AddSupplies(5);
  EXPECT_EQ(tileNames().back(), "Supply5");
  // The place at the end lasts for this session only. After the next launch Supply5 stands between
  // 2 and 7 by its number.
  quit();
  launch();
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2", "Supply5", "Supply7", "Supply12"}));
}

TEST_F(TileTest, TheLastOneUsedTakesTheTileAwayTheNextComesBackAtTheEnd) {
  launchWith({{2, 1}, {7, 1}});
  use("Supply2");
  EXPECT_EQ(held(2), 0);
  EXPECT_TRUE(supply().AutoFeederExist);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply2", "Supply7"})) << "used up, still in its place";
  // The extra 0.2 s puts the check clear of the moment at which the used-up tile is taken away.
  run(gf::kTileSettleSeconds + 0.2);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply7"}));
  list().AddSupplies(2);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply7", "Supply2"}));
  EXPECT_EQ(text(tile("Supply2/Count")), "1");
}

TEST_F(TileTest, TilesHoldStillUnderAFingerWhenASupplyRunsOut) {
  launchWith({{2, 1}, {7, 3}});
  // Both places are noted before the use. At first nothing may move from them; later Supply7 must
  // stand exactly where the feeder was.
  const eng::Vec3 feederAt = object(tile("Supply2")).transform().position();
  const eng::Vec3 valueAt = object(tile("Supply7")).transform().position();
  use("Supply2");  // the last feeder
  ASSERT_EQ(held(2), 0);
  // A second tap a moment later lands on the used-up tile, still in its place: nothing used.
  EXPECT_FALSE(eng::tapAt(world(), {feederAt.x, feederAt.y})) << "the used-up tile takes no use";
  EXPECT_EQ(held(7), 3) << "the next tile never slid under the finger";
  EXPECT_EQ(object(tile("Supply7")).transform().position().x, valueAt.x);

  // A finger resting on the list keeps the tiles where they are.
  eng::pointerDown(world(), {valueAt.x, valueAt.y});
  // Twice the settle time would be enough to remove the tile if no finger were down, so its
  // presence here is due to the finger alone.
  run(2 * gf::kTileSettleSeconds);
  EXPECT_TRUE(exists(tile("Supply2")));
  EXPECT_EQ(object(tile("Supply7")).transform().position().y, valueAt.y);
  eng::pointerUp(world(), {valueAt.x + 200, valueAt.y});  // slid off: no tap
  // The wait counts from the lift of the finger. Half of it leaves the tile in place; one more
  // full wait makes 1.5 times the settle time, and the tile is gone.
  run(gf::kTileSettleSeconds / 2);
  EXPECT_TRUE(exists(tile("Supply2"))) << "not yet: a moment after the finger lifts";
  run(gf::kTileSettleSeconds);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply7"}));
  const eng::Vec3 moved = object(tile("Supply7")).transform().position();
  EXPECT_EQ(moved.x, feederAt.x) << "the rest closed up";
  EXPECT_EQ(moved.y, feederAt.y);
  EXPECT_EQ(held(7), 3);
}

TEST_F(TileTest, ASupplyBoughtWhileItsUsedUpTileWaitsComesBackInPlace) {
  launchWith({{9, 1}, {11, 1}});
  const eng::Vec3 cureAt = object(tile("Supply9")).transform().position();
  use("Supply9");
  ASSERT_FALSE(usable("Supply9"));
  // Adding the supply while its tile waits brings that same tile back: the button is on, the count
  // reads 1 and the removal is called off. The run of twice the settle time below would expose a
  // removal still pending.
  list().AddSupplies(9);
  EXPECT_TRUE(usable("Supply9"));
  EXPECT_EQ(text(tile("Supply9/Count")), "1");
  run(2 * gf::kTileSettleSeconds);
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply9", "Supply11"})) << "nothing moved";
  EXPECT_EQ(object(tile("Supply9")).transform().position().y, cureAt.y);
  use("Supply9");
  EXPECT_EQ(held(9), 0);
}

TEST_F(TileTest, TheButtonRestsAfterAUseOnlyWithTwoOrMoreLeft) {
  // The counts sit on both sides of the rule: 3 less one leaves 2 and the button rests, 2 less one
  // leaves 1 and it stays usable.
  launchWith({{9, 3}, {11, 2}});
  use("Supply9");
  EXPECT_EQ(text(tile("Supply9/Count")), "2");
  EXPECT_FALSE(usable("Supply9"));
  // use() has already run 0.1 s, so the check after this stands at 1.2 s and the next one at 1.4
  // s, on either side of the 1.3 s rest.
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
  // A refusal must change nothing: the count keeps its 2 and isInstaGrow stays off.
  EXPECT_EQ(held(5), 2);
  EXPECT_FALSE(supply().isInstaGrow);
  closeMessages();
  // The last argument makes this fish a baby, the one thing the refused use was lacking.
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
  // eggId counts the common eggs waiting in the tank. It has to be 1 here, or the 0 after the use
  // would show nothing.
  ASSERT_EQ(store().getInt(gf::key::eggId), 1);
  use("Supply10");  // every egg hatches at once
  EXPECT_FALSE(message("nouse"));
  EXPECT_EQ(held(10), 0);
  EXPECT_EQ(store().getInt(gf::key::eggId), 0);
  EXPECT_GE(fishCount(), 2) << "a common egg gives two or three babies";
}

TEST_F(TileTest, SnailAndMagicAreRefusedWhileActiveAndNeverGivenFree) {
  launchWith({{3, 2}, {8, 2}});
  // This tile's name has a word after the number, but the count is still stored under supply3, so
  // held() takes the plain 3.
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
  // Kept as a copy to compare with after 600 s on the wall clock: a restart by then would have
  // written a later start time.
  const std::string started = supply().MagicTimer;
  clock_.advanceSeconds(600);
  use("Supply8Magic");
  EXPECT_TRUE(message("itemExits"));
  EXPECT_EQ(held(8), 1);
  EXPECT_EQ(supply().MagicTimer, started) << "the running magic was not restarted";
}

TEST_F(TileTest, EggTilesPlaceFirstAndGiveTheSlotsBackWhenTheTankIsFull) {
  // The placed rows are exact fits in a tank of 5: 2 fish and 3 places for a common egg, 3 fish
  // and 2 places for a rare one. One fish more and the egg is refused.
  struct Case {
    const char* tile;
    int supplyNumber, fish;
    bool placed;
    // The places held for babies to come: 3 for a common egg, 2 for a rare one, and back to 0
    // after a refusal.
    int eggtankAfter;
    const char* says;  // the refusal's words: what the egg needs and what the tank has
  };
  // Tank 0 holds 5: a common egg needs 3 free places, a rare egg 2.
  const Case cases[] = {
      {"Supply4", 4, 3, false, 0, "needs 3 free places in the tank and it has 2."},  // 3 + 4 - 1 = 6 > 5
      {"Supply4", 4, 2, true, 3, ""},
      {"Supply4", 4, 5, false, 0, "needs 3 free places in the tank and it has none."},
      {"Supply6", 6, 4, false, 0, "needs 2 free places in the tank and it has 1."},
      {"Supply6", 6, 3, true, 2, ""},
  };
  const std::string words = std::string(shoptest::kMsgs) + "/capictyFull/";
  for (const Case& c : cases) {
    launchWith({{4, 2}, {6, 2}});
    addFish(c.fish);
    use(c.tile);
    const std::string what = std::string(c.tile) + " with " + std::to_string(c.fish) + " fish";
    EXPECT_EQ(store().getInt(gf::key::eggtank), c.eggtankAfter) << what;
    // Two of each egg supply are held at the launch, so a placed egg leaves 1 and a refused one
    // leaves both.
    EXPECT_EQ(held(c.supplyNumber), c.placed ? 1 : 2) << what;
    EXPECT_EQ(message("capictyFull"), !c.placed) << what;
    EXPECT_EQ(store().getInt(c.supplyNumber == 4 ? gf::key::eggId : gf::key::RareeggId), c.placed ? 1 : 0) << what;
    if (!c.placed) {
      EXPECT_EQ(text(words + "Title"), "No room for this egg") << what;
      EXPECT_NE(text(words + "Text").find(c.says), std::string::npos) << what << ": " << text(words + "Text");
    }
    // The game ends before its save folder is deleted, and the next case then starts without the
    // fish, eggs and counts of this one.
    crash();
    std::filesystem::remove_all(dir_);
  }
}

TEST_F(TileTest, EggRefusalCountsThePlacesOfEggsStillWaiting) {
  launchWith({{4, 2}});
  addFish(1);
  use("Supply4");  // placed: 3 babies to come, 1 fish, so 1 place of 5 left
  // The places held for the first egg count as taken: 1 fish and 3 babies to come fill 4 of 5. The
  // second egg needs 3 and finds 1.
  ASSERT_EQ(store().getInt(gf::key::eggtank), 3);
  use("Supply4");
  EXPECT_TRUE(message("capictyFull"));
  EXPECT_NE(text(std::string(shoptest::kMsgs) + "/capictyFull/Text").find("needs 3 free places in the tank and it has 1."),
            std::string::npos);
  // The second egg takes its own 3 places back out of the total. Clearing the whole counter would
  // give 0 and forget the first egg's babies.
  EXPECT_EQ(store().getInt(gf::key::eggtank), 3) << "only the refused egg's places go back";
  closeMessages();
  // The same message shown for another reason says its own words again.
  gf::showMessage(world(), "capictyFull");
  EXPECT_EQ(text(std::string(shoptest::kMsgs) + "/capictyFull/Title"), "Tank is full");
}

TEST_F(TileTest, EggTileWithoutAnEggPlacerKeepsItsSupply) {
  launchWith({{4, 1}});
  auto* tileUse = object(tile("Supply4")).get<gf::ObjUseDestory>();
  // With the direct target cleared and a component name that nothing carries, the tile finds no
  // one to place the egg. The supply must then stay unspent and no tank places may remain held.
  tileUse->careTarget = {};
  tileUse->careComponent = "NoEggPlacerHere";
  use("Supply4");
  EXPECT_EQ(held(4), 1);
  EXPECT_EQ(store().getInt(gf::key::eggtank), 0);
}

TEST_F(TileTest, ATileWhoseCountIsGoneRefusesAndGoesAway) {
  launchWith({{11, 1}});
  // The store changes while the tile still stands there, so the refusal depends on the count being
  // read again at the moment of use and not taken from the tile.
  store().setInt("supply11", 0);  // the last one was used another way
  use("Supply11");
  EXPECT_EQ(held(11), 0) << "never below 0";
  EXPECT_FALSE(care().IsInvoking("DeFungusInvoke")) << "no cleaning for nothing";
  run(gf::kTileSettleSeconds + 0.2);
  EXPECT_EQ(tileNames(), std::vector<std::string>{"Food"});
}

TEST_F(TileTest, DamagedNegativeCountsReadAsNone) {
  // A negative count gets no tile, and adding starts from none held: -4 becomes 1, not -3.
  launchWith({{3, -4}});
  EXPECT_EQ(tileNames(), std::vector<std::string>{"Food"});
  list().AddSupplies(3);
  EXPECT_EQ(held(3), 1);
  EXPECT_EQ(text(tile("Supply3Snell/Count")), "1");
}

TEST_F(TileTest, FoodTileFeedsAndDropsFoodWithoutCounting) {
  launchWith({{1, 1}});
  // Counts the food drops in the tank now. The checks compare with a number taken beforehand, so
  // drops already there do not disturb them.
  auto drops = [&] {
    int n = 0;
    for (eng::GameObject* c : object("Tank/BgForMovement").children()) n += c->name() == "FoodDrop" ? 1 : 0;
    return n;
  };
  const int before = drops();
  tap(tile("Food"));
  EXPECT_TRUE(care().IsInvoking("FeedInvoke"));
  EXPECT_EQ(drops(), before + 1);
  // The food tile rests after a use as well, though it has no count to run down.
  EXPECT_FALSE(usable("Food"));
  run(1.4);
  EXPECT_TRUE(usable("Food"));
  EXPECT_EQ(held(1), 1);
  // Food and Supply1 are two tiles that both feed: the first is free and left supply1 at 1, the
  // second spends from it.
  EXPECT_EQ(tileNames(), (std::vector<std::string>{"Food", "Supply1"}));
  use("Supply1");  // the bought food pack drops food as well, and counts
  EXPECT_EQ(drops(), before + 2);
  EXPECT_EQ(held(1), 0);
}

TEST_F(TileTest, TheInventoryTakesThePlaceOfTheTemporaryCareButtons) {
  launchWith({});
  eng::GameObject* careBar = eng::findByName(world(), gf::kCareBarName);
  // A scene without the care bar passes too; where the bar exists it must be hidden.
  if (careBar) {
    EXPECT_FALSE(careBar->activeSelf());
  }
}

}  // namespace
