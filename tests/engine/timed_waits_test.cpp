// The routines' timed waits: whatever the steps (short frames, minute-long steps,
// waits due at once, waits far past the wheel, waits given back for the next frame),
// each frame takes exactly the waits a sorted list would give, earliest first and in
// the order they were filed at equal times.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/timed_waits.h"

using eng::TimedWaits;

namespace {

struct Filed {
  double at;
  std::uint64_t seq;  // the order it was filed in
  std::uint64_t id;
};

// The plain answer: every wait due by the limit, sorted.
struct SortedList {
  std::vector<Filed> waits;
  std::vector<Filed> takeDue(double limit) {
    std::vector<Filed> due, rest;
    for (const auto& w : waits) (w.at <= limit ? due : rest).push_back(w);
    waits = rest;
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.at != b.at ? a.at < b.at : a.seq < b.seq; });
    return due;
  }
};

bool same(const std::vector<TimedWaits::Wait>& a, const std::vector<Filed>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](auto& x, auto& y) { return x.at == y.at && x.id == y.id; });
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
    std::vector<Filed> expected;
    double now = 0;
    std::uint64_t seq = 0;
    for (int frame = 0; frame < 3000; ++frame) {
      // A few new waits, a quarter of them at times already used (equal times keep
      // the order they were filed in), among them a few of the last frame's waits given
      // back as they are looked at (their routines were filed in that frame): each keeps
      // its place before the waits filed after it.
      const int n = static_cast<int>(rng() % static_cast<unsigned>(c.perFrame));
      std::size_t looked = 0;
      for (int i = 0; i < n || looked < expected.size();) {
        if (looked < expected.size() && (i >= n || rng() % 2 == 0)) {
          if (rng() % 8 == 0) {
            wheel.requeue(due[looked]);
            list.waits.push_back(expected[looked]);
          }
          ++looked;
          continue;
        }
        double at = now + wait(rng);
        if (rng() % 4 == 0 && !list.waits.empty()) at = list.waits[rng() % list.waits.size()].at;
        if (rng() % 2 == 0 && !list.waits.empty() && list.waits.back().seq < seq - 1) at = list.waits.back().at;  // one given back
        const Filed w{at, seq, seq * 10 + 1};
        ++seq;
        wheel.push(w.at, w.id);
        list.waits.push_back(w);
        ++i;
      }
      now += step(rng);
      wheel.takeDue(now, due);
      expected = list.takeDue(now);
      ASSERT_TRUE(same(due, expected)) << "frame " << frame << ": " << due.size() << " taken, " << expected.size()
                                       << " due";
      ASSERT_EQ(wheel.size(), list.waits.size());
    }
  }
}
