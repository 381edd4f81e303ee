#include "engine/routine_scheduler.h"

#include <algorithm>
#include <functional>

#include "engine/clock.h"
#include "engine/frame_time.h"

namespace eng {

RoutineId RoutineScheduler::start(ObjRef object, std::uint64_t component, Routine::Handle handle) {
  const std::uint64_t id = nextId_++;
  Entry& r = routines_[id];
  r.object = object;
  r.component = component;
  r.handle = handle;
  byOwner_[component].push_back(id);
  resumeOne(id);
  return RoutineId{id};
}

void RoutineScheduler::destroyAll() {
  for (auto& [id, r] : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  byOwner_.clear();
}

void RoutineScheduler::resumeOne(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it != routines_.end()) resumeEntry(id, it->second);
}

void RoutineScheduler::resumeEntry(std::uint64_t id, Entry& r) {
  if (r.stopRequested) {
    finish(id);
    return;
  }
  r.running = true;
  r.handle.resume();
  // The map may have grown during resume; its entries stay where they are, and a
  // running routine is only marked for stopping, never erased.
  Entry& after = r;
  after.running = false;
  if (after.handle.promise().finished || after.stopRequested) {
    finish(id);
    return;
  }
  after.wait = std::move(after.handle.promise().wait);
  after.handle.promise().wait = {};
  queue(id, after);
}

void RoutineScheduler::queue(std::uint64_t id, Entry& r) {
  r.frameQueued = clock_.frameCount;
  switch (r.wait.kind) {
    case WaitKind::Seconds:
      r.resumeAt = clock_.time + r.wait.seconds;
      timedWaits_.push_back({r.resumeAt, waitSeq_++, id});
      std::push_heap(timedWaits_.begin(), timedWaits_.end(), std::greater<>());
      break;
    case WaitKind::RealSeconds:
      r.resumeAt = clock_.unscaledTime + r.wait.seconds;
      frameWaits_.push_back(id);
      break;
    case WaitKind::EndOfFrame:
      endOfFrameWaits_.push_back(id);
      break;
    case WaitKind::Child: {
      auto child = routines_.find(r.wait.childId);
      if (child == routines_.end()) {
        r.wait.kind = WaitKind::NextFrame;  // already over
        frameWaits_.push_back(id);
      } else {
        child->second.waiters.push_back(id);
      }
      break;
    }
    case WaitKind::None:
    case WaitKind::NextFrame:
    case WaitKind::Until:
      frameWaits_.push_back(id);
      break;
  }
}

void RoutineScheduler::resume(bool endOfFrame) {
  if (endOfFrame) {
    auto list = std::move(endOfFrameWaits_);
    endOfFrameWaits_.clear();
    for (std::uint64_t id : list) resumeOne(id);
    return;
  }
  // Timed waits, earliest first; a routine queued in this frame waits for the next.
  std::vector<TimedWait> deferred;
  while (!timedWaits_.empty() && timedWaits_.front().at <= clock_.time + kTimeEpsilon) {
    std::pop_heap(timedWaits_.begin(), timedWaits_.end(), std::greater<>());
    TimedWait w = timedWaits_.back();
    timedWaits_.pop_back();
    auto it = routines_.find(w.id);
    if (it == routines_.end() || it->second.wait.kind != WaitKind::Seconds) continue;
    if (it->second.frameQueued >= clock_.frameCount) {
      deferred.push_back(w);
      continue;
    }
    resumeEntry(w.id, it->second);
  }
  for (auto& w : deferred) {
    timedWaits_.push_back(w);
    std::push_heap(timedWaits_.begin(), timedWaits_.end(), std::greater<>());
  }
  auto list = std::move(frameWaits_);
  frameWaits_.clear();
  for (std::uint64_t id : list) {
    auto it = routines_.find(id);
    if (it == routines_.end()) continue;
    Entry& r = it->second;
    bool ready = false;
    if (r.frameQueued < clock_.frameCount) {
      switch (r.wait.kind) {
        case WaitKind::RealSeconds: ready = clock_.unscaledTime + kTimeEpsilon >= r.resumeAt; break;
        case WaitKind::Until: ready = !r.wait.predicate || r.wait.predicate(); break;
        default: ready = true; break;
      }
    }
    if (ready)
      resumeEntry(id, r);
    else
      frameWaits_.push_back(id);
  }
}

void RoutineScheduler::finish(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  if (it->second.running) {  // stopped from inside itself: ends at its next suspension
    it->second.stopRequested = true;
    return;
  }
  auto waiters = std::move(it->second.waiters);
  if (it->second.handle) it->second.handle.destroy();
  if (auto owned = byOwner_.find(it->second.component); owned != byOwner_.end()) {
    std::vector<std::uint64_t>& ids = owned->second;
    if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) ids.erase(at);
    if (ids.empty()) byOwner_.erase(owned);
  }
  routines_.erase(it);
  for (std::uint64_t w : waiters) {
    auto wi = routines_.find(w);
    if (wi == routines_.end()) continue;
    wi->second.wait.kind = WaitKind::NextFrame;
    wi->second.frameQueued = clock_.frameCount - 1;  // may resume in this frame's pass
    frameWaits_.push_back(w);
  }
}

void RoutineScheduler::stopOwner(std::uint64_t component) {
  auto owned = byOwner_.find(component);
  if (owned == byOwner_.end()) return;
  const std::vector<std::uint64_t> ids = owned->second;  // finish() edits the list
  for (auto id : ids) finish(id);
}

}  // namespace eng
