// The unlock scan: counters at the level thresholds of the shipped tables, each unlock
// announced once, the supplies mark above level 44, and everything above level 94.
#include <gtest/gtest.h>

#include "shop/fish_unlock.h"
#include "shop_fixture.h"

namespace {

using shoptest::ShopGameTest;

TEST(UnlockTable, CountsEntriesUpToTheFirstAboveTheLevel) {
  struct Case {
    std::vector<int> levels;
    int level, examined, reached;
  };
  const Case cases[] = {
      {{1, 1, 3, 5}, 4, 4, 3},   // stops at the fourth entry
      {{1, 1, 3, 5}, 5, 4, 5},   // none above: the table's length
      {{1, 1, 3, 5}, 1, 3, 1},
      {{1, 1, 3, 5}, 0, 1, 0},   // the first entry already above: nothing reached
      {{15, 18}, 14, 1, 0},
      {{}, 10, 0, 0},
  };
  for (const Case& c : cases) {
    const gf::TableScan s = gf::scanUnlockTable(c.levels, c.level);
    EXPECT_EQ(s.examined, c.examined) << "level " << c.level;
    EXPECT_EQ(s.reached, c.reached) << "level " << c.level;
  }
}

class UnlockScanTest : public ShopGameTest {
 protected:
  gf::FishUnlockState& counters() { return gf::fishUnlockState(world()); }
  bool badge(const std::string& path) { return object(std::string(shoptest::kShop) + "/" + path).activeSelf(); }
  // Back from the shooter levels at `level`: the aquarium starts again.
  void returnAt(int level) {
    store().setInt(gf::key::levelShowNo, level);
    eng::loadScene(world(), gf::kFishScene);
    run(0.3);
  }
};

TEST_F(UnlockScanTest, CountersAtTheLevelThresholds) {
  struct Case {
    int level, fish, fishrare;
  };
  // levelsFish 1,1,2,3,4,5,6,8,10,12,14,16,...,64 and levelsRare 15,18,22,...,70,80.
  const Case cases[] = {{1, 3, 1}, {14, 12, 1}, {15, 12, 2}, {64, 24, 11}, {80, 24, 12}, {94, 24, 12}, {95, 24, 12}};
  launch(1);
  for (const Case& c : cases) {
    returnAt(c.level);
    EXPECT_EQ(counters().fish, c.fish) << "level " << c.level;
    EXPECT_EQ(counters().fishrare, c.fishrare) << "level " << c.level;
  }
}

TEST_F(UnlockScanTest, EverythingCountsAsUnlockedAbove94WhateverTheTables) {
  launch(95);
  auto* scan = object("Canvas/HUD/ShopUnlock").get<gf::FishUnlock>();
  scan->levelsFish = {1, 200};
  scan->levelsRare = {300};
  scan->Scan();
  EXPECT_EQ(counters().fish, 24);
  EXPECT_EQ(counters().fishrare, 12);
}

TEST_F(UnlockScanTest, EachUnlockIsAnnouncedOnce) {
  launch(1);
  EXPECT_EQ(store().getInt(gf::key::cfish), 1);
  EXPECT_TRUE(shown(shoptest::kBlink));
  EXPECT_TRUE(badge("Tabs/FishTab/New"));
  EXPECT_TRUE(badge("Pages/Fish/SubTabs/Common/New"));
  EXPECT_FALSE(badge("Pages/Fish/SubTabs/Rare/New")) << "no rare fish at level 1";
  EXPECT_EQ(store().getInt(gf::key::rfish), 0);

  returnAt(1);  // nothing new: nothing announced again
  EXPECT_FALSE(shown(shoptest::kBlink));
  EXPECT_FALSE(badge("Tabs/FishTab/New"));
  EXPECT_FALSE(badge("Tabs/DecoTab/New"));

  returnAt(2);  // fish and decorations open at 2, plants not before 3
  EXPECT_TRUE(shown(shoptest::kBlink));
  EXPECT_TRUE(badge("Pages/Fish/SubTabs/Common/New"));
  EXPECT_TRUE(badge("Pages/Decorations/SubTabs/Decorations/New"));
  EXPECT_FALSE(badge("Pages/Decorations/SubTabs/Plants/New"));
  EXPECT_EQ(store().getInt(gf::key::levelDeco), 2);
  EXPECT_EQ(store().getInt(gf::key::levelplant), 1);

  returnAt(10);
  returnAt(11);  // a level rise that opens nothing new
  EXPECT_FALSE(shown(shoptest::kBlink));
  for (const char* b : {"Tabs/FishTab/New", "Tabs/DecoTab/New", "Tabs/SupplyTab/New"}) EXPECT_FALSE(badge(b)) << b;

  returnAt(15);
  EXPECT_TRUE(badge("Pages/Fish/SubTabs/Rare/New"));
  EXPECT_EQ(store().getInt(gf::key::rfish), 15);

  // The marks are on the save: a new process does not announce them again.
  quit();
  launch();
  EXPECT_FALSE(shown(shoptest::kBlink));
  EXPECT_EQ(store().getInt(gf::key::cfish), 14);
}

TEST_F(UnlockScanTest, SuppliesMarkOnlyAbove44) {
  launch(44);
  EXPECT_EQ(store().getInt(gf::key::levelsup), 0);
  EXPECT_FALSE(badge("Tabs/SupplyTab/New"));
  returnAt(45);
  EXPECT_EQ(store().getInt(gf::key::levelsup), 45);
  EXPECT_TRUE(badge("Tabs/SupplyTab/New"));
  returnAt(46);
  EXPECT_FALSE(badge("Tabs/SupplyTab/New"));
}

TEST_F(UnlockScanTest, ReturningWithoutALevelChangeKeepsTheCounters) {
  launch(20);
  const int fish = counters().fish, rare = counters().fishrare;
  returnAt(20);
  returnAt(20);
  EXPECT_EQ(counters().fish, fish);
  EXPECT_EQ(counters().fishrare, rare);
}

TEST_F(UnlockScanTest, ScanRunsBeforeAnyStartOfTheScene) {
  // The waiting eggs are laid out (and may hatch at once) at their start: the counters
  // must be fresh by then, so the scan belongs to the scene's wake.
  open(30);
  ASSERT_TRUE(game_->launch(gf::kFishScene));
  EXPECT_EQ(counters().scans, 1) << "scanned while the scene was built, before the first frame";
  EXPECT_EQ(counters().fish, 18);
}

}  // namespace
