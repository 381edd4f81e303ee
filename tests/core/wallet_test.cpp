// The wallet and the HUD counters: a new game's first and second start, counters that
// show what the store holds, spending, the life refill, the pending level reward and the
// punch of a counter.
#include <gtest/gtest.h>

#include <functional>

#include "core/wallet.h"
#include "progression/item_tutorials.h"
#include "tests/aquarium/supplies_fixture.h"
#include "ui/msgs_panel.h"
#include "ui/text_counter.h"

namespace {
using namespace caretest;
namespace key = gf::key;

// The tests share CareGameTest's game, store and clock, and in most of them the order is to open a
// save, write the store, launch, then run frames and compare the store with the label texts.
class WalletTest : public CareGameTest {
 protected:
  // Dereferences the current scene's counter unchecked, so call it only while a scene with the
  // counters is loaded; textCounter() gives null elsewhere, as the tutorial scene shows further
  // down.
  gf::TextCounter& counter() { return *gf::textCounter(world()); }
};

TEST_F(WalletTest, NewGameStartsWithItsFirstFishCoinsLivesAndLevel) {
  open(false);
  ASSERT_TRUE(game_->launch(gf::kFishScene));
  EXPECT_EQ(text(kCoinsText), "50");
  EXPECT_EQ(text(kGemsText), "0");
  EXPECT_EQ(text(kLivesText), "5");
  EXPECT_EQ(text(kLevelText), "1");
  EXPECT_TRUE(shown(kHeart));
  EXPECT_FALSE(shown(kRefill));
  // The labels above are right as soon as launch returns, but the first fish and the saved values
  // are read only after some frames have run.
  run(0.3);
  ASSERT_EQ(fishCount(), 1);
  EXPECT_EQ(fish(1).Type, 1);
  EXPECT_FALSE(fish(1).isBaby);
  // The key names are crossed: the coin balance lives under Gems and the gem balance under coins.
  // The 50 here is what the coin label showed above.
  EXPECT_EQ(store().getInt(key::Gems), 50);
  EXPECT_EQ(store().getInt(key::coins), 0);
  EXPECT_EQ(store().getInt(key::Lifes), 5);
  EXPECT_EQ(store().getInt(key::Lauched1), 1);
  EXPECT_EQ(store().getInt(key::levelShowNo), 1);
  EXPECT_EQ(text(kFishText), "1/5") << "the first fish is counted without anything asking for a refresh";
}

TEST_F(WalletTest, FirstFishSurvivesACrashBeforeTheFirstPauseAndTheSecondStartRepeatsNothing) {
  open(false);
  ASSERT_TRUE(game_->launch(gf::kFishScene));
  run(0.1);
  crash();  // no pause, no quit, no later flush
  wait(5 * kMinute);
  launch();
  ASSERT_EQ(fishCount(), 1) << "the first fish was saved with the set-up";
  EXPECT_EQ(fish(1).Type, 1);
  // 80 and 3 differ from the new-game values 50 and 5, so a set-up that ran a second time would
  // overwrite them and show.
  store().setInt(key::Gems, 80);
  store().setInt(key::Lifes, 3);
  restartAfter(kHour);
  EXPECT_EQ(fishCount(), 1) << "no second first fish";
  EXPECT_EQ(store().getInt(key::Gems), 80);
  EXPECT_EQ(store().getInt(key::Lifes), 3);
  EXPECT_EQ(text(kCoinsText), "80");
  EXPECT_EQ(text(kLivesText), "3");
  EXPECT_EQ(text(kFishText), "1/5");
}

TEST_F(WalletTest, ALevelWonBeforeTheFirstAquariumStartKeepsItsLevelNumber) {
  open(false);
  // Written before the first start. With nothing stored that start leaves 1 here, so a 3 that
  // survives shows that set-up does not overwrite an existing level number.
  store().setInt(key::levelShowNo, 3);
  ASSERT_TRUE(game_->launch(gf::kFishScene));
  EXPECT_EQ(store().getInt(key::levelShowNo), 3);
  EXPECT_EQ(text(kLevelText), "3");
}

TEST_F(WalletTest, CountersShowDamagedBalancesSafely) {
  open(true);
  store().setInt(key::Gems, -40);
  store().setInt(key::coins, 2147483647);
  store().setInt(key::Lifes, -3);
  store().setInt(key::bgvalue1, 99);  // outside the capacity table: the last tank's
  // Must exist before launch, because the messages about the bad balances are logged while the
  // game starts.
  eng::LogCapture log;
  launch();
  EXPECT_EQ(text(kCoinsText), "0") << "a negative balance reads as 0";
  EXPECT_TRUE(log.contains("the coin balance \"Gems\" holds -40; read as 0")) << log.text();
  EXPECT_TRUE(log.contains("the life balance \"Lifes\" holds -3; read as 0")) << log.text();
  EXPECT_EQ(text(kGemsText), "2.1B") << "the largest balance, shortened to fit its group";
  counter().RefreshFish();
  EXPECT_EQ(text(kLivesText), "");
  EXPECT_TRUE(shown(kRefill)) << "no life to play with";
  EXPECT_EQ(text(kFishText), "0/25");
  // The other end of the capacity table: 99 gave the last capacity, 25, and -1 gives 5, the
  // capacity a new game's tank has.
  store().setInt(key::bgvalue1, -1);
  counter().RefreshFish();
  EXPECT_EQ(text(kFishText), "0/5");
  EXPECT_FALSE(gf::trySpendCoins(world(), 1));
  // The stored -40 itself has become 0 by now, not only its display. A refused spend does not do
  // that, as the -5 for 1 case of the spending test shows.
  EXPECT_EQ(store().getInt(key::Gems), 0);
  store().setInt(key::coins, -7);  // set from outside while the game runs
  EXPECT_EQ(gf::gemBalance(store()), 0);
  // Adding to the raw value would give -7 + 5 = -2; the credit works from the balance as read, so
  // 0 + 5 = 5.
  gf::addGems(world(), 5);
  EXPECT_EQ(gf::gemBalance(store()), 5) << "a credit starts from 0, not from the negative value";
  // The coin balance is 0 here, so this credit lands exactly on the largest int, and the next 10
  // would overflow if the sum were not capped.
  gf::addCoins(world(), 2147483647);
  gf::addCoins(world(), 10);
  EXPECT_EQ(gf::coinBalance(store()), 2147483647) << "a credit at the limit stops there";
}

TEST_F(WalletTest, CoinAndGemCountersFollowTheBalancesWithoutARefresh) {
  launch();
  store().setInt(key::Gems, 77);  // a fish's coin credit asks for no refresh
  store().setInt(key::coins, 4);
  run(0.1);
  EXPECT_EQ(text(kCoinsText), "77");
  EXPECT_EQ(text(kGemsText), "4");
}

// The counters look at the balances only in frames the store changed in: a change after
// quiet frames, one made back and forth in a frame, one beside other keys, each shows.
TEST_F(WalletTest, CountersSeeEveryChangeAfterQuietFrames) {
  launch();
  // The steps build on each other: each starts from the store the previous one left, which is why
  // a row that touches only another key still expects 60 coins.
  const struct {
    const char* what;
    std::function<void(eng::Store&)> change;
    const char* coins;
    const char* gems;
  } steps[] = {
      {"nothing changes", [](eng::Store&) {}, "50", "0"},
      {"coins, after quiet frames", [](eng::Store& s) { s.setInt(key::Gems, 60); }, "60", "0"},
      {"another key only", [](eng::Store& s) { s.setInt("quiet", 1); }, "60", "0"},
      {"gems", [](eng::Store& s) { s.setInt(key::coins, 3); }, "60", "3"},
      {"coins and back in one frame",
       [](eng::Store& s) {
         // The frame ends with the 60 it began with, so the store has changed but the label must
         // not.
         s.setInt(key::Gems, 99);
         s.setInt(key::Gems, 60);
       },
       "60", "3"},
      {"both deleted", [](eng::Store& s) { s.deleteKey(key::Gems), s.deleteKey(key::coins); }, "0", "0"},
      {"coins again", [](eng::Store& s) { s.setInt(key::Gems, 12'345); }, "12345", "0"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    run(1.0);  // quiet frames first
    step.change(store());
    run(0.1);
    EXPECT_EQ(text(kCoinsText), step.coins);
    EXPECT_EQ(text(kGemsText), step.gems);
  }
}

TEST_F(WalletTest, SpendingTakesThePriceOnlyWhenTheBalanceCoversIt) {
  struct Case {
    int balance, price;
    bool spent;
    int after;
  };
  // Covers the exact price (50 for 50 leaves 0) and one short of it. A price of -1 is refused,
  // since 10 - (-1) would hand out a coin. A balance of -5 reads as 0, which covers a price of 0
  // and then stores 0, while a refused spend leaves the -5 as it was.
  const Case cases[] = {{50, 50, true, 0}, {49, 50, false, 49}, {120, 35, true, 85},
                        {10, -1, false, 10}, {-5, 0, true, 0}, {-5, 1, false, -5}, {0, 0, true, 0}};
  open(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " for " + std::to_string(c.price));
    store().setInt(key::Gems, c.balance);
    // Both keys get the same balance, so one expected value serves both spends, and a coin spend
    // that took from the wrong key would fail the first store check.
    store().setInt(key::coins, c.balance);
    EXPECT_EQ(gf::trySpendCoins(world(), c.price), c.spent);
    EXPECT_EQ(store().getInt(key::Gems), c.after) << "coins live under \"Gems\"";
    EXPECT_EQ(gf::trySpendGems(world(), c.price), c.spent);
    EXPECT_EQ(store().getInt(key::coins), c.after) << "gems live under \"coins\"";
  }
}

TEST_F(WalletTest, LivesRefillAnHourAfterRunningOutAcrossARestart) {
  open(true);
  store().setInt(key::Lifes, 0);
  launch();
  EXPECT_FALSE(shown(kHeart));
  ASSERT_TRUE(shown(kRefill));
  EXPECT_EQ(text(kRefillText), "1:00:00");
  // The clock is followed down from 60 minutes: 1 played leaves 59, 22 more leave 37, 32 with the
  // game closed leave 5, and the last 5 bring the lives back.
  run(kMinute, 0.5);
  EXPECT_EQ(text(kRefillText), "59:00");
  run(22 * kMinute, 1);
  EXPECT_EQ(text(kRefillText), "37:00");
  quit();
  wait(32 * kMinute);
  open(true);
  // Read between open and launch, so this is the clock the closed game left behind and not one the
  // new start has written.
  EXPECT_NE(store().getString(key::lifetimer), key::lifetimerNone) << "saved with the fish";
  launch();
  EXPECT_EQ(text(kRefillText), "5:00") << "minutes and seconds, as a clock";
  EXPECT_EQ(store().getInt(key::Lifes), 0);
  run(5 * kMinute, 1);
  EXPECT_EQ(store().getInt(key::Lifes), 5);
  EXPECT_EQ(supply().lifeTimer, key::lifetimerNone);
  EXPECT_TRUE(shown(kHeart));
  EXPECT_FALSE(shown(kRefill));
  EXPECT_EQ(text(kLivesText), "5");
}

TEST_F(WalletTest, LivesBoughtDuringTheRefillStopIt) {
  open(true);
  store().setInt(key::Lifes, 0);
  launch();
  run(20 * kMinute, 1);
  store().setInt(key::Lifes, 5);  // bought, as the lives panel does, then the refresh
  // The refresh is what notices that there are lives again and drops the running clock; the store
  // write alone is not what is tested here.
  gf::textCounter(world())->RefreshFish();
  EXPECT_EQ(supply().lifeTimer, key::lifetimerNone);
  store().setInt(key::Lifes, 2);  // two levels lost since
  // 20 minutes before the purchase and 50 after make 70, past the hour, so a clock that had only
  // been hidden would have refilled to 5 by now.
  run(50 * kMinute, 1);
  EXPECT_EQ(store().getInt(key::Lifes), 2) << "no refill of 5 later";
}

TEST_F(WalletTest, AnEmptyOrUnreadableRefillClockStartsAFreshRefill) {
  for (const char* stored : {"", "not a clock", "12:30"}) {
    SCOPED_TRACE(stored);
    open(true);
    store().setInt(key::Lifes, 0);
    store().setString(key::lifetimer, stored);
    launch();
    // A full hour, not an instant refill and not a clock that never ends; the run below then takes
    // it to its end.
    EXPECT_EQ(text(kRefillText), "1:00:00");
    run(60 * kMinute, 2);
    EXPECT_EQ(store().getInt(key::Lifes), 5);
    // Each stored text needs a save of its own, or the lives and clock left by the previous round
    // would decide the result.
    freshSave();
  }
}

TEST_F(WalletTest, PendingLevelRewardIsCreditedOnceWhenTheCountersWake) {
  open(true);
  gf::setPendingReward(world(), 30);
  launch();
  // The store gets the whole reward at once, 50 + 30 = 80; only the label takes time to get there.
  EXPECT_EQ(store().getInt(key::Gems), 80);
  // std::stoi stops at the first character that is not a digit, so this works only while the label
  // shows a plain number and not a shortened one such as 2.1B.
  const int counted = std::stoi(text(kCoinsText));
  EXPECT_GT(counted, 50) << "the reward counts up into the balance";
  EXPECT_LT(counted, 80);
  run(1.0);
  EXPECT_EQ(text(kCoinsText), "80");
  EXPECT_FALSE(store().hasKey(key::levelReward));
  // Loading the scene makes the counters wake a second time. Had the reward key stayed, the
  // balance would now be 110.
  eng::loadScene(world(), gf::kFishScene);  // back from another level: nothing pending
  run(0.3);
  EXPECT_EQ(store().getInt(key::Gems), 80);
  crash();  // the credit and its clearing were saved together
  launch();
  EXPECT_EQ(store().getInt(key::Gems), 80);
}

// The count-up's target moves when the balance changes under it (a fish's coins): the
// count ends on the new balance, and later changes after quiet frames still show.
TEST_F(WalletTest, ACountUpWhoseTargetChangesEndsOnTheNewBalance) {
  open(true);
  gf::setPendingReward(world(), 30);
  launch(0.2);
  ASSERT_LT(std::stoi(text(kCoinsText)), 80) << "still counting";
  store().setInt(key::Gems, 95);
  run(0.1);
  EXPECT_EQ(text(kCoinsText), "95");
  // Long enough for the first count to have ended, so a leftover one still heading for 80 would
  // have overwritten the 95.
  run(2.0);
  EXPECT_EQ(text(kCoinsText), "95");
  store().setInt(key::Gems, 96);
  run(0.1);
  EXPECT_EQ(text(kCoinsText), "96");
}

TEST_F(WalletTest, DamagedPendingRewardPaysNothingAndIsCleared) {
  struct Case {
    const char* what;
    std::function<void(eng::Store&)> write;
    int coins;
  };
  // The first three rows are not usable amounts and leave the 50 coins alone. The last is a valid
  // int and is paid, but 50 + 2147483600 is 3 above the largest int, so the balance stops at
  // 2147483647.
  const Case cases[] = {
      {"negative", [](eng::Store& s) { s.setInt(key::levelReward, -500); }, 50},
      {"text", [](eng::Store& s) { s.setString(key::levelReward, "lots"); }, 50},
      {"float", [](eng::Store& s) { s.setFloat(key::levelReward, 12.5f); }, 50},
      {"near the top", [](eng::Store& s) { s.setInt(key::levelReward, 2147483600); }, 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(true);
    store().setInt(key::Gems, 50);
    c.write(store());
    launch();
    EXPECT_EQ(store().getInt(key::Gems), c.coins) << "credited saturating, never wrapping";
    EXPECT_FALSE(store().hasKey(key::levelReward));
    freshSave();
  }
}

TEST_F(WalletTest, APunchStillRunningIsCompletedBeforeTheNext) {
  launch();
  eng::GameObject& coins = object(kCoinsText);
  counter().IndicateCoins();
  run(0.1);
  ASSERT_NE(coins.transform().localScale.x, 1.0f) << "punching";
  // Starts while the scale is still off 1. If that enlarged or shrunken scale were taken as the
  // resting size, the label would not come back to 1, 1, 1.
  counter().IndicateCoins();
  run(0.6);
  EXPECT_EQ(coins.transform().localScale, (eng::Vec3{1, 1, 1})) << "back to its size";
  // Three punches on three different labels with no frame between them; they run side by side, and
  // each has to end at its own normal size.
  counter().IndicateFishNumber();
  counter().IndicateLife();
  counter().IndicateGems();
  run(0.6);
  for (const char* path : {kFishText, kLivesText, kGemsText})
    EXPECT_EQ(object(path).transform().localScale, (eng::Vec3{1, 1, 1})) << path;
}

TEST_F(WalletTest, InstancesAreClearedWhenTheirSceneGoes) {
  launch();
  // Checked first so that the nulls below mean the instances were cleared, not that they never
  // existed.
  ASSERT_TRUE(gf::textCounter(world()));
  ASSERT_TRUE(gf::msgsPanel(world()));
  ASSERT_TRUE(gf::itemTutorials(world()));
  eng::loadScene(world(), gf::kTutorialScene);
  run(0.1);
  EXPECT_EQ(gf::textCounter(world()), nullptr);
  EXPECT_EQ(gf::msgsPanel(world()), nullptr);
  EXPECT_EQ(gf::itemTutorials(world()), nullptr);
  EXPECT_FALSE(gf::showMessage(world(), "noCoins")) << "callers skip a missing panel";
}

TEST_F(WalletTest, TheLevelCompleteScreenShowsTheLevelJustWon) {
  open(true);
  store().setInt(key::levelShowNo, 8);
  // Both objects read the same stored 8. The one named levelCom shows the level before it, 8 - 1 =
  // 7, and any other name shows the number as stored.
  for (const char* name : {"levelCom", "Counters"}) {
    // The counter's fields are filled in after the part is added but before the batch ends, and
    // the label is checked right after endBatch with no frame run. Without the batch the part
    // could start before it knows its label.
    eng::beginBatch(world());
    eng::GameObject* o = eng::create(world(), name);
    eng::GameObject* label = eng::create(world(), "Level", o);
    label->add<eng::Text>();
    auto* c = o->add<gf::TextCounter>();
    c->gameScene = true;
    c->levelNoTxt = label->ref();
    eng::endBatch(world());
    EXPECT_EQ(label->get<eng::Text>()->text, std::string(name) == "levelCom" ? "level 7" : "level 8");
  }
}

}  // namespace
