// A day of play in the headless runner at its default frame step: 50 fish restored,
// then 24 hours left alone (they starve, fall ill and die) or fed every 6 hours; and
// 1,000 fish fed every 6 hours, the size of tank tools simulate months of.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/aquarium_scenario.h"
#include "sim/runner.h"

namespace {

using namespace aquariumbench;

void dayOfFish(benchmark::State& state, int fish, bool fed) {
  eng::setLogToStderr(false);
  for (auto _ : state) {
    state.PauseTiming();
    ScratchDir dir("day");
    std::ostringstream out, err;
    gf::sim::RunnerConfig config;
    config.saveDir = dir.path();
    gf::sim::Runner runner(config, out, err);
    runner.clock().set(kStartMicros);
    prepareSave(dir.path(), runner.clock(), fish);
    int line = 0;
    state.ResumeTiming();
    (void)runner.runLine("launch fishscene", ++line);
    for (int quarter = 0; quarter < 4; ++quarter) {
      if (fed) (void)runner.runLine("call Tank/BgForMovement/SuppliesBackup FeedFishes", ++line);
      if (runner.runLine("run 6h", ++line) != gf::sim::Outcome::Ok) state.SkipWithError(err.str().c_str());
    }
    state.PauseTiming();
    runner.finish();
    state.ResumeTiming();
  }
}

void BM_DayOf50Fish(benchmark::State& state) { dayOfFish(state, 50, state.range(0) != 0); }
BENCHMARK(BM_DayOf50Fish)->ArgName("fed")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DayOf1000Fish(benchmark::State& state) { dayOfFish(state, 1000, true); }
BENCHMARK(BM_DayOf1000Fish)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
