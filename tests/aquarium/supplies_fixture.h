// A game process on a scratch save with a manual wall clock, for the tests of the
// wallet, the care actions, the hints and the messages: launch the aquarium (a new game
// or a running one), let time pass open or closed, quit or crash and launch again, and
// reach the HUD, the supplies and the panels by their paths.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/static_functions_tembry.h"
#include "aquarium/supply_state.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shop/shop_content.h"

namespace caretest {

namespace fs = std::filesystem;
inline constexpr const char* kContainer = "Tank/BgForMovement/fishInstiator";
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
// 2025-03-01 10:00:00 UTC.
inline constexpr std::int64_t kStartMicros = 1'740'823'200'000'000;
inline constexpr double kMinute = 60, kHour = 3600;

class CareGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    setenv("TZ", "UTC", 1);
    tzset();
    eng::setLogToStderr(false);
    dir_ = fs::temp_directory_path() / ("gf-care-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    clock_.set(kStartMicros);
  }
  void TearDown() override {
    game_.reset();
    fs::remove_all(dir_);
    if (!savedTz_.empty()) setenv("TZ", savedTz_.c_str(), 1); else unsetenv("TZ");
    tzset();
    eng::setLogToStderr(true);
  }

  // Opens the save without starting a scene. `running` marks the game as launched
  // before (no first-launch set-up, fish restored at each start).
  gf::Game& open(bool running = false, std::uint64_t seed = 7) {
    std::string error;
    gf::GameConfig config;
    config.saveDir = dir_;
    config.wallClock = &clock_;
    config.seed = seed;
    game_ = gf::Game::create(config, &error);
    EXPECT_TRUE(game_) << error;
    // The capacity table comes with the shop's content.
    if (game_->world().context<gf::ShopContent>().fishesInAq.empty()) gf::installShop(*game_);
    if (running) {
      eng::Store& s = game_->store();
      if (!s.hasKey(gf::key::Lauched1)) {
        s.setInt(gf::key::Lauched1, 1);
        s.setInt(gf::key::FishProducer, 1);
        s.setInt(gf::key::Once, 1);
        s.setInt(gf::key::Lifes, 5);
        s.setInt(gf::key::Gems, 50);
      }
    }
    return *game_;
  }
  // Starts the aquarium (opening the save as a running game when closed) and runs past
  // the restore and the supply routine's first pass.
  void launch(double runSeconds = 0.3) {
    if (!game_) open(true);
    ASSERT_TRUE(game_->launch(gf::kFishScene));
    if (runSeconds > 0) run(runSeconds);
  }
  // Game time passes with the app open, in frames of `step` seconds.
  void run(double seconds, double step = 0.1) {
    for (double left = seconds; left > 1e-9; left -= step) {
      const double dt = std::min(step, left);
      clock_.advanceSeconds(dt);
      game_->frame(static_cast<float>(dt));
    }
  }
  void quit() {
    game_->quit();
    game_.reset();
  }
  void crash() { game_.reset(); }
  // Wall-clock time passes with the app closed.
  void wait(double seconds) { clock_.advanceSeconds(seconds); }
  void restartAfter(double closedSeconds, double runSeconds = 0.3) {
    quit();
    wait(closedSeconds);
    launch(runSeconds);
  }

  eng::World& world() { return game_->world(); }
  eng::Store& store() { return game_->store(); }
  gf::SupplyState& supply() { return world().context<gf::SupplyState>(); }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = world().find(path);
    EXPECT_TRUE(o) << path;
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
  bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
  std::string text(const std::string& path) { return object(path).get<eng::Text>()->text; }
  gf::StaticFunctionsTembry& care() { return *object(kSupplies).get<gf::StaticFunctionsTembry>(); }
  eng::GameObject& container() { return object(kContainer); }
  int fishCount() { return container().childCount() - 1; }
  gf::FishPropertiesTembry& fish(int i) { return *container().child(i)->get<gf::FishPropertiesTembry>(); }
  // Runs an operation by name, as a button or the runner does.
  void call(const std::string& path, const std::string& op, const eng::OpArg& arg = {}) {
    ASSERT_TRUE(world().callOperation(object(path), op, arg)) << path << " " << op;
    world().flushDeferred();
  }
  void tap(const std::string& path) {
    ASSERT_TRUE(object(path).activeInHierarchy()) << path << " is not shown";
    world().tapObject(object(path));
    world().flushDeferred();
  }

  std::string now() { return gf::timestampNow(clock_); }
  std::string minutesAgo(double minutes) {
    return gf::encodeTimestamp(gf::addMinutes(gf::currentTimestamp(clock_), -minutes));
  }
  float minutesSince(const std::string& stamp) { return gf::TimeDiffernceCalculator(stamp, clock_); }

  // Stores one adult (or baby) fish record of type 1 with its feed clock `fedMinutesAgo`.
  void storeFish(int i, double fedMinutesAgo, bool baby = false, bool diseased = false) {
    eng::Store& s = store();
    using gf::key::numbered;
    namespace key = gf::key;
    s.setInt(numbered(key::Type, i), 1);
    s.setString(numbered(key::TotalLife, i), minutesAgo(baby ? 10 : 30));
    s.setString(numbered(key::Life, i), minutesAgo(30));
    s.setString(numbered(key::Fed, i), minutesAgo(fedMinutesAgo));
    s.setFloat(numbered(key::LifeNumber, i), 0);
    gf::writeFlag(s, numbered(key::isBaby, i), baby);
    gf::writeFlag(s, numbered(key::isDisease, i), diseased);
    gf::writeFlag(s, numbered(key::firstTime, i), true);
    gf::writeFlag(s, numbered(key::timeCheck, i), true);
    gf::writeVector(s, numbered(key::pos, i), {100.0f * static_cast<float>(i), 50, 0});
    s.setInt(key::FishNumber, std::max(i, s.getInt(key::FishNumber)));
  }

  eng::ManualWallClock clock_;
  std::unique_ptr<gf::Game> game_;
  fs::path dir_;

 private:
  std::string savedTz_;
};

}  // namespace caretest
