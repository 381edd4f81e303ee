// The snail's wandering along the floor.
#include "aquarium/snail_movement.h"

#include <cmath>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/tween.h"

namespace gf {

void snailMovement::OnEnable() { StartCoroutine(Wander()); }

void snailMovement::OnDisable() {
  StopAllCoroutines();
  tweens().stop(object());
}

eng::Routine snailMovement::Wander() {
  // A drop into the tank still running finishes first: a move would fight it.
  co_await eng::waitUntil([this] { return !tweens().isTweening(object()); });
  for (;;) {
    eng::Transform& tr = transform();
    pointMove = {random().range(kSnailMinX, kSnailMaxX), tr.localPosition().y, tr.localPosition().z};
    // The picture faces left at a positive scale.
    const float sx = std::fabs(tr.localScale.x);
    tweens().scaleX(object(), pointMove.x < tr.localPosition().x ? sx : -sx, kSnailTurnSeconds)
        .setEase(eng::Ease::Linear);
    tweens().moveLocal(object(), pointMove, time).setEase(eng::Ease::Linear);
    co_await eng::wait(time);
  }
}

}  // namespace gf
