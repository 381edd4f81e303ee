// The world's routine scheduler against a plain one that keeps every timed wait in one
// list and sorts the due ones each frame: routines of random waits (seconds of every
// length, the next frame, the end of the frame, real seconds, conditions, other
// routines), some stopped mid-wait by others, by themselves or with their owner, and
// some started between frames, must be resumed in the same order in every frame
// whatever the steps. The order of resumes decides the order of a game's random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "engine/clock.h"
#include "engine/frame_time.h"
#include "engine/routine.h"
#include "engine/routine_scheduler.h"

namespace {

using eng::FrameClock;
using eng::Routine;
using eng::RoutineId;
using eng::RoutineWait;
using eng::WaitKind;

// The rules of the scheduler written plainly (a map of routines, a list of timed waits).
class PlainScheduler {
 public:
  explicit PlainScheduler(const FrameClock& clock) : clock_(clock) {}
  PlainScheduler(const PlainScheduler&) = delete;
  PlainScheduler& operator=(const PlainScheduler&) = delete;
  ~PlainScheduler() {
    for (auto& [id, r] : routines_) r.handle.destroy();
  }

  RoutineId start(std::uint64_t component, Routine::Handle handle) {
    const std::uint64_t id = nextId_++;
    routines_[id] = R{handle, component};
    resumeOne(id);
    return RoutineId{id};
  }
  void resume(bool endOfFrame) {
    if (endOfFrame) {
      const std::vector<std::uint64_t> list = std::exchange(endOfFrameWaits_, {});
      for (std::uint64_t id : list) resumeOne(id);
      return;
    }
    const double limit = clock_.time + eng::kTimeEpsilon;
    std::vector<Timed> due;
    std::vector<Timed> rest;
    for (const Timed& w : timed_) (w.at <= limit ? due : rest).push_back(w);
    timed_ = rest;
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) { return a.at != b.at ? a.at < b.at : a.seq < b.seq; });
    for (const Timed& w : due) {
      R* r = find(w.id);
      if (!r || r->wait.kind != WaitKind::Seconds) continue;
      if (r->frameQueued >= clock_.frameCount) {
        timed_.push_back(w);
        continue;
      }
      resumeEntry(w.id, *r);
    }
    const std::vector<std::uint64_t> list = std::exchange(frameWaits_, {});
    for (std::uint64_t id : list) {
      R* r = find(id);
      if (!r) continue;
      bool ready = false;
      if (r->frameQueued < clock_.frameCount) {
        if (r->wait.kind == WaitKind::RealSeconds)
          ready = clock_.unscaledTime + eng::kTimeEpsilon >= r->resumeAt;
        else if (r->wait.kind == WaitKind::Until)
          ready = !r->wait.condition || (*r->wait.condition)();
        else
          ready = true;
      }
      if (ready)
        resumeEntry(id, *r);
      else
        frameWaits_.push_back(id);
    }
  }
  void stop(RoutineId id) { finish(id.value); }
  void stopOwner(std::uint64_t component) {
    std::vector<std::uint64_t> ids;  // in the order they started
    for (const auto& [id, r] : routines_)
      if (r.component == component) ids.push_back(id);
    for (std::uint64_t id : ids) finish(id);
  }
  [[nodiscard]] bool running(RoutineId id) const { return routines_.count(id.value) != 0; }
  [[nodiscard]] std::size_t count() const { return routines_.size(); }

 private:
  struct R {
    Routine::Handle handle;
    std::uint64_t component = 0;
    RoutineWait wait;
    std::int64_t frameQueued = 0;
    double resumeAt = 0;
    std::vector<std::uint64_t> waiters;
  };
  struct Timed {
    double at;
    std::uint64_t seq;
    std::uint64_t id;
  };

  R* find(std::uint64_t id) {
    auto it = routines_.find(id);
    return it == routines_.end() ? nullptr : &it->second;
  }
  void resumeOne(std::uint64_t id) {
    if (R* r = find(id)) resumeEntry(id, *r);
  }
  void resumeEntry(std::uint64_t id, R& r) {
    Routine::promise_type& promise = r.handle.promise();
    if (promise.stopRequested) {
      finish(id);
      return;
    }
    promise.running = true;
    r.handle.resume();
    promise.running = false;
    if (promise.finished || promise.stopRequested) {
      finish(id);
      return;
    }
    r.wait = promise.wait;
    promise.wait = {};
    r.frameQueued = clock_.frameCount;
    switch (r.wait.kind) {
      case WaitKind::Seconds: timed_.push_back({clock_.time + r.wait.seconds, seq_++, id}); break;
      case WaitKind::RealSeconds:
        r.resumeAt = clock_.unscaledTime + r.wait.seconds;
        frameWaits_.push_back(id);
        break;
      case WaitKind::EndOfFrame: endOfFrameWaits_.push_back(id); break;
      case WaitKind::Child:
        if (R* child = find(r.wait.childId)) {
          child->waiters.push_back(id);
        } else {
          r.wait.kind = WaitKind::NextFrame;
          frameWaits_.push_back(id);
        }
        break;
      default: frameWaits_.push_back(id); break;
    }
  }
  void finish(std::uint64_t id) {
    R* r = find(id);
    if (!r) return;
    if (r->handle.promise().running) {
      r->handle.promise().stopRequested = true;
      return;
    }
    const std::vector<std::uint64_t> waiters = std::move(r->waiters);
    r->handle.destroy();
    routines_.erase(id);
    for (std::uint64_t w : waiters) {
      R* wi = find(w);
      if (!wi) continue;
      wi->wait.kind = WaitKind::NextFrame;
      wi->frameQueued = clock_.frameCount - 1;
      frameWaits_.push_back(w);
    }
  }

  const FrameClock& clock_;
  std::map<std::uint64_t, R> routines_;
  std::uint64_t nextId_ = 1;
  std::vector<Timed> timed_;
  std::uint64_t seq_ = 0;
  std::vector<std::uint64_t> frameWaits_;
  std::vector<std::uint64_t> endOfFrameWaits_;
};

