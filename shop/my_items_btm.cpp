// The inventory's side panel sliding in and out.
#include "shop/my_items_btm.h"

#include "core/sound_bank.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace gf {

// Slides the side panel through one coroutine, whose flag says whether an open panel may be
// closed; the button stays unusable until the slide ends.
void myItemsBtm::BtnClicked() { StartCoroutine(Slide(true)); }

void myItemsBtm::OpenSideButtonPanel() { StartCoroutine(Slide(false)); }

void myItemsBtm::CloseSideButtonPanel() {
  eng::GameObject* panel = obj.get();
  if (!panel || !panel->activeSelf() || sliding_) return;
  StartCoroutine(Slide(true));
}

void myItemsBtm::setUsable(bool usable) {
  if (auto* b = gameObject().get<eng::Button>()) b->interactable = usable;
}

eng::Routine myItemsBtm::Slide(bool toggle) {
  sliding_ = true;
  setUsable(false);
  co_await eng::nextFrame();
  bool closing = false;
  if (eng::GameObject* panel = obj.get()) {
    // Read before the panel is activated below; afterwards a hidden panel would count as open and
    // close instead.
    closing = toggle && panel->activeSelf();
    playSound(world(), closing ? closeSound : openSound);
    if (!closing) panel->setActive(true);
    tweens().moveLocalX(obj, closing ? inPos : outPos, kSidePanelSlideSeconds).setEase(eng::Ease::Linear);
  }
  co_await eng::wait(kSidePanelSlideSeconds);
  // Looked up again because the panel may have gone during the wait; hiding it earlier would cut
  // the slide short.
  if (eng::GameObject* panel = obj.get(); panel && closing) panel->setActive(false);
  setUsable(true);
  sliding_ = false;
}

}  // namespace gf
