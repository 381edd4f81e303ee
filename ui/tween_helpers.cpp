// The motion helpers of the scenes.
#include "ui/tween_helpers.h"

#include "engine/object.h"

namespace gf {
namespace {

// `TweenMoveHelper.playTweenForOnce`: true at process start, taken by the first helper.
struct MoveHelperOnce {
  bool playTweenForOnce = true;
};

// Adds the easing, the delay and, if asked, the endless loop (-1). Moves started with looping
// false run once, whatever the loop type says.
eng::TweenRef shape(eng::TweenRef t, const TweenHelperDef& def, bool looping) {
  t.setEase(def.EaseType).setDelay(def.delay);
  if (looping && def.loopType != eng::LoopType::None) t.setLoops(-1, def.loopType);
  return t;
}

}  // namespace

bool moveHelperSequenceTaken(eng::World& world) { return !eng::context<MoveHelperOnce>(world).playTweenForOnce; }

void TweenMoveHelper::OnEnable() {
  // Both positions are taken before any tween moves the object; startMove() uses the local or the
  // world one, depending on islocal.
  rest_ = transform().localPosition();
  restWorld_ = transform().position();
  remembered_ = true;
  if (!playOnce) startMove(true);
}

void TweenMoveHelper::OnDisable() {
  // The tween is stopped first, or it could overwrite the position restored below.
  tweens().stop(object());
  if (remembered_) transform().localPosition() = rest_;
}

// Each helper checks the shared flag every frame. The first to find it set clears it before
// starting OneTime(), so no other helper can take the sequence, and playOnce plays no part in who
// gets it.
void TweenMoveHelper::Update() {
  auto& once = context<MoveHelperOnce>();
  if (!once.playTweenForOnce) return;
  once.playTweenForOnce = false;
  StartCoroutine(OneTime());
}

eng::Routine TweenMoveHelper::OneTime() {
  startMove(false);
  co_await eng::wait(def.time);
  startMove(false);
}

eng::TweenRef TweenMoveHelper::startMove(bool looping) {
  eng::TweenSystem& tweens = this->tweens();
  // Moving from the end point comes back to where the object rests, whenever it starts.
  const eng::Vec3 here = islocal ? rest_ : restWorld_;
  // EndPoint has no depth, so z stays that of the resting place: EndPoint (100, 200) with z = 5
  // gives (100, 200, 5).
  const eng::Vec3 end{EndPoint.x, EndPoint.y, here.z};
  const bool to = def.toTransform == TweenDirection::MoveTo;
  const eng::Vec3 target = to ? end : here;
  eng::TweenRef t = islocal ? tweens.moveLocal(object(), target, def.time) : tweens.moveWorld(object(), target, def.time);
  // Moving from: the target is the resting place, and the tween is told to begin at the end point.
  if (!to) t.from(end);
  return shape(t, def, looping);
}

void TweenRotateHelperSplash::Start() {
  eng::TweenSystem& tweens = this->tweens();
  const bool to = def.toTransform == TweenDirection::MoveTo;
  // The rotation the object has at start is the goal when moving from; when moving to, it is not
  // used.
  const eng::Vec3 here = transform().localEuler;
  eng::TweenRef t = tweens.rotate(object(), to ? EndingRotation : here, def.time);
  if (!to) t.from(EndingRotation);
  shape(t, def, true);
}

void TweenScaleHelperSplash::Start() {
  eng::TweenSystem& tweens = this->tweens();
  const bool to = def.toTransform == TweenDirection::MoveTo;
  const eng::Vec3 here = transform().localScale;
  const eng::Vec3 end{EndPoint.x, EndPoint.y, here.z};
  eng::TweenRef t = tweens.scale(object(), to ? end : here, def.time);
  if (!to) t.from(end);
  shape(t, def, true);
}

void AnimDownObj::Start() { StartCoroutine(SlideDown()); }

// The children are listed after the delay, so one added meanwhile slides too. Nothing waits inside
// the loop, so they all start together, each keeping its own x and z. With the defaults, a child
// at y = 900 covers 1700 units in 6 s.
eng::Routine AnimDownObj::SlideDown() {
  if (_delay > 0) co_await eng::wait(_delay);
  for (eng::GameObject* child : gameObject().children()) {
    const eng::Vec3 at = child->transform().position();
    tweens().moveWorld(child->ref(), {at.x, downToY, at.z}, seconds);
  }
}

}  // namespace gf
