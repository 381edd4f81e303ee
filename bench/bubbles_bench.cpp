// Bubble game figures: resolving one shot on a full 12x20 board (target: under 50 us),
// the aim line, one bot decision and the bot playing every level file.
#include <benchmark/benchmark.h>

#include "bubbles/bot.h"
#include "bubbles/level_files.h"
#include "bubbles/scenarios.h"
#include "bubbles/shot.h"

namespace {

constexpr int kFullRows = 20;

// A random full board, shots fanned over the whole range of angles.
void BM_ResolveShotFullBoard(benchmark::State& state) {
  const bub::Board board = bub::fullBoard(kFullRows, bub::kColorCount, 42);
  bub::ShotResult result;
  int shot = 0;
  for (auto _ : state) {
    bub::Board copy = board;
    const double angle = bub::kMinAngle + (shot * 7) % 161;
    bub::resolveShot(copy, bub::layout::kCatapult, angle, bub::Ball{shot % bub::kColorCount}, result);
    benchmark::DoNotOptimize(result.settle.popped.data());
    ++shot;
  }
}
BENCHMARK(BM_ResolveShotFullBoard);

// Repeats one shot on a fresh copy of `board` and reports what it popped and dropped.
void repeatShot(benchmark::State& state, const bub::Board& board, double angle, bub::Ball ball) {
  bub::ShotResult result;
  for (auto _ : state) {
    bub::Board copy = board;
    bub::resolveShot(copy, bub::layout::kCatapult, angle, ball, result);
    benchmark::DoNotOptimize(result.settle.popped.data());
  }
  state.counters["popped"] = static_cast<double>(result.settle.popped.size());
  state.counters["dropped"] = static_cast<double>(result.settle.dropped.size());
}

// The heaviest shot: pops a 31-ball chain and drops 189 bubbles.
void BM_ResolveShotBigDrop(benchmark::State& state) { repeatShot(state, bub::chainBoard(kFullRows, 42), 90, bub::Ball{0}); }
BENCHMARK(BM_ResolveShotBigDrop);

// One colour everywhere: the pop flood fill walks the whole board.
void BM_ResolveShotWholeBoardPop(benchmark::State& state) {
  repeatShot(state, bub::fullBoard(kFullRows, 1, 42), 75, bub::Ball{0});
}
BENCHMARK(BM_ResolveShotWholeBoardPop);

// The aim line with one bounce, drawn every frame while aiming.
void BM_AimLine(benchmark::State& state) {
  const bub::Board board = bub::fullBoard(10, bub::kColorCount, 7);
  int shot = 0;
  for (auto _ : state) {
    const bub::AimLine line = bub::aimLine(board, bub::layout::kCatapult, 20 + (shot++ % 140));
    benchmark::DoNotOptimize(line.points.data());
  }
}
BENCHMARK(BM_AimLine);

// One bot decision (161 angles, two balls) on the last level.
void BM_BotMove(benchmark::State& state) {
  const bub::Session session(bub::loadLevelForPlay(bub::defaultLevelDir(), 100), {.seed = 3});
  for (auto _ : state) benchmark::DoNotOptimize(bub::chooseMove(session));
}
BENCHMARK(BM_BotMove)->Unit(benchmark::kMicrosecond);

// The bot plays every level file to its end (target: under 30 s in total).
void BM_BotPlaysEveryLevel(benchmark::State& state) {
  const bub::LevelSet set = bub::loadLevelSet(bub::defaultLevelDir());
  int won = 0;
  for (auto _ : state) {
    won = 0;
    for (const bub::Level& level : set.levels) won += bub::playLevel(level, bub::botSeed(level.number)).won ? 1 : 0;
  }
  state.counters["levels"] = static_cast<double>(set.levels.size());
  state.counters["won"] = won;
}
BENCHMARK(BM_BotPlaysEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
