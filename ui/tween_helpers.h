// Scene behaviours that run simple motions when their object shows: a move, a rotation,
// a scale, and the slide of a mask's children down the screen. Each is set up with
// fields on its object and needs no code of its own.
#pragma once
#include "engine/component.h"
#include "engine/easing.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/tween.h"

namespace gf {

// Whether a helper moves its object to the end point or from it back to where it stands.
enum class TweenDirection { MoveTo = 0, MoveFrom = 1 };

// Fields shared by the helpers. A loop type other than None repeats forever.
struct TweenHelperDef {
  eng::Ease EaseType = eng::Ease::Linear;
  eng::LoopType loopType = eng::LoopType::None;
  TweenDirection toTransform = TweenDirection::MoveTo;
  float time = 1;   // seconds
  float delay = 0;  // seconds before it starts
};

// `TweenMoveHelper`: when shown, remembers its local position and moves to (or from)
// `EndPoint` (x and y), in local or world space; when hidden, goes back to the
// remembered position. The first helper of the process to run a frame also plays its
// move once more after `time` (the process-wide one-time sequence).
class TweenMoveHelper : public eng::ComponentT<TweenMoveHelper> {
 public:
  static constexpr const char* kTypeName = "TweenMoveHelper";
  TweenHelperDef def;
  eng::Vec2 EndPoint{};
  bool playOnce = false;  // when shown, wait for the one-time sequence instead of moving
  bool islocal = true;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  eng::TweenRef startMove(bool looping);
  eng::Routine OneTime();
  eng::Vec3 rest_{}, restWorld_{};
  bool remembered_ = false;
};

// `TweenRotateHelperSplash`: at start, rotates to (or from) `EndingRotation` degrees.
class TweenRotateHelperSplash : public eng::ComponentT<TweenRotateHelperSplash> {
 public:
  static constexpr const char* kTypeName = "TweenRotateHelperSplash";
  TweenHelperDef def;
  eng::Vec3 EndingRotation{};
  void Start() override;
};

// `TweenScaleHelperSplash`: at start, scales to (or from) `EndPoint` (x and y).
class TweenScaleHelperSplash : public eng::ComponentT<TweenScaleHelperSplash> {
 public:
  static constexpr const char* kTypeName = "TweenScaleHelperSplash";
  TweenHelperDef def;
  eng::Vec2 EndPoint{1, 1};
  void Start() override;
};

// `AnimDownObj`: `_delay` seconds after it starts, every child slides down to world
// y = `downToY` over `seconds` (the default easing), as a curtain opening.
class AnimDownObj : public eng::ComponentT<AnimDownObj> {
 public:
  static constexpr const char* kTypeName = "AnimDownObj";
  float _delay = 0;
  float downToY = -800;  // near the bottom edge of the 1920-unit screen
  float seconds = 6;
  void Start() override;

 private:
  eng::Routine SlideDown();
};

// Whether the process-wide one-time sequence of TweenMoveHelper has been taken.
[[nodiscard]] bool moveHelperSequenceTaken(eng::World& world);

}  // namespace gf