// Timed waits of every length: due at once, in the past, a hair ahead, a step or a few,
// a swim, past the wheel's minute, far past it.
constexpr double kSeconds[] = {0, -1, -0.02, 1e-7, 0.05, 0.1, 0.1, 0.3, 1, 5.5, 9.75, 59.8, 64, 70, 200};

// A resume written down: which routine, its how-manieth step, in which frame.
struct Mark {
  int routine;
  int step;
  std::int64_t frame;
  bool operator==(const Mark&) const = default;
};

// A tank of routines on one scheduler, every resume written down in order.
template <class Scheduler>
struct Play {
  FrameClock clock;
  Scheduler scheduler{clock};
  std::vector<Mark> marks;
  std::vector<RoutineId> ids;  // by routine number

  int begin(std::uint64_t component) {
    const int n = static_cast<int>(ids.size());
    ids.push_back({});
    ids[static_cast<std::size_t>(n)] = scheduler.start(component, body(n, component).release());
    return n;
  }
  void frame(float dt, float timeScale) {
    clock.timeScale = timeScale;
    clock.unscaledDeltaTime = dt;
    clock.deltaTime = dt * timeScale;
    clock.unscaledTime += dt;
    clock.time += clock.deltaTime;
    ++clock.frameCount;
  }

  Routine body(int n, std::uint64_t component) {
    std::mt19937_64 rng(static_cast<std::uint64_t>(n) * 7919 + 1);
    const int steps = 1 + static_cast<int>(rng() % 40);
    for (int step = 0; step < steps; ++step) {
      marks.push_back({n, step, clock.frameCount});
      const auto pick = rng() % 100;
      const auto other = [&] { return ids[static_cast<std::size_t>(rng() % ids.size())]; };
      if (pick < 45) {
        co_await eng::wait(kSeconds[rng() % std::size(kSeconds)]);
      } else if (pick < 55) {
        co_await eng::nextFrame();
      } else if (pick < 60) {
        co_await eng::endOfFrame();
      } else if (pick < 64) {
        co_await eng::waitRealtime(kSeconds[rng() % std::size(kSeconds)]);
      } else if (pick < 68) {
        const std::int64_t every = 2 + static_cast<std::int64_t>(rng() % 5);
        co_await eng::waitUntil([this, every] { return clock.frameCount % every == 0; });
      } else if (pick < 74) {
        co_await eng::waitFor(ids[static_cast<std::size_t>(begin(component))]);
      } else if (pick < 78) {
        co_await eng::waitFor(other());
      } else if (pick < 86) {
        scheduler.stop(other());  // maybe mid-wait, maybe itself, maybe long over
        co_await eng::wait(0.1);
      } else if (pick < 89) {
        scheduler.stopOwner(rng() % 5);  // maybe its own
        co_await eng::nextFrame();
      } else if (pick < 93) {
        scheduler.stop(ids[static_cast<std::size_t>(n)]);  // ends at this suspension
        co_await eng::nextFrame();
      } else {
        begin(rng() % 5);
        co_await eng::wait(kSeconds[rng() % std::size(kSeconds)]);
      }
    }
  }
};

}  // namespace

