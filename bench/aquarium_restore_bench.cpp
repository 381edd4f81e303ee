// The aquarium start with a stored tank of 100 fish: from loading the scene to every
// fish live (restored, started, its life routine running).
#include <benchmark/benchmark.h>

#include <chrono>

#include "aquarium/fish_producer.h"
#include "bench/aquarium_scenario.h"
#include "engine/object.h"
#include "engine/world.h"

namespace {

using namespace aquariumbench;
constexpr int kFish = 100;

void BM_Restore100Fish(benchmark::State& state) {
  eng::setLogToStderr(false);
  ScratchDir dir("restore");
  eng::ManualWallClock clock(kStartMicros);
  prepareSave(dir.path(), clock, kFish);
  double getBackupSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = openGame(dir.path(), clock);  // opening the save and the content: not the aquarium start
    eng::World& w = game->world();
    state.ResumeTiming();
    (void)game->launch(gf::kFishScene);
    game->frame(0.04f);  // the aquarium starts
    auto* producer = w.find("Tank/BgForMovement/fishInstiator")->get<gf::FishProducter>();
    const auto start = std::chrono::steady_clock::now();
    game->frame(0.06f);  // GetBackup, 0.05 s after the start
    getBackupSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game->frame(0.02f);  // every fish starts
    if (producer->fishCount() != kFish || !eng::context<gf::FishProducerState>(w).restored)
      state.SkipWithError("the tank was not rebuilt");
    state.PauseTiming();
    game.reset();  // ends like a crash: the save stays as prepared
    state.ResumeTiming();
  }
  state.counters["GetBackup_ms"] = 1e3 * getBackupSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Restore100Fish)->Unit(benchmark::kMillisecond);

}  // namespace
