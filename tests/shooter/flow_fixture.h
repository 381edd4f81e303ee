// A level scene played through the headless runner as a player or a bot would: taps and
// calls by path, frames of 0.1 s, the store read back at the end.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "bubbles/bot.h"
#include "bubbles/game_state.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "shooter/shooter_level.h"
#include "shooter/shooter_status.h"
#include "sim/runner.h"

namespace bub {
// Failure messages name the state.
inline void PrintTo(GameState s, std::ostream* os) { *os << gameStateName(s); }
}  // namespace bub

namespace flowtest {

namespace fs = std::filesystem;

class ShooterFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogToStderr(false);
    dir_ = fs::temp_directory_path() / ("gf-shooter-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    runner_ = std::make_unique<gf::sim::Runner>(gf::sim::RunnerConfig{.saveDir = dir_}, out_, err_);
  }
  void TearDown() override {
    runner_->finish();
    runner_.reset();
    fs::remove_all(dir_);
  }

  // One runner line; the test stops at a line that fails.
  void run(const std::string& line) {
    ASSERT_EQ(runner_->runLine(line, ++lines_), gf::sim::Outcome::Ok) << line << "\n" << err_.str();
  }
  eng::World& world() { return runner_->game()->world(); }
  eng::Store& store() { return runner_->game()->store(); }
  bub::ShooterLevel& level() {
    bub::ShooterLevel* l = bub::shooterLevel(world());
    EXPECT_NE(l, nullptr);
    return *l;
  }
  bub::GameState state() { return bub::currentState(world()); }
  bool shown(const std::string& path) {
    eng::GameObject* o = eng::find(world(), path);
    return o && o->activeInHierarchy();
  }

  // Frames of 0.1 s until the state is `wanted`; false when `seconds` pass first.
  bool runUntil(bub::GameState wanted, double seconds = 10) {
    for (double t = 0; t < seconds; t += 0.1) {
      if (state() == wanted) return true;
      run("run 0.1s");
    }
    return state() == wanted;
  }

  // A new player's save: set up by the aquarium, the tutorial done, five lives, 60
  // coins and no gems.
  void newPlayer() {
    run("set Lauched1 int 1");
    run("set tt int 1");
    run("set Lifes int 5");
    run("set Gems int 60");
    run("set coins int 0");
    run("set levelShowNo int 1");
  }

  // From the play menu through the opening banner, tips and tutorials to play.
  void enterPlay() {
    run("run 0.2s");
    ASSERT_TRUE(shown("Canvas/PlayMenu")) << "the play menu shows at level start";
    run("tap Canvas/PlayMenu/PlayBtn");
    for (int i = 0; i < 100 && state() != bub::GameState::Playing; ++i) {
      for (const char* closeable : {"Canvas/TargetPanel", "Canvas/TutorialPages/OkBtn", "Canvas/TutorialMenu/OkBtn",
                                    "Canvas/BoosterTutorial1/OkBtn", "Canvas/BoosterTutorial2/OkBtn",
                                    "Canvas/BoosterTutorial3/OkBtn", "Canvas/BoosterTutorial4/OkBtn"}) {
        if (shown(closeable)) run(std::string("tap ") + closeable);
      }
      run("run 0.1s");
    }
    ASSERT_EQ(state(), bub::GameState::Playing);
  }

  // One shot chosen by the bot, through the catapult's operations; waits until it settled.
  void botShot() {
    const bub::BotMove move = bub::chooseMove(level().session());
    if (move.swap) run("call boxCatapult Swap");
    run("call boxCatapult Shoot " + std::to_string(move.angle));
    ASSERT_EQ(state(), bub::GameState::BlockedGame) << "a shot blocks the game while it flies";
    for (int i = 0; i < 50 && state() == bub::GameState::BlockedGame; ++i) run("run 0.1s");
  }

  // The bot plays until the level is won; returns the number of shots.
  int playToWin(int maxShots = 200) {
    int shots = 0;
    while (state() == bub::GameState::Playing && shots < maxShots) {
      botShot();
      ++shots;
    }
    EXPECT_EQ(level().session().outcome(), bub::Outcome::Won) << "after " << shots << " shots";
    return shots;
  }

  fs::path dir_;
  std::ostringstream out_, err_;
  std::unique_ptr<gf::sim::Runner> runner_;
  int lines_ = 0;
};

}  // namespace flowtest
