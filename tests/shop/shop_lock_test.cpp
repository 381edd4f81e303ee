// Level locks: a lock cover takes the finger exactly while its item is locked, and lets
// it through to the item once the level is reached (through the hit test, as a finger).
#include <gtest/gtest.h>

#include "shop/buy_object_shop.h"
#include "shop_fixture.h"
#include "ui/toast.h"

namespace {

using shoptest::ShopGameTest;

// Item numbers run on across the two fish pages: Common holds Item1 to Item24 and Rare holds
// Item25 to Item36.
const std::string kCommon = "Canvas/Panels/Shop/Pages/Fish/Common";
const std::string kRare = "Canvas/Panels/Shop/Pages/Fish/Rare";
const std::string kRareTab = "Canvas/Panels/Shop/Pages/Fish/SubTabs/Rare";

class LockTest : public ShopGameTest {
 protected:
  // Common and Rare share one catalogue, so for fish this is a number from 1 to 36. The tests
  // compare it before and after a touch to learn whether the item itself took the finger.
  int previewed(const char* catalogue) { return object(catalogue).get<gf::buyObjectShop>()->value; }
};

TEST_F(LockTest, ItemCoverTakesTheTapOnlyWhileLocked) {
  launch(2);  // fish 1 to 3 open at levels 1, 1 and 2; fish 4 at 3
  openShop();
  ASSERT_EQ(previewed(shoptest::kFishCatalogue), 1) << "the page previews its first item";
  EXPECT_TRUE(shown(kCommon + "/Item4/Lock/Cover"));
  EXPECT_EQ(text(kCommon + "/Item4/Lock/Cover/Label"), "Level 3");
  EXPECT_FALSE(shown(kCommon + "/Item3/Lock/Cover"));
  // The shade stays over an unlocked item, nearly transparent, so the touch on Item3 below also
  // proves that it lets the finger through.
  EXPECT_FLOAT_EQ(object(kCommon + "/Item3/Lock/Shade").get<eng::Image>()->color.a, 0.01f);

  // `touch` returns true when anything takes the finger, the cover included. Only the unchanged
  // preview and the toast tell a locked item from an open one.
  EXPECT_TRUE(touch(kCommon + "/Item4"));
  EXPECT_EQ(previewed(shoptest::kFishCatalogue), 1) << "the cover took the tap";
  EXPECT_EQ(eng::context<gf::ToastLog>(world()).last(), "Reach level 3 to unlock this") << "and says what opens it";
  EXPECT_TRUE(touch(kCommon + "/Item3"));
  EXPECT_EQ(previewed(shoptest::kFishCatalogue), 3) << "an unlocked item takes it, shade and all";

  // At level 3 the next opening of the shop uncovers fish 4.
  tap("Canvas/Panels/Shop/Close");
  // The level is written while the shop is closed, because the covers are expected to follow it at
  // the next opening.
  store().setInt(gf::key::levelShowNo, 3);
  openShop();
  EXPECT_FALSE(shown(kCommon + "/Item4/Lock/Cover"));
  EXPECT_TRUE(touch(kCommon + "/Item4"));
  EXPECT_EQ(previewed(shoptest::kFishCatalogue), 4);
}

TEST_F(LockTest, RareTabAndPageStayShutBelowLevel15) {
  // One level below the threshold of 15, so an off-by-one in the comparison would open the tab
  // here.
  launch(14);
  openShop();
  EXPECT_TRUE(touch(kRareTab));
  EXPECT_FALSE(shown(kRare)) << "the rare tab's lock took the tap";
  EXPECT_EQ(eng::context<gf::ToastLog>(world()).last(), "Reach level 15 to unlock this") << "and says what opens it";
  EXPECT_FLOAT_EQ(object(kRareTab + "/RareLock").get<eng::Image>()->color.a, 1.0f);
  EXPECT_TRUE(shown(kRareTab + "/RareLock/Label"));
  EXPECT_EQ(text(kRareTab + "/RareLock/Label"), "Rare: level 15") << "the locked tab still names its page";
  // Shown another way (a script), the page is still covered.
  object(kRare).setActive(true);
  EXPECT_TRUE(shown(kRare + "/PageLock/Cover"));
  EXPECT_EQ(text(kRare + "/PageLock/Cover/Label"), "Level 15");
  EXPECT_TRUE(touch(kRare + "/Item25"));
  EXPECT_EQ(previewed(shoptest::kFishCatalogue), 25) << "the page previews its first item when shown";
  // Item25 is previewed anyway when the page is shown, so touching it cannot prove that the cover
  // works. A touch that got through to Item30 would change the preview from 25 to 30.
  EXPECT_TRUE(touch(kRare + "/Item30"));
  EXPECT_EQ(previewed(shoptest::kFishCatalogue), 25) << "the page cover took the tap";
  EXPECT_EQ(eng::context<gf::ToastLog>(world()).last(), "Reach level 15 to unlock this");
}

TEST_F(LockTest, RareTabOpensAtLevel15) {
  launch(15);
  openShop();
  EXPECT_FLOAT_EQ(object(kRareTab + "/RareLock").get<eng::Image>()->color.a, 0.01f);
  // The lock image remains over the open tab, so it must stop being a raycast target or it would
  // take the finger meant for the tab.
  EXPECT_FALSE(object(kRareTab + "/RareLock").get<eng::Image>()->raycastTarget);
  EXPECT_FALSE(shown(kRareTab + "/RareLock/Icon")) << "no lock drawn over an open tab";
  EXPECT_TRUE(touch(kRareTab));
  EXPECT_TRUE(shown(kRare));
  EXPECT_FALSE(shown(kCommon));
  EXPECT_FALSE(shown(kRare + "/PageLock/Cover"));
  EXPECT_EQ(previewed(shoptest::kFishCatalogue), 25);
  EXPECT_TRUE(touch(kRare + "/Item25"));
  // The page lock and the item locks are separate: level 15 uncovers the page while fish 26 keeps
  // its own cover.
  EXPECT_TRUE(shown(kRare + "/Item26/Lock/Cover")) << "fish 26 opens at 18";
}

TEST_F(LockTest, RareEggLockTakesTheBuyButtonsPlaceBelowLevel15) {
  for (int level : {14, 15}) {
    // The save gets 0 coins and 50 gems, so a purchase shows as a drop in gems: 50 - 10 = 40 at
    // level 15.
    launch(level, 0, 50);
    openShop();
    tap("Canvas/Panels/Shop/Tabs/SupplyTab");
    ASSERT_TRUE(shown(shoptest::kSupplyCatalogue));
    EXPECT_TRUE(touch("Canvas/Panels/Shop/Pages/Supplies/Items/Item6"));
    EXPECT_EQ(previewed(shoptest::kSupplyCatalogue), 6);
    EXPECT_EQ(shown(std::string(shoptest::kSupplyCatalogue) + "/Locked"), level == 14) << level;
    EXPECT_EQ(shown(std::string(shoptest::kSupplyCatalogue) + "/Buy"), level != 14)
        << level << ": a lock and a BUY never show together";
    // The finger goes to the button's position even when the button is hidden. At level 14 the
    // touch is still taken, but no egg may be bought and no gems spent.
    EXPECT_TRUE(touch(std::string(shoptest::kSupplyCatalogue) + "/Buy"));
    EXPECT_EQ(store().getInt("supply6"), level == 14 ? 0 : 1) << level;
    EXPECT_EQ(gems(), level == 14 ? 50 : 40) << level;
    closeMessages();
    EXPECT_TRUE(touch("Canvas/Panels/Shop/Pages/Supplies/Items/Item5"));
    EXPECT_TRUE(shown(std::string(shoptest::kSupplyCatalogue) + "/Buy")) << level << ": an open item shows its BUY";
    EXPECT_FALSE(shown(std::string(shoptest::kSupplyCatalogue) + "/Locked")) << level;
    crash();
    // `open` writes the level and balances only into a save that has not run before. Without
    // removing the directory, the second pass would keep level 14 and never test 15.
    std::filesystem::remove_all(dir_);
  }
}

}  // namespace

