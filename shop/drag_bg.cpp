// Touches on the empty tank.
#include "shop/drag_bg.h"

#include "core/sound_bank.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/decoration_ob_movment.h"
#include "shop/zoom_in_out.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Handles touches on the empty tank. A press is accepted only when the tank is the topmost hit; it
// then starts the bubbles at the finger, closes the fish status panel and, if a decoration is
// selected but not being moved, drops that selection. Drags move the bubbles while the press
// lasts, and the release stops them. The fish panel is closed through its own operation so that
// its cleanup runs.
void placeAt(eng::GameObject& o, eng::Vec2 finger) {
  const float z = o.transform().position().z;
  o.transform().setPosition({finger.x, finger.y, z});
}

}  // namespace

void closeFishStatus(eng::World& world, eng::ObjRef panel) {
  eng::GameObject* p = panel.get();
  if (!p || !p->activeSelf()) return;
  // Hiding the object directly is the fallback for a panel that has no Close operation to answer
  // the call.
  if (!eng::callOperation(world, *p, "Close")) p->setActive(false);
}

// The parameter hides the `world()` accessor, hence `this->world()`. A refused press leaves
// `pressed_` false, so drags that follow it do nothing.
bool dragBg::OnPointerDown(eng::Vec2 world) {
  // Only a touch on the tank itself: one that a fish or a resting decoration let
  // through is theirs (a tap on them selects them).
  if (eng::hitTest(this->world(), world) != &gameObject()) return false;
  PointerDown(world);
  return true;  // the pan beside it takes the drag as well
}

void dragBg::PointerDown(eng::Vec2 finger) {
  pressed_ = true;
  if (eng::GameObject* b = bubbles.get()) {
    placeAt(*b, finger);
    b->setActive(true);
    if (auto* p = b->get<eng::ParticleSystem>()) p->Play();
  }
  closeFishStatus(world(), statusPanel2);
  eng::GameObject* panel = zoomObject.get();
  zoomInOut* zoom = panel ? panel->get<zoomInOut>() : nullptr;
  eng::GameObject* selected = zoom ? zoom->Obj.get() : nullptr;
  auto* move = selected ? selected->get<DecorationObMovment>() : nullptr;
  // While the selected decoration has `isMoved` set, a tank touch leaves its mark and panel alone.
  // With nothing selected there is also nothing to close.
  if (move && !move->isMoved) {
    endDecorationMoves();
    ui::hide(statusPanel1);
  }
}

void dragBg::Drag(eng::Vec2 finger) {
  if (!pressed_) return;
  if (eng::GameObject* b = bubbles.get()) placeAt(*b, finger);
}

void dragBg::DragEnd() { PointerUp(); }

void dragBg::PointerUp() {
  pressed_ = false;
  if (eng::GameObject* b = bubbles.get())
    if (auto* p = b->get<eng::ParticleSystem>()) p->Stop();
}

void dragBg::endDecorationMoves() {
  if (eng::GameObject* store = docParent.get())
    for (int i = 1; i < store->childCount(); ++i) {
      eng::GameObject* deco = store->child(i);
      showSelectionMark(*deco, false);
      if (auto* m = deco->get<DecorationObMovment>()) m->isMoved = false;
    }
}

void dragBg::StatusPanels() {
  if (eng::GameObject* fishes = parentFish.get())
    for (int i = 1; i < fishes->childCount(); ++i) showSelectionMark(*fishes->child(i), false);
  endDecorationMoves();
  closeFishStatus(world(), statusPanel2);
  ui::hide(statusPanel1);
}

void dragBg::popCloseSound() { playSound(world(), "popClose"); }

}  // namespace gf
