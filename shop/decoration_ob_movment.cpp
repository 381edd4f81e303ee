// Selecting and moving a decoration.
#include "shop/decoration_ob_movment.h"

#include "core/fish_scene.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/hint_queue.h"
#include "shop/drag_bg.h"
#include "shop/zoom_in_out.h"

namespace gf {

// Handles selecting and dragging one decoration in the tank. A tap reaches ClickedObj, which marks
// the decoration and opens the panel on it. While `isMoved` is on, a touch runs Clcikded, DragObj
// and Clcikded2 in that order, tied together by `pressed_`; the first stores the start position
// and finger offset that the others need. The resting place is stored under the object's name.
bool insideDecorationBand(float y) { return y <= kDecorationBandTop && y >= kDecorationBandBottom; }

void showSelectionMark(eng::GameObject& o, bool shown) {
  if (o.childCount() > 0) o.child(0)->setActive(shown);
}

void DecorationObMovment::Start() {
  auto& hint = context<DecorationHintState>();
  if (store().getInt(key::isdeco) == 0 && !hint.isdone) {
    if (eng::GameObject* pointer = indiactor.get()) {
      // The hint points at this decoration wherever the tank has put it.
      pointer->transform().setPosition(transform().position() + eng::Vec3{0, canvasUnits(0.9f), 0});
      pointer->setActive(true);
    }
    hint.isdone = true;
  }
}

void DecorationObMovment::ClickedObj() {
  eng::World& w = world();
  if (eng::storeOf(w).getInt(key::isdeco) == 0)
    raiseItemHint(w, static_cast<int>(TutorialType::decoration), key::isdeco, 0.5f);
  if (eng::GameObject* pointer = indiactor.get()) pointer->setActive(false);
  if (eng::GameObject* store = docParent.get())
    for (int i = 1; i < store->childCount(); ++i) showSelectionMark(*store->child(i), false);
  // Comes after the loop, which clears this decoration's own mark as well.
  showSelectionMark(gameObject(), true);
  if (eng::GameObject* panel = ZoomObj.get()) {
    // The target is set before the panel is activated, so the panel already has it when it comes
    // up.
    if (auto* zoom = panel->get<zoomInOut>()) zoom->Obj = gameObject().ref();
    panel->setActive(true);
  }
}

void DecorationObMovment::clickObj() {
  if (isMoved) return;
  if (eng::GameObject* bg = parent.get())
    if (auto* drag = bg->get<dragBg>()) drag->StatusPanels();
}

void DecorationObMovment::Clcikded(eng::Vec2 finger) {
  if (!isMoved) return;
  const eng::Vec3 at = transform().position();
  intial = at;
  // Keeps the grip where the finger landed. With the decoration at y -2 and the finger at -2.5 the
  // offset is 0.5, so at touch-down it rises by the lift alone instead of jumping to the finger.
  offest = {at.x - finger.x, at.y - finger.y, 0};
  posMouse = {finger.x + offest.x, finger.y + offest.y + canvasUnits(kDecorationLift), at.z};
  transform().setPosition(posMouse);
}

void DecorationObMovment::DragObj(eng::Vec2 finger) {
  if (!isMoved) return;
  posMouse = {finger.x + offest.x, finger.y + offest.y + canvasUnits(kDecorationLift), transform().position().z};
  transform().setPosition(posMouse);
}

void DecorationObMovment::Clcikded2() {
  if (!isMoved) return;
  eng::World& w = world();
  // The band is in aquarium units, hence the conversion. The height tested includes the lift: -2
  // stays, -0.5 goes back.
  if (!insideDecorationBand(aquariumUnits(transform().position().y))) {
    // Back to where the move began, in the store's own space (the tank may pan meanwhile).
    eng::GameObject* store = gameObject().parent();
    const eng::Vec3 back = store ? store->transform().toLocal(intial) : intial;
    eng::tweensOf(w).moveLocal(object(), back, kDecorationReturnSeconds).setEase(eng::Ease::Linear);
    // Stores the target, not the current position, because the return tween has only just begun.
    writeVector(eng::storeOf(w), key::named(key::decopos, gameObject().name()), back);
  } else {
    // Kept at once: a move the player made is not lost to a crash before the next save.
    writeVector(eng::storeOf(w), key::named(key::decopos, gameObject().name()), transform().localPosition());
  }
}

void DecorationObMovment::DragObjEnter() {
  if (auto* sound = gameObject().get<eng::AudioSource>()) sound->PlayOneShot(clickBtn);
}

bool DecorationObMovment::OnPointerDown(eng::Vec2 world) {
  clickObj();
  if (!isMoved) return false;  // the touch goes on to the tank
  pressed_ = true;
  DragObjEnter();
  Clcikded(world);
  return true;
}

void DecorationObMovment::OnDrag(eng::Vec2 world) {
  if (pressed_) DragObj(world);
}

void DecorationObMovment::OnPointerUp(eng::Vec2 /*world*/) {
  if (!pressed_) return;
  pressed_ = false;
  Clcikded2();
}

bool DecorationObMovment::OnPointerClick() {
  ClickedObj();
  return true;
}

}  // namespace gf