namespace {

// With everything open, a finger on any item of any page previews that item: nothing of
// the panel lies over the grids.
TEST_F(LockTest, EveryItemTakesAFingerOnceOpen) {
  struct Page {
    const char* tab;     // top tab to press (empty: already shown)
    const char* subTab;  // sub tab to press (empty: none)
    // `grid` is relative to the shop panel while `catalogue` is a full path. `first` and `last`
    // are both included.
    const char* grid;
    const char* catalogue;
    int first, last;
  };
  // The rows share one open shop and depend on their order: the Rare row relies on the Fish page
  // already being up, and the Plants row on the tab pressed by the row before it.
  const Page pages[] = {
      {"", "", "Pages/Fish/Common", shoptest::kFishCatalogue, 1, 24},
      {"", "Pages/Fish/SubTabs/Rare", "Pages/Fish/Rare", shoptest::kFishCatalogue, 25, 36},
      {"Tabs/DecoTab", "", "Pages/Decorations/Decorations", shoptest::kDecoCatalogue, 1, 24},
      {"", "Pages/Decorations/SubTabs/Plants", "Pages/Decorations/Plants", shoptest::kDecoCatalogue, 25, 36},
      {"Tabs/SupplyTab", "", "Pages/Supplies/Items", shoptest::kSupplyCatalogue, 1, 12},
  };
  launch(95);
  openShop();
  const std::string shop = std::string(shoptest::kShop) + "/";
  for (const Page& p : pages) {
    if (*p.tab) {
      EXPECT_TRUE(touch(shop + p.tab)) << p.tab;
    }
    if (*p.subTab) {
      EXPECT_TRUE(touch(shop + p.subTab)) << p.subTab;
    }
    ASSERT_TRUE(shown(shop + p.grid)) << p.grid;
    // Runs backwards because a page previews its first item when shown. Counting up, the check on
    // that item would pass even if its touch did nothing.
    for (int n = p.last; n >= p.first; --n) {
      EXPECT_TRUE(touch(shop + p.grid + "/Item" + std::to_string(n)));
      EXPECT_EQ(previewed(p.catalogue), n) << p.grid << " item " << n;
    }
    EXPECT_TRUE(touch(std::string(p.catalogue) + "/Buy")) << "the buy button takes a finger too";
    // A message raised by the buy button could lie over the shop and take the touches meant for
    // the next page.
    closeMessages();
  }
}

}  // namespace
