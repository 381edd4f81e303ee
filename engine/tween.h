// Tweens: move, scale, rotate and punch-scale objects (or any float) over game time.
//
//   world.tweens().moveLocal(fish, {x, y, 0}, 5.0f).setEase(Ease::Linear);
//   world.tweens().moveLocalY(fish, 330, 10).setLoops(-1, LoopType::PingPong);
//
// Tweens advance after the frame's updates. A tween whose target was destroyed ends
// silently (no completion callback). Pause, resume, stop and complete act per object.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/easing.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/stable_slots.h"

namespace eng {

enum class LoopType : std::uint8_t { None, Restart, PingPong };
enum class TweenKind : std::uint8_t { MoveLocal, MoveWorld, Scale, Rotate, PunchScale, Value };
// Which axes of the target vector a move or scale tween drives.
enum Axis : std::uint8_t { AxisX = 1, AxisY = 2, AxisZ = 4, AxisAll = 7 };

class GameObject;
class TweenSystem;

// A fluent handle to one tween; harmless after the tween has ended.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}
  TweenRef& setEase(Ease ease);  // inline below: most tweens are made and eased at once
  TweenRef& setDelay(float seconds);
  // count -1 loops forever; a ping-pong loop is one way, so 2 loops go there and back.
  TweenRef& setLoops(int count, LoopType type);
  TweenRef& onComplete(std::function<void()> callback);
  // Start from this value instead of the current one.
  TweenRef& from(Vec3 value);
  [[nodiscard]] bool active() const;
  [[nodiscard]] std::uint64_t id() const { return id_; }

 private:
  TweenSystem* system_ = nullptr;
  std::uint64_t id_ = 0;
};

class TweenSystem {
 public:
  TweenRef moveLocal(ObjRef target, Vec3 to, float seconds, std::uint8_t axes = AxisAll);
  TweenRef moveLocalX(ObjRef target, float x, float seconds) { return moveLocal(target, {x, 0, 0}, seconds, AxisX); }
  TweenRef moveLocalY(ObjRef target, float y, float seconds) { return moveLocal(target, {0, y, 0}, seconds, AxisY); }
  TweenRef moveWorld(ObjRef target, Vec3 to, float seconds, std::uint8_t axes = AxisAll);
  TweenRef scale(ObjRef target, Vec3 to, float seconds, std::uint8_t axes = AxisAll);
  TweenRef scaleX(ObjRef target, float x, float seconds) { return scale(target, {x, 0, 0}, seconds, AxisX); }
  // Euler angles in degrees.
  TweenRef rotate(ObjRef target, Vec3 toDegrees, float seconds);
  // Scale overshoots by `amount` and springs back to where it started (vibrato swings).
  TweenRef punchScale(ObjRef target, Vec3 amount, float seconds, int vibrato = 6, float elasticity = 1.0f);
  // Any float: setter(value) is called each step; tied to `owner` for per-object control.
  TweenRef value(ObjRef owner, float from, float to, float seconds, std::function<void(float)> setter);

  void pause(ObjRef target);
  void resume(ObjRef target);
  // Ends the object's tweens where they are; no completion callbacks.
  void stop(ObjRef target);
  // Jumps the object's (finite) tweens to their end and runs their callbacks.
  void complete(ObjRef target);
  [[nodiscard]] bool isTweening(ObjRef target) const;
  // Tweens not yet ended.
  [[nodiscard]] std::size_t count() const;
  // Linear moves resting off the step list (worked out when read or when they end).
  [[nodiscard]] std::size_t resting() const;

  void update(float dt);
  void clear();
  // Every tween takes the general step, none the short ways to the same values (checks
  // compare the two).
  void usePlainSteps(bool plain) { plainSteps_ = plain; }
  // Writes the value a linear move in its stride owes the object (Transform calls it
  // when the position is looked at).
  void settle(GameObject& target);
  // The object is going away: a move resting on it comes back into the next step,
  // which ends it as it ends every tween of a destroyed object.
  void targetGone(GameObject& target);

