// The coin mark's pop and its timed hide.
#include "aquarium/coin_mark.h"

#include "engine/object.h"
#include "engine/tween.h"

namespace gf {

void CoinMark::OnEnable() {
  tweens().punchScale(object(), {0.3f, 0.3f, 0}, 0.4f);
  CancelInvoke("Hide");
  Invoke("Hide", kCoinMarkSeconds);
}

void CoinMark::Hide() { gameObject().setActive(false); }

}  // namespace gf
