// A new player's first run through the runner: the splash, the staged walk-through step
// by step to "tt" = 1 and the first level, then the aquarium's first-launch set-up with
// the level's outcome (won or lost) kept.
#include "tests/shooter/flow_fixture.h"

#include "core/keys.h"
#include "engine/ui.h"
#include "progression/tutorial_manager.h"
#include "shooter/star_and_coins.h"

namespace {

using bub::GameState;
using flowtest::ShooterFlow;

class FirstRun : public ShooterFlow {
 protected:
  gf::TutorialManager& guide() {
    return *eng::find(world(), "TutorialManager")->get<gf::TutorialManager>();
  }
  // The walk-through as a player takes it, each control pressed once it is offered.
  void walkThrough() {
    run("launch");
    run("run 2.2s");
    ASSERT_EQ(eng::activeSceneName(world()), "Tutorail") << "a new player meets the walk-through first";
    EXPECT_FALSE(shown("Canvas/indicator"));
    run("run 9.5s");
    EXPECT_TRUE(shown("Canvas/indicator")) << "after the welcome the pointer shows the shop";
    EXPECT_TRUE(shown("Canvas/turtleOut"));
    run("tap Canvas/StoreBtn");
    run("run 1.3s");
    ASSERT_TRUE(shown("Canvas/ShopOpen/indicator1"));
    EXPECT_FALSE(shown("Canvas/ShopOpen/FishPage"));
    run("tap Canvas/ShopOpen/FishTab");
    run("tap Canvas/ShopOpen/FishPage/SelectBtn");  // not offered yet: nothing happens
    EXPECT_EQ(guide().step(), 3);
    run("tap Canvas/ShopOpen/FishPage/GoldfishTile");
    run("tap Canvas/ShopOpen/FishPage/SelectBtn");
    EXPECT_EQ(eng::find(world(), "Canvas/ShopOpen/FishPage/Price")->get<eng::Text>()->text, "50");
    EXPECT_EQ(eng::find(world(), "Canvas/TopBar/Fish/Text")->get<eng::Text>()->text, "0/5");
    run("tap Canvas/ShopOpen/FishPage/BuyBtn");
    EXPECT_FALSE(shown("Canvas/ShopOpen"));
    EXPECT_TRUE(shown("Tank/BgForMovement/fish"));
    EXPECT_EQ(eng::find(world(), "Canvas/TopBar/Fish/Text")->get<eng::Text>()->text, "1/5")
        << "the counter counts the fish that now swims";
    run("run 7.4s");
    EXPECT_TRUE(shown("Canvas/fishInd")) << "the pointer shows the fish";
    // One guide at a time waits at the edge: each one swims off when the next arrives.
    EXPECT_FALSE(shown("Canvas/turtleOut"));
    EXPECT_TRUE(shown("Canvas/tapMsg"));
    run("run 0.5s");
    EXPECT_NEAR(eng::find(world(), "Tank/BgForMovement")->transform().localPosition().x,
                -eng::find(world(), "Tank/BgForMovement/fish")->transform().localPosition().x, 1.0f)
        << "the tank has brought the fish, stopped, to the middle";
    run("tap Tank/BgForMovement/fish");
    EXPECT_TRUE(shown("Canvas/statusPanel"));
    EXPECT_TRUE(shown("Tank/BgForMovement/fish2"));
    run("run 7.7s");
    EXPECT_FALSE(shown("Canvas/tapMsg"));
    EXPECT_TRUE(shown("Canvas/fedMsg/Turtle"));
    run("tap Canvas/myBtn");
    run("run 0.2s");
    ASSERT_TRUE(shown("Canvas/statusPanel/fedBottle")) << "the supplies open on the food";
    run("tap Canvas/statusPanel/fedBottle/FeedBtn");
    run("run 4.1s");
    EXPECT_EQ(eng::find(world(), "Canvas/statusPanel/FeedBarHolder/FeedBar")->get<eng::Image>()->fillAmount(), 1.0f);
    EXPECT_TRUE(shown("Canvas/turtleCoins")) << "the turtle brings the coins the fish earns";
    run("run 0.7s");
    EXPECT_FALSE(shown("Canvas/fedMsg/Turtle"));
    run("run 7.3s");
    EXPECT_TRUE(shown("Canvas/indCoins"));
    run("tap Canvas/playShooterBtn");
    run("expect tt <missing>");
    run("run 1.9s");
    EXPECT_EQ(eng::activeSceneName(world()), "Tutorail");
    run("run 0.2s");
    ASSERT_EQ(eng::activeSceneName(world()), "game");
    // Nothing of the walk-through was bought or saved; the new game has its balances.
    run("expect tt 1");
    run("expect Lauched1 <missing>");
    run("expect FishNumber <missing>");
    run("expect Gems 50");
    run("expect Lifes 5");
  }
};

TEST_F(FirstRun, LeavingTheWalkThroughEarlyStartsItAgain) {
  run("launch");
  run("run 15s");
  run("tap Canvas/StoreBtn");
  run("quit");
  run("launch");
  run("run 2.2s");
  EXPECT_EQ(eng::activeSceneName(world()), "Tutorail");
  EXPECT_EQ(guide().step(), 1);
}

TEST_F(FirstRun, TheFirstLevelWonOrLostIsKeptByTheAquariumsFirstLaunch) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    walkThrough();
    enterPlay();
    int stars = 0;
    if (win) {
      playToWin();
      ASSERT_TRUE(runUntil(GameState::WinBanner, 40));
      stars = level().stars();
      run("tap Canvas/WinMenu/NextBtn");
    } else {
      run("call Canvas PauseGame");
      run("tap Canvas/PauseMenu/QuitBtn");
      run("tap Canvas/FailedMenu/CloseBtn");
    }
    run("run 2.5s");
    ASSERT_EQ(eng::activeSceneName(world()), "fishscene") << "with \"tt\" 1 a level returns to the tank";
    run("run 1s");
    // The set-up ran now: the first fish, and the balances the level left.
    run("expect Lauched1 1");
    run("expect FishNumber 1");
    EXPECT_EQ(store().getInt(gf::key::Lifes), win ? 5 : 4);
    EXPECT_EQ(store().getInt(gf::key::Gems), 50 + (win ? gf::starRewardCoins(stars, 2) : 0));
    EXPECT_EQ(store().getInt(gf::key::levelShowNo), win ? 2 : 1);
    run("quit");
    // The next start goes straight to the tank.
    run("launch");
    run("run 2.2s");
    EXPECT_EQ(eng::activeSceneName(world()), "fishscene");
    run("quit");
    runner_->finish();
    std::filesystem::remove_all(dir_);
  }
}

}  // namespace
