// A game process on a scratch save with a manual wall clock, for aquarium tests: launch
// the aquarium, let time run open or closed, quit or crash and launch again, and reach
// the fish container and its fish.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/fish_record.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "game/assembly.h"
#include "tests/support/run_frames.h"
#include "tests/support/scratch_save.h"

namespace aquariumtest {

namespace fs = std::filesystem;
inline constexpr const char* kContainerPath = "Tank/BgForMovement/fishInstiator";
// 2025-03-01 10:00:00 UTC.
inline constexpr std::int64_t kStartMicros = 1'740'823'200'000'000;

// One stored fish record, its clocks given as minutes before the moment it is written.
struct StoredFish {
  int type = 1;
  double bornMinutesAgo = 600;  // "TotalLife"
  double lifeMinutesAgo = 600;  // "Life" (the life clock's origin)
  double fedMinutesAgo = 60;    // "Fed"
  float lifeNumber = 0;
  bool isBaby = false, starving = false, diseased = false, dead = false;
  bool firstTime = true, timeCheck = true;
  eng::Vec3 pos{100, 50, 0};
};

class TankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.emplace("gf-aquarium");
    dir_ = scratch_->dir();
    clock_.set(kStartMicros);
  }
  void TearDown() override {
    game_.reset();
    scratch_.reset();
  }

  // Opens the save without starting a scene (to prepare the store first).
  gf::Game& open(std::uint64_t seed = 7) {
    std::string error;
    gf::GameConfig config;
    config.saveDir = dir_;
    config.wallClock = &clock_;
    config.seed = seed;
    game_ = gf::createGame(config, &error);
    EXPECT_TRUE(game_) << error;
    // No first-launch set-up: each test makes the fish it needs.
    game_->store().setInt(gf::key::Lauched1, 1);
    game_->store().setInt("privacy", 1);  // and no privacy panel over the tank
    return *game_;
  }
  // Starts the aquarium (opening the save when closed) and runs past the restore.
  void launch(double runSeconds = 0.3) {
    if (!game_) open();
    EXPECT_TRUE(game_->launch(gf::kFishScene));
    if (runSeconds > 0) run(runSeconds);
  }
  // Game time passes with the app open, in frames of `step` seconds.
  void run(double seconds, double step = 0.1) { testsupport::runFrames(*game_, clock_, seconds, step); }
  void quit() {
    game_->quit();
    game_.reset();
  }
  void crash() { game_.reset(); }
  // Wall-clock time passes with the app closed (or frozen between frames).
  void wait(double seconds) { clock_.advanceSeconds(seconds); }

  eng::World& world() { return game_->world(); }
  eng::Store& store() { return game_->store(); }
  eng::GameObject& container() { return *eng::find(world(), kContainerPath); }
  gf::FishProducter& producer() { return *container().get<gf::FishProducter>(); }
  int fishCount() { return container().childCount() - 1; }
  gf::FishPropertiesTembry& fish(int i) { return *container().child(i)->get<gf::FishPropertiesTembry>(); }
  eng::GameObject& fishObject(int i) { return *container().child(i); }

  std::string now() { return gf::timestampNow(clock_); }
  std::string minutesAgo(double minutes) {
    return gf::encodeTimestamp(gf::addMinutes(gf::currentTimestamp(clock_), -minutes));
  }
  float minutesSince(const std::string& stamp) { return gf::TimeDiffernceCalculator(stamp, clock_); }

  // Writes fish record i as the save would, and "FishNumber" / "FishProducer" so that
  // the next aquarium start restores it.
  void storeFish(int i, const StoredFish& f) {
    eng::Store& s = store();
    namespace key = gf::key;
    gf::FishRecord r;
    r.type = f.type;
    r.totalLife = minutesAgo(f.bornMinutesAgo);
    r.life = minutesAgo(f.lifeMinutesAgo);
    r.fed = minutesAgo(f.fedMinutesAgo);
    r.lifeNumber = f.lifeNumber;
    r.isBaby = f.isBaby;
    r.lifeFeedCheck = f.starving;
    r.isDisease = f.diseased;
    r.isDead = f.dead;
    r.firstTime = f.firstTime;
    r.timeCheck = f.timeCheck;
    r.pos = f.pos;
    r.save(s, i);
    s.setInt(key::FishNumber, std::max(i, s.getInt(key::FishNumber)));
    s.setInt(key::FishProducer, 1);
  }

  eng::ManualWallClock clock_;
  std::unique_ptr<gf::Game> game_;
  fs::path dir_;

 private:
  std::optional<testsupport::ScratchSave> scratch_;
};

}  // namespace aquariumtest
