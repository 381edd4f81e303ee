// The drawing order of pop-up panels.
#include "ui/panel_layers.h"

#include "core/sound_bank.h"
#include "engine/context.h"
#include "engine/object.h"
#include "ui/msgs_panel.h"
#include "ui/widgets.h"

namespace gf {

// Places a pop-up among its siblings when it is enabled: directly in front, or under `BeforeAfter`
// until OnStopAnim brings it forward. The choice depends on its present parent and on a flag
// shared through the world's context.
void PanelLAyers::moveUnder(const eng::ObjRef& parent) {
  eng::GameObject* p = parent.get();
  if (!p || p == &gameObject()) return;
  if (gameObject().parent() == p) gameObject().setSiblingIndex(p->childCount() - 1);
  else gameObject().setParent(p);
}

void PanelLAyers::OnEnable() {
  ui::show(btnBar, false);
  bool& fromMsg = eng::context<PanelLayersState>(world()).isfromMsg;
  if (showInFront) fromMsg = true;
  playSound(world(), "popOpen");
  const eng::GameObject* front = parentAfter.get();
  if (fromMsg || gameObject().parent() != front) {
    // The second move decides the final place; if `parentAfter` is empty, the panel stays under
    // `BeforeAfter`.
    moveUnder(BeforeAfter);
    moveUnder(parentAfter);
  } else {
    moveUnder(BeforeAfter);
  }
  // The flag counts for one opening only, so the next panel does not inherit it.
  fromMsg = false;
  ui::show(upperGRidOff, true);
}

void PanelLAyers::OnDisable() { ui::show(upperGRidOff, false); }

void PanelLAyers::OnStopAnim() {
  moveUnder(parentAfter);
  ui::show(dailyRewardBar, false);
}

void PanelLAyers::PanelOn() { ui::show(subPanel, true); }

}  // namespace gf
