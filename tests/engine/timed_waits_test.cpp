// The routines' timed waits: whatever the steps (short frames, minute-long steps,
// waits due at once, waits far past the wheel), each frame takes exactly the waits a
// sorted list would give, earliest first and in queue order at equal times.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/timed_waits.h"

using eng::TimedWaits;

namespace {

// The plain answer: every wait due by the limit, sorted.
struct SortedList {
  std::vector<TimedWaits::Wait> waits;
  std::vector<TimedWaits::Wait> takeDue(double limit) {
    std::vector<TimedWaits::Wait> due, rest;
    for (const auto& w : waits) (w.at <= limit ? due : rest).push_back(w);
    waits = rest;
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.at != b.at ? a.at < b.at : a.seq < b.seq; });
    return due;
  }
};

bool same(const std::vector<TimedWaits::Wait>& a, const std::vector<TimedWaits::Wait>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](auto& x, auto& y) { return x.at == y.at && x.seq == y.seq && x.id == y.id; });
}

}  // namespace

TEST(TimedWaits, EachFrameTakesWhatASortedListWould) {
  struct Case {
    const char* name;
    double minStep, maxStep;  // frame lengths
    double maxWait;           // waits from 0 to this (some already due)
    int perFrame = 4;         // new waits a frame: up to one less than this
  };
  const Case cases[] = {
      {"the runner's step, fish-sized waits", 0.1, 0.1, 12},
      {"window frames", 0.008, 0.034, 3},
      {"waits past the wheel", 0.1, 0.1, 200},
      {"minute-long steps", 30, 60, 90},
      {"mixed", 0.001, 20, 70},
      {"crowded buckets", 0.1, 0.1, 3, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> step(c.minStep, c.maxStep), wait(-0.5, c.maxWait);
    TimedWaits wheel;
    SortedList list;
    std::vector<TimedWaits::Wait> due;
    double now = 0;
    std::uint64_t seq = 0;
    for (int frame = 0; frame < 3000; ++frame) {
      // A few new waits, a quarter of them at times already used (equal times keep
      // their queue order).
      const int n = static_cast<int>(rng() % static_cast<unsigned>(c.perFrame));
      for (int i = 0; i < n; ++i) {
        double at = now + wait(rng);
        if (rng() % 4 == 0 && !list.waits.empty()) at = list.waits[rng() % list.waits.size()].at;
        const TimedWaits::Wait w{at, seq, seq * 10 + 1};
        ++seq;
        wheel.push(w);
        list.waits.push_back(w);
      }
      now += step(rng);
      wheel.takeDue(now, due);
      const auto expected = list.takeDue(now);
      ASSERT_TRUE(same(due, expected)) << "frame " << frame << ": " << due.size() << " taken, " << expected.size()
                                       << " due";
      ASSERT_EQ(wheel.size(), list.waits.size());
    }
  }
}
