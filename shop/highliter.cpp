// The highlight frame of the shop's items.
#include "shop/highliter.h"

#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace gf {

// Moves one highlight frame between buttons; both public entries only pick a button, by selection
// or by index, and hand it to this method.
void highliter::frame(eng::GameObject* button) {
  eng::GameObject* h = Hglt.get();
  if (!h) return;
  if (!button || button->childCount() == 0) {
    eng::logWarn("shop", "nothing to highlight; the frame stays where it is");
    return;
  }
  h->setActive(true);
  h->setParent(button);
  // The frame already has the button as parent here, so it shares the child's coordinate space and
  // the local position can be copied unchanged.
  h->transform().localPosition() = button->child(0)->transform().localPosition();
  if (auto* img = h->get<eng::Image>()) img->setNativeSize();
}

void highliter::Clicked() { frame(input().currentSelection().get()); }

void highliter::ClickedFromTip(int val) {
  if (val < 0 || val >= static_cast<int>(highPos.size())) {
    eng::logWarn("shop", "no highlight place " + std::to_string(val) + "; the frame stays where it is");
    return;
  }
  frame(highPos[static_cast<std::size_t>(val)].get());
}

}  // namespace gf
