// The aquarium save: StoreToDb of 100 fish and 50 decorations into the store, the flush
// of what it changed against one raw SQLite transaction of the same rows, and a second
// save with nothing changed.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <chrono>
#include <map>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "bench/aquarium_scenario.h"
#include "bench/bench_support.h"
#include "engine/object.h"
#include "engine/world.h"

namespace {
using benchsupport::RawWriter;
using benchsupport::secondsSince;

using namespace aquariumbench;
using Rows = std::map<std::string, eng::StoreValue>;
constexpr int kFish = 100;
constexpr int kDecorations = 50;

// The same rows written by hand: one transaction, one prepared INSERT OR REPLACE into a
// table like the store's, with its pragmas.


std::map<std::string, long long> fileStamps(const fs::path& dir) {
  std::map<std::string, long long> stamps;
  for (const auto& entry : fs::directory_iterator(dir)) {
    struct stat st {};
    if (::stat(entry.path().c_str(), &st) == 0)
      stamps[entry.path().filename().string()] = st.st_size * 1'000'000'000'000LL + st.st_mtim.tv_nsec +
                                                 st.st_mtim.tv_sec * 1'000'000'000LL;
  }
  return stamps;
}

// A restored tank of 100 fish with 50 decorations in the decoration store.
struct SavedTank {
  ScratchDir dir{"save"};
  eng::ManualWallClock clock{kStartMicros};
  std::unique_ptr<gf::Game> game;
  gf::FishProducter* producer = nullptr;

  SavedTank() {
    prepareSave(dir.path(), clock, kFish);
    game = openGame(dir.path(), clock);
    (void)game->launch(gf::kFishScene);
    for (int i = 0; i < 3; ++i) game->frame(0.1f);
    eng::World& w = game->world();
    eng::GameObject* container = w.find("Tank/BgForMovement/fishInstiator");
    producer = container->get<gf::FishProducter>();
    eng::GameObject* decorations = w.find("Tank/BgForMovement/DecoBackup");
    for (int n = 1; n <= kDecorations; ++n) {
      eng::GameObject* d = w.create(std::to_string(n), decorations);
      d->transform().localPosition() = {n * 20.0f - 500, -250, 0};
    }
    producer->StoreToDb();
    (void)game->store().flush();
  }
  // Every fish's clocks, life and position move on, and every decoration moves.
  void change(int generation) {
    clock.advanceSeconds(1);
    const std::string stamp = gf::timestampNow(clock);
    eng::GameObject& container = producer->gameObject();
    for (int i = 1; i < container.childCount(); ++i) {
      auto* f = container.child(i)->get<gf::FishPropertiesTembry>();
      f->DOB = f->DOF = f->TotalLife = stamp;
      f->Life = 0.001f * static_cast<float>(generation);
      f->FeedLevel = 0.002f * static_cast<float>(generation);
      container.child(i)->transform().localPosition().x += 1;
    }
    eng::GameObject* decorations = producer->DecoBackup.get();
    for (int n = 1; n < decorations->childCount(); ++n) decorations->child(n)->transform().localPosition().y += 1;
  }
};

Rows changedRows(const Rows& before, const Rows& after) {
  Rows out;
  for (const auto& [k, v] : after) {
    auto it = before.find(k);
    if (it == before.end() || !(it->second == v)) out.emplace(k, v);
  }
  return out;
}

// StoreToDb into the store, everything changed since the last save (the time reported)
// and nothing changed (counter).
void BM_StoreToDb(benchmark::State& state) {
  eng::setLogToStderr(false);
  SavedTank tank;
  eng::Store& store = tank.game->store();
  int generation = 0;
  double unchangedSeconds = 0;
  for (auto _ : state) {
    tank.change(++generation);
    auto start = std::chrono::steady_clock::now();
    tank.producer->StoreToDb();
    state.SetIterationTime(secondsSince(start));
    if (store.unflushedCount() == 0) state.SkipWithError("nothing was written");
    (void)store.flush();
    start = std::chrono::steady_clock::now();
    tank.producer->StoreToDb();
    unchangedSeconds += secondsSince(start);
  }
  state.counters["unchanged_ms"] = 1e3 * unchangedSeconds / static_cast<double>(state.iterations());
  state.counters["keys"] = static_cast<double>(store.all().size());
}
BENCHMARK(BM_StoreToDb)->UseManualTime()->Unit(benchmark::kMillisecond);

// The flush of a save with everything changed, and the same rows by one raw transaction
// in the same iteration; then a second save with nothing changed must not touch the disk.
void BM_SaveFlushVsRaw(benchmark::State& state) {
  eng::setLogToStderr(false);
  SavedTank tank;
  ScratchDir rawDir("raw");
  RawWriter raw(rawDir.path() / "raw.db");
  eng::Store& store = tank.game->store();
  raw.write(store.all());
  double flushSeconds = 0, rawSeconds = 0;
  int generation = 0;
  std::size_t rows = 0;
  bool quietSecondSave = true;
  for (auto _ : state) {
    const Rows before = store.all();
    tank.change(++generation);
    tank.producer->StoreToDb();
    const Rows changed = changedRows(before, store.all());
    rows = changed.size();

    auto start = std::chrono::steady_clock::now();
    if (!store.flush()) state.SkipWithError("flush failed");
    const double flush = secondsSince(start);
    start = std::chrono::steady_clock::now();
    raw.write(changed);
    const double rawTime = secondsSince(start);
    flushSeconds += flush;
    rawSeconds += rawTime;
    state.SetIterationTime(flush);

    const auto stamps = fileStamps(tank.dir.path());
    tank.producer->StoreToDb();
    if (store.unflushedCount() != 0 || !store.flush() || fileStamps(tank.dir.path()) != stamps)
      quietSecondSave = false;
  }
  if (!quietSecondSave) state.SkipWithError("a second save with nothing changed wrote to the disk");
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["flush_ms"] = 1e3 * flushSeconds / static_cast<double>(state.iterations());
  state.counters["raw_ms"] = 1e3 * rawSeconds / static_cast<double>(state.iterations());
  state.counters["flush_per_raw"] = flushSeconds / rawSeconds;
}
BENCHMARK(BM_SaveFlushVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
