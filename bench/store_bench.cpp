// Speed of the saved game: flushing a full tank against raw SQLite, flushing nothing,
// opening and reading a save, and the vector and timestamp encodings.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "aquarium/fish_record.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/store.h"
#include "bench/bench_support.h"

namespace {
using benchsupport::RawWriter;
using benchsupport::ScratchDir;
using benchsupport::secondsSince;

namespace fs = std::filesystem;
namespace key = gf::key;
using eng::Store;
using eng::StoreValue;

constexpr int kFish = 100;
constexpr int kDecorations = 50;
constexpr int kOtherKeys = 50;  // wallet, supplies, counters: 1,500 keys in all
constexpr std::int64_t kNowMicros = 1'700'000'000'000'000;


// The save of a full tank: 100 fish records of 13 keys, 50 decorations of 3 keys and
// 50 other keys. `generation` changes every value, so each generation is all-new.
std::map<std::string, StoreValue> fullTank(int generation) {
  const auto stamp = [&](int i) {
    return gf::encodeTimestamp(gf::timestampFromUnixMicros(kNowMicros + (generation * 1000LL + i) * 1'000'000));
  };
  const auto vector = [&](int i) {
    return gf::encodeVector({static_cast<float>(i) + generation * 0.5f, -3.25f * i, 0.0f});
  };
  const auto tank = Store::inMemory();
  for (int i = 1; i <= kFish; ++i) {
    gf::FishRecord r;
    r.type = 1 + (i + generation) % 30;
    r.totalLife = stamp(i);
    r.isBaby = (i + generation) % 2;
    r.lifeFeedCheck = (i + generation + 1) % 2;
    r.life = stamp(i + 1);
    r.lifeNumber = 0.25f * i + generation;
    r.fed = stamp(i + 2);
    r.fedLevel = 1.5f * i + generation;
    r.isDisease = (i + generation) % 2;
    r.isDead = (i + generation + 1) % 2;
    r.firstTime = (i + generation) % 2;
    r.timeCheck = (i + generation + 1) % 2;
    r.pos = {static_cast<float>(i) + generation * 0.5f, -3.25f * i, 0.0f};
    r.save(*tank, i);
  }
  std::map<std::string, StoreValue> rows = tank->all();
  for (int n = 1; n <= kDecorations; ++n) {
    rows[key::numbered(key::decotype, n)] = n + generation;
    rows[key::numbered(key::decopos, n)] = vector(n);
    rows[key::numbered(key::decoScale, n)] = vector(n + 1);
  }
  for (int k = 0; k < kOtherKeys; ++k) rows[key::numbered(key::supply, k)] = k * 7 + generation;
  return rows;
}

void writeAll(Store& store, const std::map<std::string, StoreValue>& rows) {
  for (const auto& [k, v] : rows) {
    if (const int* i = std::get_if<int>(&v)) store.setInt(k, *i);
    else if (const float* f = std::get_if<float>(&v)) store.setFloat(k, *f);
    else store.setString(k, std::get<std::string>(v));
  }
}

std::unique_ptr<Store> openStore(const fs::path& dir) {
  std::string error;
  auto store = Store::open(dir, &error);
  if (!store) std::fprintf(stderr, "%s\n", error.c_str());
  return store;
}

// The same rows written by hand: one transaction, one prepared INSERT OR REPLACE, the
// store's table and pragmas, rows in key order.


// Flush of a full tank with every value changed, and in the same iteration the raw
// transaction with the same rows; the reported time is the flush, the counters
// compare the two.
void BM_FlushAllChangedVsRaw(benchmark::State& state) {
  eng::setLogToStderr(false);
  ScratchDir storeDir("flush"), rawDir("raw");
  auto store = openStore(storeDir.path());
  RawWriter raw(rawDir.path() / "raw.db");
  const auto first = fullTank(0);
  writeAll(*store, first);
  (void)store->flush();
  raw.write(first);

  double flushSeconds = 0, rawSeconds = 0;
  int generation = 1;
  for (auto _ : state) {
    const auto rows = fullTank(generation++);
    writeAll(*store, rows);
    if (store->unflushedCount() != rows.size()) state.SkipWithError("not every key changed");

    auto start = std::chrono::steady_clock::now();
    const bool ok = store->flush();
    const double flush = secondsSince(start);
    if (!ok) state.SkipWithError("flush failed");

    start = std::chrono::steady_clock::now();
    raw.write(rows);
    const double rawTime = secondsSince(start);

    flushSeconds += flush;
    rawSeconds += rawTime;
    state.SetIterationTime(flush);
  }
  state.counters["keys"] = static_cast<double>(first.size());
  state.counters["flush_ms"] = 1e3 * flushSeconds / static_cast<double>(state.iterations());
  state.counters["raw_ms"] = 1e3 * rawSeconds / static_cast<double>(state.iterations());
  state.counters["flush_per_raw"] = flushSeconds / rawSeconds;
}
BENCHMARK(BM_FlushAllChangedVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

std::map<std::string, std::pair<long long, long long>> fileStamps(const fs::path& dir) {
  std::map<std::string, std::pair<long long, long long>> stamps;
  for (const auto& entry : fs::directory_iterator(dir)) {
    struct stat st {};
    if (::stat(entry.path().c_str(), &st) == 0) {
      stamps[entry.path().filename().string()] = {st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
    }
  }
  return stamps;
}

// A flush with nothing changed (argument 0), and with every key written again with the
// value it holds first (argument 1): no change either way, so the folder must be
// exactly as before.
void BM_FlushNoChange(benchmark::State& state) {
  const bool rewrite = state.range(0) != 0;
  eng::setLogToStderr(false);
  ScratchDir dir("nochange");
  auto store = openStore(dir.path());
  const auto rows = fullTank(0);
  writeAll(*store, rows);
  (void)store->flush();
  const auto before = fileStamps(dir.path());
  for (auto _ : state) {
    if (rewrite) writeAll(*store, rows);
    benchmark::DoNotOptimize(store->flush());
  }
  if (store->unflushedCount() != 0 || fileStamps(dir.path()) != before) state.SkipWithError("the disk was touched");
  if (rewrite) state.counters["keys_rewritten"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_FlushNoChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening a full tank's save and reading every value back, then closing it.
void BM_OpenAndReadAll(benchmark::State& state) {
  eng::setLogToStderr(false);
  ScratchDir dir("open");
  {
    auto store = openStore(dir.path());
    writeAll(*store, fullTank(0));
    (void)store->flush();
  }
  std::size_t keys = 0;
  for (auto _ : state) {
    auto store = openStore(dir.path());
    if (!store) {
      state.SkipWithError("open failed");
      break;
    }
    std::size_t bytes = 0;
    for (const auto& [k, v] : store->all()) bytes += k.size() + v.index();
    benchmark::DoNotOptimize(bytes);
    keys = store->all().size();
  }
  state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_OpenAndReadAll)->Unit(benchmark::kMillisecond);

std::vector<std::string> vectorTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < 64; ++i) texts.push_back(gf::encodeVector({i * 1.5f, -i * 0.25f, i * 1e-3f}));
  return texts;
}

void BM_VectorEncode(benchmark::State& state) {
  float x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gf::encodeVector({x, -x, 0.5f}));
    x += 0.25f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VectorEncode);

void BM_VectorDecode(benchmark::State& state) {
  const auto texts = vectorTexts();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(gf::decodeVector(texts[i++ & 63]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VectorDecode);

void BM_TimestampEncode(benchmark::State& state) {
  gf::Timestamp t = gf::timestampFromUnixMicros(kNowMicros);
  for (auto _ : state) {
    benchmark::DoNotOptimize(gf::encodeTimestamp(t));
    t.utcTicks += 123'456'789;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimestampEncode);

std::vector<std::string> timestampTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < 64; ++i) {
    texts.push_back(gf::encodeTimestamp(gf::timestampFromUnixMicros(kNowMicros - i * 3'600'000'000LL)));
  }
  return texts;
}

void BM_TimestampDecode(benchmark::State& state) {
  const auto texts = timestampTexts();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(gf::parseTimestamp(texts[i++ & 63]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimestampDecode);

// The calculator on texts spread over 64 hours: parse, two local readings, rounding.
void BM_TimeDiffernceCalculator(benchmark::State& state) {
  const auto texts = timestampTexts();
  const eng::ManualWallClock clock(kNowMicros);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(gf::TimeDiffernceCalculator(texts[i++ & 63], clock));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TimeDiffernceCalculator);

}  // namespace
