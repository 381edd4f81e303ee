#include "engine/routine_scheduler.h"

#include <algorithm>
#include <functional>

#include "engine/clock.h"
#include "engine/frame_time.h"

namespace eng {
namespace {
constexpr unsigned kSlotBits = 24;
constexpr std::uint64_t kSlotMask = (std::uint64_t{1} << kSlotBits) - 1;
// How many resumes ahead a routine's frame is asked for (its slot twice as far): a
// resume is shorter than a trip to memory on a busy machine.
constexpr std::size_t kPrefetchAhead = 2;
}  // namespace

RoutineScheduler::Entry* RoutineScheduler::entry(std::uint64_t id) {
  const auto slot = static_cast<std::size_t>(id & kSlotMask);
  if (id == 0 || slot >= slots_.size() || slots_[slot].id != id) return nullptr;
  return &slots_[slot];
}
const RoutineScheduler::Entry* RoutineScheduler::entry(std::uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->entry(id);
}

RoutineId RoutineScheduler::start(ObjRef object, std::uint64_t component, const void* owner, Routine::Handle handle) {
  const std::size_t slot = slots_.acquire();
  const std::uint64_t id = (nextSerial_++ << kSlotBits) | slot;
  Entry& r = slots_[slot];
  ++live_;
  r.id = id;
  r.object = object;
  r.component = component;
  r.owner = owner;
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
}

void RoutineScheduler::resumeOne(std::uint64_t id) {
  if (Entry* r = entry(id)) resumeEntry(id, *r);
}

void RoutineScheduler::resumeEntry(std::uint64_t id, Entry& r) {
  Routine::promise_type& promise = r.handle.promise();
  if (promise.stopRequested) {
    finish(id);
    return;
  }
  promise.running = true;
  r.handle.resume();
  // Slots may have been added during resume; the entries stay where they are, and a
  // running routine is only marked for stopping, never freed.
  Entry& after = r;
  promise.running = false;
  if (promise.finished || promise.stopRequested) {
    finish(id);
    return;
  }
  RoutineWait& next = promise.wait;
  after.wait = next;
  next = {};
  queue(id, after);
}

void RoutineScheduler::queue(std::uint64_t id, Entry& r) {
  r.frameQueued = clock_.frameCount;
  switch (r.wait.kind) {
    case WaitKind::Seconds:
      timedWaits_.push({clock_.time + r.wait.seconds, waitSeq_++, id});
      break;
    case WaitKind::RealSeconds:
      r.resumeAt = clock_.unscaledTime + r.wait.seconds;
      frameWaits_.push_back(id);
      break;
    case WaitKind::EndOfFrame:
      endOfFrameWaits_.push_back(id);
      break;
    case WaitKind::Child: {
      if (Entry* child = entry(r.wait.childId)) {
        child->waiters.push_back(id);
      } else {
        r.wait.kind = WaitKind::NextFrame;  // already over
        frameWaits_.push_back(id);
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
  // Each list is swapped with a spare emptied one, so no frame gives back or asks for
  // memory for them (routines resumed meanwhile file into the spare).
  if (endOfFrame) {
    std::vector<std::uint64_t> list = takeList(endOfFrameWaits_);
    for (std::uint64_t id : list) resumeOne(id);
    giveBack(std::move(list));
    prefetchNextFrame(true);
    return;
  }
  // Timed waits, earliest first; a routine queued in this frame waits for the next.
  // (Those a resume queues are filed for the next frame's look.)
  auto due = std::move(due_);
  timedWaits_.takeDue(clock_.time + kTimeEpsilon, due);
  const auto dueId = [&due](std::size_t i) { return i < due.size() ? due[i].id : 0; };
  for (std::size_t i = 0; i < kPrefetchAhead; ++i) prefetch(dueId(i), dueId(i + kPrefetchAhead));
  for (std::size_t i = 0; i < due.size(); ++i) {
    const TimedWaits::Wait& w = due[i];
    prefetch(dueId(i + kPrefetchAhead), dueId(i + 2 * kPrefetchAhead));
    Entry* r = entry(w.id);
    if (!r || r->wait.kind != WaitKind::Seconds) continue;
    if (r->frameQueued >= clock_.frameCount) {
      timedWaits_.push(w);
      continue;
    }
    resumeEntry(w.id, *r);
  }
  due_ = std::move(due);
  std::vector<std::uint64_t> list = takeList(frameWaits_);
  const auto listId = [&list](std::size_t i) { return i < list.size() ? list[i] : 0; };
  for (std::size_t i = 0; i < kPrefetchAhead; ++i) prefetch(listId(i), listId(i + kPrefetchAhead));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::uint64_t id = list[i];
    prefetch(listId(i + kPrefetchAhead), listId(i + 2 * kPrefetchAhead));
    Entry* found = entry(id);
    if (!found) continue;
    Entry& r = *found;
    bool ready = false;
    if (r.frameQueued < clock_.frameCount) {
      switch (r.wait.kind) {
        case WaitKind::RealSeconds: ready = clock_.unscaledTime + kTimeEpsilon >= r.resumeAt; break;
        case WaitKind::Until: ready = !r.wait.condition || (*r.wait.condition)(); break;
        default: ready = true; break;
      }
    }
    if (ready)
      resumeEntry(id, r);
    else
      frameWaits_.push_back(id);
  }
  giveBack(std::move(list));
  prefetchNextFrame(false);
}

void RoutineScheduler::prefetchNextFrame(bool frames) const {
  // A full tank wakes a few routines a frame, each of them cold: a prefetch a couple of
  // resumes ahead comes too late for the first ones, so they are asked for a frame early
  // (in two stages, as a slot's lines say where its frame is).
  const double limit = clock_.time + clock_.deltaTime + kTimeEpsilon;
  timedWaits_.forEachDueBy(limit, [this, frames](std::uint64_t id) {
    if (frames) {
      prefetch(id, 0);
    } else if (const auto slot = static_cast<std::size_t>(id & kSlotMask); slot < slots_.size()) {
      __builtin_prefetch(&slots_[slot]);
    }
  });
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

void RoutineScheduler::prefetch(std::uint64_t next, std::uint64_t afterNext) const {
  // The routines to resume lie all over memory (a thousand fish wake a few dozen a
  // frame): while one runs, the slots and then the frames, owners and objects of the
  // ones a little further on are on their way.
  if (const auto slot = static_cast<std::size_t>(afterNext & kSlotMask); afterNext != 0 && slot < slots_.size()) {
    __builtin_prefetch(&slots_[slot]);  // the entry's first line: all a resume reads
  }
  if (const Entry* r = entry(next)) {
    const char* frame = static_cast<const char*>(r->handle.address());
    const char* owner = static_cast<const char*>(r->owner);
    const char* object = reinterpret_cast<const char*>(r->object.get());
    for (int line = 0; line < 3; ++line) {
      __builtin_prefetch(frame + 64 * line);
      __builtin_prefetch(owner + 64 * line);
      if (object) __builtin_prefetch(object + 64 * line);
    }
  }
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
  slots_.release(id & kSlotMask);
  --live_;
  for (std::uint64_t w : waiters) {
    Entry* wi = entry(w);
    if (!wi) continue;
    wi->wait.kind = WaitKind::NextFrame;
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
