// Pointer routing: press, drag and release through the hit test; a tap is a press and a
// release on the same object without much movement. Click handling bubbles to parents.
#include "engine/world.h"

#include <cmath>

#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_parts.h"

namespace eng {
namespace {
constexpr float kTapSlop = 40;  // canvas units a finger may move and still tap

// A tap anywhere but on the field being edited ends its edit, as on a phone.
void endEditUnlessOn(World& world, GameObject* tapped) {
  InputField* field = focusedInputField(world);
  if (!field) return;
  for (GameObject* o = tapped; o; o = o->parent())
    if (o == &field->gameObject()) return;
  field->endEdit();
}

bool deliverClick(GameObject* o) {
  if (!o) return false;
  Input& input = o->world().input();
  const ObjRef before = input.currentSelection();
  for (; o; o = o->parent()) {
    if (!o->activeInHierarchy()) break;
    // Selected while its handlers run, so they can read what was pressed.
    input.select(o->ref());
    bool used = false;
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->destroyed() && c->enabled() && c->OnPointerClick()) used = true;
    }
    if (used) return true;
  }
  input.select(before);
  return false;
}
}  // namespace

bool World::tapObject(GameObject& object) {
  endEditUnlessOn(*this, &object);
  return deliverClick(&object);
}

bool World::tapAt(Vec2 point) {
  pointerDown(point);
  return pointerUp(point);
}

void World::pointerDown(Vec2 point) {
  parts_->input.pointer_ = point;
  parts_->input.pointerHeld_ = true;
  parts_->input.pressStart_ = point;
  parts_->input.dragging_ = false;
  GameObject* hit = parts_->hits.hit(*this, point);
  endEditUnlessOn(*this, hit);
  parts_->input.pressedObject_ = hit ? hit->ref() : ObjRef{};
  for (GameObject* o = hit; o; o = o->parent()) {
    bool used = false;
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->destroyed() && c->enabled() && c->OnPointerDown(point)) used = true;
    }
    if (used) {
      parts_->dragTarget = o->ref();
      return;
    }
  }
  parts_->dragTarget = {};
}

void World::pointerMove(Vec2 point) {
  parts_->input.pointer_ = point;
  if (!parts_->input.pointerHeld_) return;
  if ((point - parts_->input.pressStart_).length() > kTapSlop) parts_->input.dragging_ = true;
  if (GameObject* o = parts_->dragTarget.get())
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->destroyed() && c->enabled()) c->OnDrag(point);
    }
}

bool World::pointerUp(Vec2 point) {
  pointerMove(point);
  parts_->input.pointerHeld_ = false;
  if (GameObject* o = parts_->dragTarget.get())
    for (std::size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->destroyed() && c->enabled()) c->OnPointerUp(point);
    }
  parts_->dragTarget = {};
  bool clicked = false;
  if (!parts_->input.dragging_) {
    GameObject* hit = parts_->hits.hit(*this, point);
    GameObject* pressed = parts_->input.pressedObject_.get();
    if (hit && hit == pressed) clicked = deliverClick(hit);
    logDebug("input", "tap at " + std::to_string(point.x) + ", " + std::to_string(point.y) + " on " +
                          (hit ? hit->path() : std::string("nothing")) + (clicked ? " (used)" : " (unused)"));
  }
  parts_->input.pressedObject_ = {};
  return clicked;
}

}  // namespace eng
