// Buttons that act while held.
#include "ui/hold_button.h"

#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"

namespace gf {

// A finger's press runs `pressOp` and its release `releaseOp`; the click that ends the tap is then
// swallowed. A click with no finger press before it runs both at once.
void HoldButton::press() {
  held_ = true;
  eng::GameObject* t = target.get();
  if (t && !pressOp.empty() && !eng::callOperation(world(), *t, pressOp))
    eng::logWarn("ui", gameObject().path() + ": " + t->path() + " has no operation " + pressOp);
}

void HoldButton::release() {
  // Pointer up and OnDisable can both come for one hold; only the first gets past here.
  if (!held_) return;
  held_ = false;
  if (eng::GameObject* t = target.get(); t && !releaseOp.empty()) (void)eng::callOperation(world(), *t, releaseOp);
}

bool HoldButton::OnPointerDown(eng::Vec2 /*world*/) {
  pressedByFinger_ = true;
  press();
  return true;
}

void HoldButton::OnPointerUp(eng::Vec2 /*world*/) {
  release();
  if (input().dragging()) pressedByFinger_ = false;  // no click follows a drag
}

bool HoldButton::OnPointerClick() {
  if (pressedByFinger_) {
    pressedByFinger_ = false;
    return true;
  }
  press();
  release();
  return true;
}

void HoldButton::OnDisable() {
  // Cleared so that a later click is not mistaken for the end of this press.
  pressedByFinger_ = false;
  release();
}

}  // namespace gf
