#include "engine/routine_scheduler.h"

#include <algorithm>
#include <functional>

#include "engine/clock.h"
#include "engine/frame_time.h"

namespace eng {
namespace {
// How many resumes ahead a due routine's frame is asked for.
constexpr std::size_t kFramesAhead = 4;
}  // namespace

RoutineScheduler::Entry* RoutineScheduler::entry(std::uint64_t id) {
  const auto slot = SlotIds::slot(id);
  if (id == 0 || slot >= slots_.size() || slots_[slot].id != id) return nullptr;
  return &slots_[slot];
}
const RoutineScheduler::Entry* RoutineScheduler::entry(std::uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->entry(id);
}

RoutineId RoutineScheduler::start(std::uint64_t component, Routine::Handle handle) {
  const std::size_t slot = slots_.acquire();
  const std::uint64_t id = SlotIds::make(nextSerial_++, slot);
  Entry& r = slots_[slot];
  ++live_;
  r.id = id;
  r.component = component;
  r.handle = handle;
  byOwner_[component].push_back(id);
  resumeOne(id);
  return RoutineId{id};
}

void RoutineScheduler::destroyAll() {
  for (auto& r : slots_)
    if (r.id != 0 && r.handle) r.handle.destroy();
  slots_.clear();
  live_ = 0;
  byOwner_.clear();
  timedWaits_.clear();
  due_.clear();
  frameWaits_.clear();
  endOfFrameWaits_.clear();
}

void RoutineScheduler::resumeOne(std::uint64_t id) {
  if (Entry* r = entry(id)) resumeEntry(id, *r);
}

// (Inline: the frame's passes run it for every routine they wake.)
[[gnu::always_inline]] inline void RoutineScheduler::resumeEntry(std::uint64_t id, Entry& r) {
  Routine::promise_type& promise = r.handle.promise();
  if (promise.stopRequested) [[unlikely]] {
    finish(id);
    return;
  }
  promise.running = true;
  promise.wait.kind = WaitKind::None;  // an awaitable that says nothing waits for the next frame
  r.handle.resume();
  // Slots may have been added during resume; the entries stay where they are, and a
  // running routine is only marked for stopping, never freed.
  promise.running = false;
  if (promise.finished || promise.stopRequested) [[unlikely]] {
    finish(id);
    return;
  }
  queue(id, r, promise.wait);
}

[[gnu::always_inline]] inline void RoutineScheduler::queue(std::uint64_t id, Entry& r, RoutineWait& wait) {
  r.frameQueued = clock_.frameCount;
  // The two waits of nearly every resume first (a swim's turn and move, a short hop).
  if (wait.kind == WaitKind::Seconds) [[likely]] {
    timedWaits_.push(clock_.time + wait.seconds, id);
    return;
  }
  if (wait.kind == WaitKind::NextFrame) {
    frameWaits_.push_back(id);
    return;
  }
  queueOther(id, r, wait);
}

void RoutineScheduler::queueOther(std::uint64_t id, Entry& r, RoutineWait& wait) {
  switch (wait.kind) {
    case WaitKind::RealSeconds:
      r.resumeAt = clock_.unscaledTime + wait.seconds;
      frameWaits_.push_back(id);
      break;
    case WaitKind::EndOfFrame:
      endOfFrameWaits_.push_back(id);
      break;
    case WaitKind::Child: {
      if (Entry* child = entry(wait.childId)) {
        child->waiters.push_back(id);
      } else {
        wait.kind = WaitKind::NextFrame;  // already over
        frameWaits_.push_back(id);
      }
      break;
    }
    case WaitKind::Seconds:
    case WaitKind::None:
    case WaitKind::NextFrame:
    case WaitKind::Until:
      frameWaits_.push_back(id);
      break;
  }
}

void RoutineScheduler::resume(bool endOfFrame) {
  // Each list is swapped with a spare emptied one, so no frame gives back or asks for
  // memory for them (routines resumed meanwhile file into the spare).
  if (endOfFrame) {
    std::vector<std::uint64_t> list = takeList(endOfFrameWaits_);
    for (std::uint64_t id : list) resumeOne(id);
    giveBack(std::move(list));
    return;
  }
  // Timed waits, earliest first; a routine queued in this frame waits for the next.
  // (Those a resume queues are filed for the next frame's look.) Every id in the lists
  // has its slot (destroyAll empties them with the slots): only its id is checked.
  auto due = std::move(due_);
  timedWaits_.takeDue(clock_.time + kTimeEpsilon, due);
  // A thousand fish wake a few dozen routines a frame, each of them cold: their entries
  // are asked for from memory at once, and the frame of the routine a few resumes on
  // while this one runs (on a busy machine a resume is shorter than a trip to memory).
  // The entries found for that are kept for the resumes (entries never move; each id is
  // checked then).
  const TimedWaits::Wait* const waits = due.data();
  const std::size_t dueCount = due.size();
  auto found = std::move(dueEntries_);
  found.resize(dueCount);
  Entry** const entries = found.data();
  for (std::size_t i = 0; i < dueCount; ++i) {
    entries[i] = &slots_[SlotIds::slot(waits[i].id)];
    __builtin_prefetch(entries[i]);
  }
  const auto prefetchFrame = [](const Entry* e) {
    const char* frame = static_cast<const char*>(e->handle.address());  // null in a free slot: harmless
    __builtin_prefetch(frame);
    __builtin_prefetch(frame + 64);
    __builtin_prefetch(frame + 128);
  };
  for (std::size_t i = 0; i < std::min(dueCount, kFramesAhead); ++i) prefetchFrame(entries[i]);
  for (std::size_t i = 0; i < dueCount; ++i) {
    const TimedWaits::Wait& w = waits[i];
    Entry& r = *entries[i];
    if (i + kFramesAhead < dueCount) prefetchFrame(entries[i + kFramesAhead]);
    if (r.id != w.id || r.handle.promise().wait.kind != WaitKind::Seconds) continue;
    if (r.frameQueued >= clock_.frameCount) [[unlikely]] {
      timedWaits_.requeue(w);
      continue;
    }
    resumeEntry(w.id, r);
  }
  dueEntries_ = std::move(found);
  due_ = std::move(due);
  std::vector<std::uint64_t> list = takeList(frameWaits_);
  for (const std::uint64_t *at = list.data(), *end = at + list.size(); at != end; ++at) {
    const std::uint64_t id = *at;
    Entry& r = slots_[SlotIds::slot(id)];
    if (r.id != id) continue;
    bool ready = false;
    if (r.frameQueued < clock_.frameCount) {
      const RoutineWait& wait = r.handle.promise().wait;
      switch (wait.kind) {
        case WaitKind::RealSeconds: ready = clock_.unscaledTime + kTimeEpsilon >= r.resumeAt; break;
        case WaitKind::Until: ready = !wait.condition || (*wait.condition)(); break;
        default: ready = true; break;
      }
    }
    if (ready)
      resumeEntry(id, r);
    else
      frameWaits_.push_back(id);
  }
  giveBack(std::move(list));
}

std::vector<std::uint64_t> RoutineScheduler::takeList(std::vector<std::uint64_t>& waits) {
  std::vector<std::uint64_t> list = std::move(waits);
  waits = std::move(spare_);
  waits.clear();
  return list;
}

void RoutineScheduler::giveBack(std::vector<std::uint64_t>&& list) {
  list.clear();
  if (list.capacity() > spare_.capacity()) spare_ = std::move(list);
}

void RoutineScheduler::finish(std::uint64_t id) {
  Entry* r = entry(id);
  if (!r) return;
  if (r->handle && r->handle.promise().running) {  // stopped from inside itself: ends at its next suspension
    r->handle.promise().stopRequested = true;
    return;
  }
  auto waiters = std::move(r->waiters);
  if (r->handle) r->handle.destroy();
  if (auto owned = byOwner_.find(r->component); owned != byOwner_.end()) {
    std::vector<std::uint64_t>& ids = owned->second;
    if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) ids.erase(at);
    if (ids.empty()) byOwner_.erase(owned);
  }
  *r = Entry{};
  slots_.release(SlotIds::slot(id));
  --live_;
  for (std::uint64_t w : waiters) {
    Entry* wi = entry(w);
    if (!wi) continue;
    wi->handle.promise().wait.kind = WaitKind::NextFrame;
    wi->frameQueued = clock_.frameCount - 1;  // may resume in this frame's pass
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
