// The routines of one world: each owned by a component, resumed by the frame loop when
// what it waits for has come (scaled or real seconds, the next frame, the end of the
// frame, a condition, or another routine's end). Private to the world.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/routine.h"
#include "engine/stable_slots.h"
#include "engine/timed_waits.h"

namespace eng {

struct FrameClock;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler() { destroyAll(); }

  // Takes the coroutine frame of a routine of that component and runs it up to its
  // first wait.
  RoutineId start(std::uint64_t component, Routine::Handle handle);
  // The frame loop's passes: timed and per-frame waits, or the end-of-frame waits.
  void resume(bool endOfFrame);
  void stop(RoutineId id) { finish(id.value); }
  // Stops every routine of a component; looks only at that component's routines.
  void stopOwner(std::uint64_t component);
  [[nodiscard]] bool running(RoutineId id) const { return entry(id.value) != nullptr; }
  [[nodiscard]] std::size_t count() const { return live_; }
  // Frees every frame without resuming it (the world is ending).
  void destroyAll();

 private:
  // One cache line, all a resume and a wait's filing read and write (the routine's wait
  // and its running and stop marks are on its frame's first line).
  struct alignas(64) Entry {
    std::uint64_t id = 0;  // 0: a free slot
    Routine::Handle handle;
    std::int64_t frameQueued = 0;
    double resumeAt = 0;  // real-time waits only (a timed wait's time is in its filing)
    std::uint64_t component = 0;
    std::vector<std::uint64_t> waiters;  // routines waiting for this one to end
  };
  static_assert(sizeof(Entry) == 64);

  // The routine of that id while it runs, else null: its slot is in the id's low bits.
  [[nodiscard]] Entry* entry(std::uint64_t id);
  [[nodiscard]] const Entry* entry(std::uint64_t id) const;
  void resumeOne(std::uint64_t id);
  void resumeEntry(std::uint64_t id, Entry& r);
  // Files the routine's wait (on its frame: the scheduler reads it there).
  void queue(std::uint64_t id, Entry& r, RoutineWait& wait);
  void queueOther(std::uint64_t id, Entry& r, RoutineWait& wait);  // waits other than seconds and the next frame
  void finish(std::uint64_t id);
  // A list to walk, its place taken by the spare; and the walked list as the spare.
  std::vector<std::uint64_t> takeList(std::vector<std::uint64_t>& waits);
  void giveBack(std::vector<std::uint64_t>&& list);

  const FrameClock& clock_;
  // Slots stay where they are while a resumed routine starts others.
  StableSlots<Entry> slots_;
  std::size_t live_ = 0;
  std::uint64_t nextSerial_ = 1;
  // Routine ids by owning component, so switching a component off does not scan every
  // routine (a thousand fish hiding their coin marks at once made that quadratic).
  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> byOwner_;
  TimedWaits timedWaits_;                  // scaled time
  std::vector<TimedWaits::Wait> due_;      // this frame's, earliest first
  std::vector<Entry*> dueEntries_;         // their entries
  std::vector<std::uint64_t> frameWaits_;  // next frame, until, real time, after a child
  std::vector<std::uint64_t> endOfFrameWaits_;
  std::vector<std::uint64_t> spare_;  // an empty list with room, swapped in by takeList
  std::uint64_t waitSeq_ = 0;
};

}  // namespace eng
