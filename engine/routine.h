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
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double seconds = 0;                 // Seconds / RealSeconds: a duration until resolved
  std::function<bool()> predicate;    // Until
  std::uint64_t childId = 0;          // Child: resumes when that routine has ended
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    bool finished = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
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
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

// Scaled game seconds (the frame clock's time).
inline WaitAwaiter wait(double seconds) { return {RoutineWait{WaitKind::Seconds, seconds, {}, 0}}; }
// Unscaled seconds.
inline WaitAwaiter waitRealtime(double seconds) { return {RoutineWait{WaitKind::RealSeconds, seconds, {}, 0}}; }
// Resume in the next frame, after the updates.
inline WaitAwaiter nextFrame() { return {RoutineWait{WaitKind::NextFrame, 0, {}, 0}}; }
// Resume at the end of this frame, after everything else has run.
inline WaitAwaiter endOfFrame() { return {RoutineWait{WaitKind::EndOfFrame, 0, {}, 0}}; }
// Resume at the first frame where the condition holds (checked once per frame).
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
  return {RoutineWait{WaitKind::Until, 0, std::move(condition), 0}};
}

// The id of a started routine, for StopCoroutine and for waiting on it.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};
// Wait until another routine (started with StartCoroutine) has ended or was stopped.
inline WaitAwaiter waitFor(RoutineId id) { return {RoutineWait{WaitKind::Child, 0, {}, id.value}}; }

}  // namespace eng
