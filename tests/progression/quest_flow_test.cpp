// The first quest completed by playing, through the runner as a player would: the
// social log-in from the More menu, levels won by the level's bot, a decoration bought in
// the shop with what they paid, and every task's coins paid once across a restart.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/keys.h"
#include "tests/shooter/flow_fixture.h"

namespace {

using flowtest::ShooterFlow;

class QuestFlow : public ShooterFlow {
 protected:
  // From the aquarium's PLAY button through a level won by the bot and back to the tank.
  void winALevel() {
    run("tap Canvas/HUD/PlayButton");
    run("run 2.5s");
    ASSERT_EQ(eng::activeSceneName(world()), "game");
    enterPlay();
    for (int shot = 0; shot < 200 && state() == bub::GameState::Playing; ++shot) botShot();
    ASSERT_TRUE(runUntil(bub::GameState::WinMenu, 60));
    // The win screen's entrance, then on to the tank.
    for (int i = 0; i < 80 && !shown("Canvas/WinMenu/NextBtn"); ++i) run("run 0.1s");
    run("run 2s");
    run("tap Canvas/WinMenu/NextBtn");
    run("run 3s");
    ASSERT_EQ(eng::activeSceneName(world()), "fishscene");
  }
  // The castle from the shop's Decor tab.
  void buyADecoration() {
    run("tap Canvas/HUD/ShopButton");
    run("run 0.5s");
    run("tap Canvas/Panels/Shop/Tabs/DecoTab");
    run("run 0.3s");
    run("tap Canvas/Panels/Shop/Pages/Decorations/Decorations/Item1");
    run("tap Canvas/Panels/Shop/Pages/Decorations/Catalogue/Buy");
    run("run 0.5s");
    EXPECT_EQ(store().getInt("decoPur"), 1) << store().getInt(gf::key::Gems) << " coins";
    run("tap Canvas/Panels/Shop/Close");
    run("run 1s");
  }
};

TEST_F(QuestFlow, TheFirstQuestIsCompletedByPlayingAndEachTaskPaysOnce) {
  std::filesystem::create_directories(dir_);
  std::ofstream(dir_ / "settings.json")
      << R"({"social": {"apiBase": "http://127.0.0.1:9/", "token": "quest-test", "loginAddress": ""}})";
  run("set tt int 1");
  run("set privacy int 1");
  run("launch fishscene");
  run("run 3s");
  ASSERT_EQ(store().getInt(gf::key::Lauched1), 1) << "a new game was set up";
  EXPECT_EQ(store().getInt("task"), 1);
  // The social log-in, with a token the settings give (nothing is posted).
  run("tap Canvas/HUD/MoreBtn");
  run("run 0.5s");
  run("tap Canvas/Panels/MorePanel/LoginBtn");
  run("run 0.5s");
  EXPECT_EQ(store().getInt("fb"), 1);
  run("tap Canvas/Panels/MorePanel/CloseBtn");
  run("run 0.5s");

  // Levels 1 to 9 won; "OpenLevel" reaches 10 and the streak of wins is there.
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    winALevel();
    if (HasFatalFailure()) return;
    if (n == 4) buyADecoration();  // once the levels have paid for it
  }
  EXPECT_EQ(store().getInt(gf::key::levelShowNo), 10);
  EXPECT_GE(store().getInt(gf::key::OpenLevel), 10);
  // Level 10: quest 1 is judged, then quest 2 follows.
  EXPECT_EQ(store().getInt("task"), 2);
  for (const char* flag : {"GetReward1", "GetReward2", "GetReward3", "GetReward4"})
    EXPECT_EQ(store().getInt(flag), 1) << flag;
  for (int t = 0; t < 4; ++t) EXPECT_EQ(store().getInt("questPaid0_" + std::to_string(t)), 1) << "task " << t;
  const int coins = store().getInt(gf::key::Gems);

  // Back again: nothing of quest 1 is paid twice.
  run("quit");
  run("launch fishscene");
  run("run 3s");
  EXPECT_EQ(store().getInt(gf::key::Gems), coins);
}

}  // namespace
