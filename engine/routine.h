// Routines: C++20 coroutines owned by a component and resumed by the world's frame loop.
//
//   eng::Routine FishLife() { co_await eng::wait(0.2f); ...; co_await eng::nextFrame(); }
//   StartCoroutine(FishLife());
//
// A routine runs at once up to its first co_await. It stops when its owner component is
// destroyed or the owner's object is deactivated. Hold other objects across a co_await
// by ObjRef, never by raw pointer: the handle tells you when the object has gone.
#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <utility>

namespace eng {

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };

// What a routine waits for. Plain values, copied at each suspension: a condition's
// function stays in its awaiter, which lives in the routine's frame while it waits.
struct RoutineWait {
  WaitKind kind = WaitKind::None;
  union {  // by kind (16 bytes in all: a swim's frame holds one per wait it makes)
    double seconds = 0;                          // Seconds / RealSeconds: a duration until resolved
    std::uint64_t childId;                       // Child: resumes when that routine has ended
    const std::function<bool()>* condition;      // Until (null: ready at once)
  };
  static RoutineWait of(WaitKind kind, double seconds = 0) {
    RoutineWait w;
    w.kind = kind;
    w.seconds = seconds;
    return w;
  }
};

struct WaitAwaiter;
struct UntilAwaiter;

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    bool finished = false;
    // The scheduler's marks: kept here, on the frame's first line that every resume
    // reads anyway, so a resume touches one line of the scheduler's entry, not two.
    bool running = false;        // inside its resume
    bool stopRequested = false;  // stopped from inside itself: ends at its next suspension
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
    // A plain wait is written to the promise where the routine asks for it. Its awaiter
    // sits in the frame (the compiler keeps a co_await's operand there), written just
    // before: read back as one wide load across two narrower writes, it would wait for
    // those writes to reach the cache, which on a frame cold in memory is a trip to
    // memory (a full tank's swims spent a third of their time there).
    std::suspend_always await_transform(const WaitAwaiter& awaiter) noexcept;
    // A condition's awaiter stays in the frame: the scheduler calls its condition there.
    UntilAwaiter&& await_transform(UntilAwaiter&& awaiter) noexcept { return static_cast<UntilAwaiter&&>(awaiter); }
    // Frames start on a cache line: a resume of a full tank's swim reads its frame back
    // from memory, three lines for a 168-byte frame instead of three or four.
    static void* operator new(std::size_t size) { return ::operator new(size, std::align_val_t{64}); }
    static void operator delete(void* frame, std::size_t size) {
      ::operator delete(frame, size, std::align_val_t{64});
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine frame to the world, which owns it from then on.
  Handle release() { return std::exchange(handle_, {}); }
  [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// Awaitables. Each records what the routine waits for; the world resumes it.
// What a plain wait asks for: the promise records it as the routine reaches the wait.
struct WaitAwaiter {
  RoutineWait wait;
};
inline std::suspend_always Routine::promise_type::await_transform(const WaitAwaiter& awaiter) noexcept {
  // Field by field, each read as wide as it was written, so the reads are answered
  // from the writes still on their way (a whole-struct copy would wait for them).
  wait.kind = awaiter.wait.kind;
  std::memcpy(&wait.seconds, &awaiter.wait.seconds, sizeof wait.seconds);  // the union, whichever member
  return {};
}
// A condition's wait: the scheduler asks the condition through the promise's pointer.
struct UntilAwaiter {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    RoutineWait& w = h.promise().wait;
    w.kind = WaitKind::Until;
    w.condition = condition ? &condition : nullptr;
  }
  void await_resume() const noexcept {}
};

// Scaled game seconds (the frame clock's time).
inline WaitAwaiter wait(double seconds) { return {RoutineWait::of(WaitKind::Seconds, seconds)}; }
// Unscaled seconds.
inline WaitAwaiter waitRealtime(double seconds) { return {RoutineWait::of(WaitKind::RealSeconds, seconds)}; }
// Resume in the next frame, after the updates.
inline WaitAwaiter nextFrame() { return {RoutineWait::of(WaitKind::NextFrame)}; }
// Resume at the end of this frame, after everything else has run.
inline WaitAwaiter endOfFrame() { return {RoutineWait::of(WaitKind::EndOfFrame)}; }
// Resume at the first frame where the condition holds (checked once per frame).
inline UntilAwaiter waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

// The id of a started routine, for StopCoroutine and for waiting on it.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};
// Wait until another routine (started with StartCoroutine) has ended or was stopped.
inline WaitAwaiter waitFor(RoutineId id) {
  RoutineWait w = RoutineWait::of(WaitKind::Child);
  w.childId = id.value;
  return {w};
}

}  // namespace eng
