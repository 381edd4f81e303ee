// What a won level pays: the coins by stars and level counter, the third star's gem, and
// the pending reward credited once by the aquarium whichever way the win screen ends.
#include "tests/shooter/flow_fixture.h"

#include <climits>
#include <utility>

#include "core/keys.h"
#include "core/wallet.h"
#include "engine/ui.h"
#include "shooter/star_and_coins.h"
#include "shooter/win_celebration.h"
#include "ui/rolling_figure.h"

namespace {

using bub::GameState;
using flowtest::ShooterFlow;

TEST(StarReward, PaysByStarsAndLevelCounter) {
  struct Case {
    int stars, counter, coins;
  };
  // The counter is the one the win has already raised.
  const Case cases[] = {
      {1, 10, 20},  {2, 10, 110}, {3, 10, 110}, {1, 9, 10},   {2, 9, 55},
      {1, 25, 30},  {2, 25, 165}, {3, 25, 165}, {0, 25, 0},   {0, 0, 0},
      {1, 0, 10},   {1, -40, 10},  // a damaged counter pays as level 0
      {5, 25, 165},                 // more than three stars pays as three
      {2, INT_MAX, INT_MAX},        // saturates rather than wraps
  };
  for (const Case& c : cases)
    EXPECT_EQ(gf::starRewardCoins(c.stars, c.counter), c.coins) << c.stars << " stars at counter " << c.counter;
}

class LevelReward : public ShooterFlow {
 protected:
  // A new player wins level 1 and waits on the win screen until the reward settled.
  void winToTheMenu() {
    newPlayer();
    run("launch game");
    enterPlay();
    playToWin();
    ASSERT_TRUE(runUntil(GameState::WinMenu, 30));
    run("run 6s");  // the entrance shows the reward at 2 s; the figure rolls 30 draws, a frame each at least
    stars_ = level().stars();
    reward_ = gf::starRewardCoins(stars_, 2);
  }
  int stars_ = 0, reward_ = 0;
};

TEST_F(LevelReward, WinScreenShowsTheRewardAndTheGemIsPaidAtOnce) {
  winToTheMenu();
  ASSERT_GE(stars_, 1);
  EXPECT_EQ(gf::pendingReward(store()), reward_);
  EXPECT_EQ(store().getInt(gf::key::Gems), 60) << "coins are paid in the aquarium, not here";
  EXPECT_EQ(store().getInt(gf::key::coins), stars_ == 3 ? 1 : 0) << "the third star's gem, at once";
  EXPECT_EQ(shown("Canvas/WinMenu/Gem"), stars_ == 3);
  const auto* figure = eng::find(world(), "Canvas/WinMenu/Reward/Coins");
  ASSERT_TRUE(figure->get<gf::textcounterCoins>()->settled());
  EXPECT_EQ(figure->get<eng::Text>()->text, std::to_string(reward_));
  // The entrance has ended: the panel out of its bubble and every star in its place.
  const auto* show = eng::find(world(), "Canvas/WinMenu")->get<gf::WinCelebration>();
  EXPECT_TRUE(show->done());
  EXPECT_EQ(eng::find(world(), "Canvas/WinMenu/Panel")->transform().localScale, (eng::Vec3{1, 1, 1}));
  EXPECT_FALSE(shown("Canvas/WinMenu/Bubble"));
  for (int i = 1; i <= 3; ++i) {
    const eng::Vec3 at = eng::find(world(), "Canvas/WinMenu/Stars/Star" + std::to_string(i))->transform().position();
    const eng::Vec3 slot = eng::find(world(), "Canvas/WinMenu/StarSlots/Slot" + std::to_string(i))->transform().position();
    EXPECT_NEAR(at.x, slot.x, 0.5f) << "star " << i;
    EXPECT_NEAR(at.y, slot.y, 0.5f) << "star " << i;
  }
  EXPECT_TRUE(shown("Canvas/WinMenu/TapToGoOn"));
}

TEST_F(LevelReward, RewardIsCreditedOnceWhicheverWayTheWinScreenEnds) {
  for (const char* ending : {"continue", "quit", "crash"}) {
    SCOPED_TRACE(ending);
    winToTheMenu();
    const int gems = store().getInt(gf::key::coins);
    if (std::string(ending) == "continue") {
      run("tap Canvas/WinMenu/NextBtn");
      run("run 2.5s");
      ASSERT_EQ(eng::activeSceneName(world()), "fishscene");
    } else {
      run(ending);
      run("launch");
      run("run 5s");
    }
    EXPECT_EQ(store().getInt(gf::key::Gems), 60 + reward_);
    EXPECT_EQ(store().getInt(gf::key::coins), gems) << "the gem is not paid again";
    // A second entry into the aquarium, and a crash after it, pay nothing more.
    run("crash");
    run("launch fishscene");
    run("run 1s");
    EXPECT_EQ(store().getInt(gf::key::Gems), 60 + reward_);
    run("quit");
    run("delete Gems");
    run("delete coins");
    run("delete levelShowNo");
    run("delete OpenLevel");
    run("delete Level.001.StarsCount");
    run("delete Score1");
  }
}

TEST_F(LevelReward, CrashBeforeTheWinMenuKeepsTheCoinsOfTheStarsReached) {
  newPlayer();
  run("launch game");
  enterPlay();
  playToWin();
  ASSERT_EQ(state(), GameState::WinProccess);
  const int stars = level().stars();
  run("run 0.5s");  // the bonus shots have not begun
  run("crash");
  run("expect levelShowNo 2");
  run("expect levelReward " + std::to_string(gf::starRewardCoins(stars, 2)));
  run("launch fishscene");
  run("run 1s");
  EXPECT_EQ(store().getInt(gf::key::Gems), 60 + gf::starRewardCoins(stars, 2));
}

TEST_F(LevelReward, ALaterWinReplacesARewardNotYetCredited) {
  run("set levelReward int 999");
  winToTheMenu();
  EXPECT_EQ(gf::pendingReward(store()), reward_);
  run("quit");
  run("launch fishscene");
  run("run 1s");
  EXPECT_EQ(store().getInt(gf::key::Gems), 60 + reward_);
}

TEST_F(LevelReward, TargetPanelOffersTheFirstStarsCoinsAtTheCounterBeforeTheWin) {
  for (const auto& [counter, offer] : {std::pair{1, "Get 10 Coins"}, std::pair{9, "Get 10 Coins"},
                                       std::pair{25, "Get 30 Coins"}, std::pair{-3, "Get 10 Coins"}}) {
    SCOPED_TRACE(counter);
    newPlayer();
    run("set levelShowNo int " + std::to_string(counter));
    run("launch game");
    run("run 0.2s");
    run("tap Canvas/PlayMenu/PlayBtn");
    run("run 0.2s");
    ASSERT_TRUE(shown("Canvas/TargetPanel"));
    EXPECT_EQ(eng::find(world(), "Canvas/TargetPanel/Coins")->get<eng::Text>()->text, offer);
    run("quit");
  }
}

// The round trip a tester scripts: a new game opens the aquarium, PLAY, the level played
// through by the bot's shots, the win menu, and back in the aquarium with the reward
// in the balance and the new level number on the counter.
TEST_F(LevelReward, NewGameWinsLevelOneThroughTheRunnerAndComesBackPaid) {
  run("set tt int 1");  // past the walk-through, which a new player meets first
  run("launch");
  run("run 6s");
  ASSERT_EQ(eng::activeSceneName(world()), "fishscene");
  run("expect Gems 50");
  run("tap Canvas/HUD/PlayButton");
  run("run 2.5s");
  ASSERT_EQ(eng::activeSceneName(world()), "game");
  enterPlay();
  for (int shot = 0; shot < 60 && state() != GameState::WinProccess; ++shot) {
    run("call boxCatapult AutoShot");
    for (int i = 0; i < 40 && state() == GameState::BlockedGame; ++i) run("run 0.1s");
  }
  ASSERT_TRUE(runUntil(GameState::WinBanner, 30));
  const int reward = gf::starRewardCoins(level().stars(), 2);
  run("tap Canvas/WinMenu/NextBtn");
  run("run 2.5s");
  ASSERT_EQ(eng::activeSceneName(world()), "fishscene");
  run("expect Gems " + std::to_string(50 + reward));
  run("expect levelShowNo 2");
  run("expect Lifes 5");
  run("expect levelReward <missing>");
  EXPECT_EQ(eng::find(world(), "Canvas/HUD/TopBar/Level/Text")->get<eng::Text>()->text, "2");
}

TEST_F(LevelReward, LostLevelPaysNothing) {
  newPlayer();
  run("launch game");
  enterPlay();
  run("call Canvas PauseGame");
  run("tap Canvas/PauseMenu/QuitBtn");
  run("tap Canvas/FailedMenu/CloseBtn");
  run("run 2s");
  ASSERT_EQ(eng::activeSceneName(world()), "fishscene");
  EXPECT_EQ(store().getInt(gf::key::Gems), 60);
  EXPECT_FALSE(store().hasKey(gf::key::levelReward));
}

}  // namespace