TEST(RoutineOrder, EveryFrameResumesInThePlainSchedulersOrder) {
  struct Case {
    const char* name;
    float minStep, maxStep;  // frame lengths
    int stillEvery = 0;      // every n-th frame the game's time stands still (0: never)
  };
  const Case cases[] = {
      {"the runner's step", 0.1f, 0.1f},
      {"window frames", 0.008f, 0.034f},
      {"long steps past the wheel", 20, 90},
      {"mixed, with frames where time stands still", 0.001f, 8, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play<eng::RoutineScheduler> fast;
    Play<PlainScheduler> plain;
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<float> step(c.minStep, c.maxStep);
    for (int i = 0; i < 150; ++i) {
      fast.begin(static_cast<std::uint64_t>(i % 5));
      plain.begin(static_cast<std::uint64_t>(i % 5));
    }
    for (int frame = 0; frame < 2000; ++frame) {
      const float dt = step(rng);
      const float scale = c.stillEvery != 0 && frame % c.stillEvery == 0 ? 0.0f : 1.0f;
      fast.frame(dt, scale);
      plain.frame(dt, scale);
      // Between frames (a component's update): new routines, some stopped mid-wait.
      const auto news = rng() % 6;
      for (std::uint64_t k = 0; k < news; ++k) {
        const std::uint64_t component = rng() % 5;
        fast.begin(component);
        plain.begin(component);
      }
      if (rng() % 3 == 0) {
        const auto n = rng() % fast.ids.size();
        fast.scheduler.stop(fast.ids[n]);
        plain.scheduler.stop(plain.ids[n]);
      }
      if (rng() % 50 == 0) {
        const std::uint64_t component = rng() % 5;
        fast.scheduler.stopOwner(component);
        plain.scheduler.stopOwner(component);
      }
      for (const bool endOfFrame : {false, true}) {
        fast.scheduler.resume(endOfFrame);
        plain.scheduler.resume(endOfFrame);
      }
      ASSERT_EQ(fast.marks.size(), plain.marks.size()) << "frame " << frame;
      ASSERT_TRUE(fast.marks == plain.marks) << "frame " << frame;
      ASSERT_EQ(fast.scheduler.count(), plain.scheduler.count()) << "frame " << frame;
    }
    std::size_t live = 0;
    for (std::size_t n = 0; n < fast.ids.size(); ++n) {
      ASSERT_EQ(fast.scheduler.running(fast.ids[n]), plain.scheduler.running(plain.ids[n])) << "routine " << n;
      live += fast.scheduler.running(fast.ids[n]) ? 1 : 0;
    }
    EXPECT_GT(live, 0u) << "routines still waiting at the end";
    EXPECT_GT(fast.marks.size(), 15000u) << "the tank stayed busy";
  }
}
