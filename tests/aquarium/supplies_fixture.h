// The aquarium test process (tank_fixture.h) with what the tests of the wallet, the care
// actions, the hints and the messages need besides: a new game or a running one, the
// HUD, supplies and panels by their paths, operations by name, restarts, and the checks
// of content files and runner scripts.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "aquarium/static_functions_tembry.h"
#include "core/content.h"
#include "core/supply_state.h"
#include "engine/ui.h"
#include "sim/runner.h"
#include "tests/aquarium/tank_fixture.h"

namespace caretest {

namespace fs = std::filesystem;
inline constexpr const char* kContainer = aquariumtest::kContainerPath;
inline constexpr const char* kSupplies = "Tank/BgForMovement/SuppliesBackup";
inline constexpr const char* kCoinsText = "Canvas/HUD/TopBar/Coins/Text";
inline constexpr const char* kGemsText = "Canvas/HUD/TopBar/Gems/Text";
inline constexpr const char* kLivesText = "Canvas/HUD/TopBar/Lives/Text";
inline constexpr const char* kHeart = "Canvas/HUD/TopBar/Lives/Heart";
inline constexpr const char* kRefill = "Canvas/HUD/TopBar/Lives/Refill";
inline constexpr const char* kRefillText = "Canvas/HUD/TopBar/Lives/Refill/Text";
inline constexpr const char* kFishText = "Canvas/HUD/TopBar/Fish/Text";
inline constexpr const char* kLevelText = "Canvas/HUD/TopBar/Level/Text";
inline constexpr const char* kMsgs = "Canvas/Panels/MsgsPanel";
inline constexpr const char* kHints = "Canvas/Panels/ItemTutorials";
inline constexpr double kMinute = 60, kHour = 3600;

class CareGameTest : public aquariumtest::TankTest {
 protected:
  // Opens the save without starting a scene. `running`: a game launched before (balances
  // set, fish restored at each start, supply clocks started); else a new game.
  gf::Game& open(bool running = true) {
    gf::Game& game = TankTest::open();
    eng::Store& s = game.store();
    const bool neverStarted = !s.hasKey(gf::key::FishProducer);
    if (!running) {
      if (neverStarted) s.deleteKey(gf::key::Lauched1);
    } else if (neverStarted) {
      s.setInt(gf::key::FishProducer, 1);
      s.setInt(gf::key::Once, 1);
      s.setInt(gf::key::Lifes, 5);
      s.setInt(gf::key::Gems, 50);
    }
    return game;
  }
  // Starts the aquarium (a running game when the save is closed) and runs past the
  // restore and the supply routine's first pass.
  void launch(double runSeconds = 0.3) {
    if (!game_) open(true);
    TankTest::launch(runSeconds);
  }
  void restartAfter(double closedSeconds, double runSeconds = 0.3) {
    quit();
    wait(closedSeconds);
    launch(runSeconds);
  }
  // A new save for the next case of a table.
  void freshSave() {
    crash();
    fs::remove_all(dir_);
  }

  gf::SupplyState& supply() { return eng::context<gf::SupplyState>(world()); }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = eng::find(world(), path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  std::string text(const std::string& path) { return object(path).get<eng::Text>()->text; }
  gf::StaticFunctionsTembry& care() { return *object(kSupplies).get<gf::StaticFunctionsTembry>(); }
  // Runs an operation by name, as a button or the runner does.
  void call(const std::string& path, const std::string& op, const eng::OpArg& arg = {}) {
    ASSERT_TRUE(eng::callOperation(world(), object(path), op, arg)) << path << " " << op;
    eng::flushDeferred(world());
  }
  void tap(const std::string& path) {
    ASSERT_TRUE(object(path).activeInHierarchy()) << path << " is not shown";
    eng::tapObject(world(), object(path));
    eng::flushDeferred(world());
  }

  // An adult (or baby) of type 1, healthy unless `diseased`, with no disease roll due.
  void storeFish(int i, double fedMinutesAgo, bool baby = false, bool diseased = false) {
    aquariumtest::StoredFish f;
    f.bornMinutesAgo = baby ? 10 : 30;
    f.lifeMinutesAgo = 30;
    f.fedMinutesAgo = fedMinutesAgo;
    f.isBaby = baby;
    f.diseased = diseased;
    f.pos = {100.0f * static_cast<float>(i), 50, 0};
    TankTest::storeFish(i, f);
  }

  // Plays a runner script on this test's save; the runner's error output on failure.
  std::string runScript(const std::string& text) {
    std::ostringstream out, err;
    gf::sim::RunnerConfig config;
    config.saveDir = dir_;
    gf::sim::Runner runner(config, out, err);
    std::istringstream script(text);
    return runner.runScript(script) == gf::sim::Outcome::Ok ? std::string() : "failed: " + err.str();
  }
};

// Expects `parse` to refuse the content with a message that holds `fragment`.
inline void expectContentError(const std::function<void()>& parse, const std::string& fragment) {
  try {
    parse();
    ADD_FAILURE() << "accepted";
  } catch (const gf::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
  }
}

}  // namespace caretest
