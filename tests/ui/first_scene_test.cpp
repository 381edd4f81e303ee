// The scene after the splash and a new game's starting balances: the walk-through only
// for a player who has neither finished it nor a tank set up (a save from before the
// walk-through goes on to its tank), and balances given once, never over stored ones.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/keys.h"
#include "core/wallet.h"
#include "engine/store.h"
#include "ui/scene_switch.h"

namespace {
namespace key = gf::key;

TEST(FirstScene, TheWalkThroughIsForANewPlayerOnly) {
  struct Case {
    int tt, launched;
    const char* scene;
  };
  for (const Case c : {Case{0, 0, gf::kTutorialScene}, Case{1, 0, gf::kFishScene}, Case{0, 1, gf::kFishScene},
                       Case{1, 1, gf::kFishScene}}) {
    SCOPED_TRACE(std::to_string(c.tt) + " " + std::to_string(c.launched));
    auto store = eng::Store::inMemory();
    store->setInt(key::tt, c.tt);
    store->setInt(key::Lauched1, c.launched);
    EXPECT_STREQ(gf::firstScene(*store), c.scene);
  }
}

TEST(NewGameBalances, AreGivenWhereNothingIsStoredAndOnlyToANewGame) {
  auto store = eng::Store::inMemory();
  store->setInt(key::Lifes, 4);  // a first level already lost
  EXPECT_TRUE(gf::seedNewGame(*store));
  EXPECT_EQ(store->getInt(key::Gems), gf::kStartCoins);
  EXPECT_EQ(store->getInt(key::Lifes), 4);
  EXPECT_EQ(store->getInt(key::levelShowNo), 1);
  store->setInt(key::Lauched1, 1);
  store->deleteKey(key::Gems);
  EXPECT_FALSE(gf::seedNewGame(*store));
  EXPECT_FALSE(store->hasKey(key::Gems)) << "a set-up game is never given them again";
}

}  // namespace
