// Tweens: move, scale, rotate and punch-scale objects (or any float) over game time.
//
//   world.tweens().moveLocal(fish, {x, y, 0}, 5.0f).setEase(Ease::Linear);
//   world.tweens().moveLocalY(fish, 330, 10).setLoops(-1, LoopType::PingPong);
//
// Tweens advance after the frame's updates. A tween whose target was destroyed ends
// silently (no completion callback). Pause, resume, stop and complete act per object.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/easing.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

enum class LoopType { None, Restart, PingPong };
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
  TweenRef& setEase(Ease ease);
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

  void update(float dt);
  void clear();
  // Writes the value a linear move in its stride owes the object (Transform calls it
  // when the position is looked at).
  void settle(GameObject& target);

 private:
  friend class TweenRef;
  // The fields a frame's step reads come first, in one cache line: a thousand fish
  // tween every frame.
  struct Tween {
    ObjRef target;
    Vec3 start, end;
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = kDefaultEase;
    TweenKind kind = TweenKind::MoveLocal;
    std::uint8_t axes = AxisAll;
    bool startSet = false, started = false;
    bool paused = false, finished = false, forward = true;
    std::uint64_t id = 0;
    bool lazy = false;             // its value is written when the position is read
    bool owed = false;  // lazy and stepped since its value was last written
    LoopType loopType = LoopType::None;
    int loops = 1, loopsDone = 0;
    int vibrato = 6;
    float elasticity = 1;
    std::function<void()> onComplete;
    std::function<void(float)> setter;
  };
  static Tween make(ObjRef target, TweenKind kind, Vec3 end, float seconds, std::uint8_t axes);
  Tween* find(std::uint64_t id);
  Tween* findActive(std::uint64_t id);  // the running list only, by id (it is in id order)
  void writeLazy(Tween& t, GameObject& o);
  void endLazy(Tween& t, GameObject* o);  // writes what is owed and drops the object's mark
  void compact();  // drops ended tweens
  TweenRef add(Tween t);
  void begin(Tween& t);
  void apply(Tween& t, float progress);
  void apply(Tween& t, GameObject& o, float progress);
  [[nodiscard]] Vec3 current(const Tween& t) const;

  std::vector<Tween> tweens_;
  std::vector<Tween> incoming_;  // added during update; joined after it
  std::uint64_t nextId_ = 1;
  bool updating_ = false;
};

}  // namespace eng