 private:
  friend class TweenRef;
  // Float sums of the step from one start time: start, start+dt, ... and how many
  // resting moves read them.
  struct Strides {
    std::vector<float> sums;
    std::size_t resting = 0;
  };
  // The fields a frame's step and a rest read come first, in one cache line. A new
  // tween resets the plain fields in its slot; the callbacks were dropped when the
  // slot was freed.
  struct alignas(64) Fields {
    // The first line: what every step reads.
    std::uint64_t id = 0;  // 0: a free slot
    ObjRef target;
    Ease ease = kDefaultEase;
    TweenKind kind = TweenKind::MoveLocal;
    std::uint8_t axes = AxisAll;
    LoopType loopType = LoopType::None;
    bool startSet = false, started = false;
    bool paused = false, finished = false, forward = true;
    bool lazy = false;    // its value is written when the position is read
    bool owed = false;    // lazy and stepped since its value was last written
    bool asleep = false;  // lazy and off the step list until its wake step
    bool callbacks = false;  // onComplete or setter given: the line they sit on is read
    float duration = 0, delay = 0, elapsed = 0;
    int loops = 1, loopsDone = 0;
    std::uint32_t triedRegime = 0;  // the step length (regime_) it last tried to rest under
    // The second line: a rest, and the values.
    // Asleep: its elapsed time after step s is strides->sums[strideIndex + s - sleptAt].
    Strides* strides = nullptr;
    std::uint64_t sleptAt = 0, syncedTo = 0, wakeAt = 0;
    std::uint32_t strideIndex = 0;
    float loopStart = 0;  // the elapsed time its loop began at (not 0 after a loop's end)
    Vec3 start, end;
    // Punches only.
    int vibrato = 6;
    float elasticity = 1;
  };
  struct Tween : Fields {
    std::function<void()> onComplete;
    std::function<void(float)> setter;
  };
  // A tween on a list: its id (the list's order, and a check that the slot still holds
  // it) and where it lies, so the step does not look the slot up again.
  struct Entry {
    std::uint64_t id;
    Tween* tween;
  };
  struct Wake {  // 16 bytes: the ring is large and cold; the slot comes from the id
    std::uint64_t step, id;
  };
  // A new tween in a free slot, on the list it joins.
  Tween& make(ObjRef target, TweenKind kind, Vec3 end, float seconds, std::uint8_t axes);
  Tween& makeInRoom(ObjRef target, TweenKind kind, Vec3 end, float seconds, std::uint8_t axes);  // grows first
  Tween& makeHere(std::vector<Entry>& list, ObjRef target, TweenKind kind, Vec3 end, float seconds, std::uint8_t axes);
  // A tween's id holds its slot (SlotIds): a handle finds its tween at once and an old
  // handle never finds a new tween.
  static std::size_t slotIndex(std::uint64_t id) { return SlotIds::slot(id); }
  // The tween of that id, ended or not, while its slot holds it.
  Tween* slotOf(std::uint64_t id) {
    const std::size_t slot = slotIndex(id);
    if (id == 0 || slot >= slots_.size()) return nullptr;
    Tween& t = slots_[slot];
    return t.id == id ? &t : nullptr;
  }
  // A live tween (asleep too), null once it has ended.
  Tween* find(std::uint64_t id) {
    Tween* t = slotOf(id);
    return t && !t->finished ? t : nullptr;
  }
  void writeLazy(Tween& t, GameObject& o);
  void endLazy(Tween& t, GameObject* o);  // writes what is owed and drops the object's mark
  void release(Tween& t);  // frees an ended tween's slot
  void begin(Tween& t);
  void begin(Tween& t, GameObject& o);
  void beginMove(Tween& t, GameObject& o);  // a MoveLocal's begin()
  void fixUndrivenAxes(Tween& t);
  void apply(Tween& t, float progress);
  void apply(Tween& t, GameObject& o, float progress);
  void endAt(Tween& t, GameObject& o, float progress);  // begin() if need be, then apply()
  [[nodiscard]] Vec3 current(const Tween& t) const;
  [[nodiscard]] Vec3 current(const Tween& t, GameObject& o) const;

  // Resting moves. A linear move in its stride only adds the step to its elapsed time
  // each frame; while the step stays the same, those sums are the same for every move
  // (strides_), so a move can leave the step list until the step its stride ends
  // and be worked out whenever it is read: a full tank's swims cost a frame nothing.
  bool trySleep(Tween& t, float dt);
  void sync(Tween& t, std::uint64_t step);  // its elapsed time after that step
  [[nodiscard]] std::uint64_t stepSeenBy(const Tween& t) const;
  void wake(Tween& t);  // back on the step list (from the next step, or this one's rest)
  void wakeAll(std::uint64_t step);
  void joinWoken();
  void sortWoken();
  // The sums from a loop's start time (0 for a move's first loop): start, start+dt, ...
  Strides* stridesFrom(float start);
  void leaveRest(Tween& t);  // awake again, off its sums
  void dropIfUnused(Strides& strides);
  bool extendStrides(std::vector<float>& sums, float upTo);
  // The first of the sums from `from` on that is at least `value` (or their count).
  [[nodiscard]] std::size_t firstStrideAtLeast(const std::vector<float>& sums, float value, std::size_t from) const;

