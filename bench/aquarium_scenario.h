// A full tank for the aquarium benchmarks: a scratch save folder, a stored tank of
// living fish of every type in turn, and a game process on it with a manual clock.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "aquarium/fish_record.h"
#include "bench/bench_support.h"
#include "core/fish_scene.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/store.h"
#include "game/assembly.h"

namespace aquariumbench {

namespace fs = std::filesystem;
inline constexpr std::int64_t kStartMicros = 1'740'823'200'000'000;  // 2025-03-01 10:00 UTC
using benchsupport::ScratchDir;


// `fish` living adults saved an hour ago: types 1..36 in turn, fed an hour before the
// save, spread over the fish's wander box (where the game keeps them, so most are in
// view as in a real tank); no first-launch set-up, supply clocks running.
inline void writeStoredTank(eng::Store& s, const eng::WallClock& clock, int fish) {
  namespace key = gf::key;
  const gf::Timestamp now = gf::currentTimestamp(clock);
  const auto ago = [&](double minutes) { return gf::encodeTimestamp(gf::addMinutes(now, -minutes)); };
  s.setInt(key::Lauched1, 1);
  s.setInt(key::FishProducer, 1);
  s.setInt(key::Once, 1);
  s.setString(key::fungusLife, ago(60));
  s.setString(key::dateopen, ago(60));
  s.setInt(key::FishNumber, fish);
  for (int i = 1; i <= fish; ++i) {
    gf::FishRecord r;
    r.type = 1 + (i - 1) % 36;
    r.totalLife = ago(90 + i);
    r.life = ago(600 + i);
    r.fed = ago(120);
    r.fedLevel = 1;
    r.timeCheck = true;
    const eng::Vec3 lo = gf::kFishSwimMin, hi = gf::kFishSwimMax;
    const int w = static_cast<int>(hi.x - lo.x), h = static_cast<int>(hi.y - lo.y);
    r.pos = {lo.x + static_cast<float>((i * 97) % w), lo.y + static_cast<float>((i * 53) % h), 0};
    r.save(s, i);
  }
}

// Writes the stored tank into the save folder and closes it again.
inline void prepareSave(const fs::path& dir, const eng::WallClock& clock, int fish) {
  std::string error;
  auto store = eng::Store::open(dir, &error);
  writeStoredTank(*store, clock, fish);
  (void)store->flush();
}

// A game process on the folder (or in memory when empty).
inline std::unique_ptr<gf::Game> openGame(const fs::path& dir, eng::WallClock& clock) {
  gf::GameConfig config;
  config.saveDir = dir;
  config.wallClock = &clock;
  std::string error;
  auto game = gf::createGame(config, &error);
  if (!game) eng::logError("bench", error);
  return game;
}

}  // namespace aquariumbench
