// A fish's wandering and the background follow.
#include "aquarium/fish_anim.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace gf {

float backgroundXFor(float fishLocalX) { return std::clamp(-fishLocalX, -kBgScrollLimit, kBgScrollLimit); }

void FishAnim::OnEnable() {
  // The swim begins when the fish starts; a fish whose swim was switched off picks it
  // up again when switched on.
  if (started() && !swim_) swim_ = StartCoroutine(Swim());
}

void FishAnim::OnDisable() {
  if (swim_) StopCoroutine(swim_);
  swim_ = {};
}

void FishAnim::Start() {
  if (!swim_) swim_ = StartCoroutine(Swim());
}

void FishAnim::followBackground() {
  if (!isBgMove) return;
  eng::GameObject* bg = Bg.get();
  if (!bg) return;
  bg->transform().localPosition().x = backgroundXFor(transform().localPosition().x);
}

eng::Routine FishAnim::Swim() {
  eng::Random& rnd = random();
  eng::TweenSystem& tweens = this->tweens();
  // The fish's transform and handle stay the same while its swim runs.
  eng::Transform& tr = transform();
  const eng::ObjRef self = object();
  for (;;) {
    if (time == 0) {
      time = kSwimInSeconds;
      const bool left = rnd.range(0, 2) == 0;
      pointMove = {(left ? min.x : max.x) / kSwimInDivisor, kSwimInY, 0};
    } else {
      time = rnd.range(kSwimMinSeconds, kSwimMaxSeconds);
      pointMove = {rnd.range(min.x, max.x), rnd.range(min.y, max.y), 0};
    }
    const float hereX = tr.localPosition().x;
    if (std::fabs(pointMove.x - hereX) <= kShortHop) {
      co_await eng::nextFrame();
      continue;
    }
    const float sx = tr.localScale.x;
    if (hereX > pointMove.x) {
      if (sx > 0) tweens.scaleX(self, -sx, kTurnSeconds).setEase(eng::Ease::Linear);
    } else if (!(sx > 0)) {
      // A fish already facing right keeps its scale: a turn to the same value would
      // change nothing but cost the tweens a step.
      tweens.scaleX(self, std::fabs(sx), kTurnSeconds).setEase(eng::Ease::Linear);
    }
    co_await eng::wait(kTurnSeconds);
    tweens.moveLocal(self, {pointMove.x, pointMove.y, 0}, time).setEase(eng::Ease::Linear);
    if (isBgMove) {
      if (eng::GameObject* bg = Bg.get()) offset = bg->transform().localPosition() - tr.localPosition();
    }
    co_await eng::wait(time);
  }
}

}  // namespace gf