  StableSlots<Tween> slots_;  // stable while callbacks add tweens during a step
  std::vector<Entry> stepping_;  // the tweens stepped each frame, in id order
  std::vector<Entry> incoming_;  // added during update; joined after it
  std::vector<Entry> woken_;     // back from rest; joined before the next step
  // Resting moves by wake step: a ring of a bucket per step; one further ahead than
  // the ring waits in its bucket through the ring's turns.
  static constexpr std::size_t kWakeRing = 1024;
  std::vector<std::vector<Wake>> wakes_ = std::vector<std::vector<Wake>>(kWakeRing);
  std::size_t resting_ = 0;  // entries in wakes_
  // Float sums of the step dt by the time they start from (its bits): a move's loops
  // begin at 0, a ping-pong's later loops at what the last one left over, and moves
  // of one length leave the same remainders, so a few of these serve a whole tank.
  std::unordered_map<std::uint32_t, Strides> strides_;
  std::size_t strideCount_ = 0;  // floats in strides_
  Strides* firstLoops_ = nullptr;  // the sums from 0, in strides_
  float strideDt_ = 0;
  double strideInverse_ = 0;  // 1 / strideDt_
  std::uint64_t stableSteps_ = 0;  // steps in a row of strideDt_
  std::uint32_t regime_ = 1;  // counts changes of the step (a wrap costs one rest at most)
  std::uint64_t step_ = 0;
  std::uint64_t steppingId_ = 0;  // the tween being stepped (during update)
  std::size_t cursor_ = 0, end_ = 0;  // the first of stepping_ not yet stepped, and the step's end
  std::vector<Entry> waking_;  // the woken being joined into this step, in id order
  std::vector<Entry> next_;    // the step's list for the next frame
  std::uint64_t nextSerial_ = 1;
  bool updating_ = false;
  bool plainSteps_ = false;
};

// Making a tween is inlined where it is asked for: the handle's first call (setEase)
// then finds what was just written.
[[gnu::always_inline]] inline TweenSystem::Tween& TweenSystem::makeHere(std::vector<Entry>& list, ObjRef target, TweenKind kind, Vec3 end, float seconds, std::uint8_t axes) {
  const std::size_t slot = slots_.acquire();
  Tween& t = slots_[slot];
  // The first line is reset whole; of the second only what a new tween reads before it
  // writes it (the start is taken at its first step, a rest's fields when it rests, a
  // punch's by punchScale()).
  static constexpr Fields kBlank{};
  static_assert(offsetof(Fields, strides) == 64, "the first line ends where a rest's fields begin");
  std::memcpy(static_cast<void*>(static_cast<Fields*>(&t)), &kBlank, 64);
  t.id = SlotIds::make(nextSerial_++, slot);
  t.target = target;
  t.kind = kind;
  t.axes = axes;
  t.duration = seconds;
  t.strides = nullptr;
  t.loopStart = 0;
  t.end = end;
  if (list.size() == list.capacity()) __builtin_unreachable();
  list.push_back({t.id, &t});
  return t;
}

[[gnu::always_inline]] inline TweenSystem::Tween& TweenSystem::make(ObjRef target, TweenKind kind, Vec3 end, float seconds, std::uint8_t axes) {
  // Room first, out of line: making a tween is then a few stores with no call.
  std::vector<Entry>& list = updating_ ? incoming_ : stepping_;
  if (!slots_.hasFree() || list.size() == list.capacity()) [[unlikely]]
    return makeInRoom(target, kind, end, seconds, axes);
  return makeHere(list, target, kind, end, seconds, axes);
}

inline TweenRef TweenSystem::moveLocal(ObjRef target, Vec3 to, float seconds, std::uint8_t axes) {
  return {this, make(target, TweenKind::MoveLocal, to, seconds, axes).id};
}
inline TweenRef TweenSystem::scale(ObjRef target, Vec3 to, float seconds, std::uint8_t axes) {
  return {this, make(target, TweenKind::Scale, to, seconds, axes).id};
}

inline TweenRef& TweenRef::setEase(Ease ease) {
  if (system_)
    if (auto* t = system_->find(id_)) {
      if (t->asleep) system_->wake(*t);
      t->ease = ease;
    }
  return *this;
}

}  // namespace eng
