// A sprite that follows the finger.
#include "ui/draging.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "ui/widgets.h"

namespace gf {

// Moves an object with the finger: the press fixes the offset between them, each drag adds it to
// the finger's point, and the release ends it. moveAway is part of that offset, so the lift
// appears at the first drag and not at the press.
bool Draging::OnPointerDown(eng::Vec2 at) {
  const eng::Vec3 p = gameObject().transform().position();
  offset_ = {p.x - at.x, p.y + moveAway - at.y};
  dragging_ = true;
  ui::show(clickOff, false);
  auto* sr = gameObject().get<eng::SpriteRenderer>();
  if (changeSorting && sr) sr->sortingOrder = sortingLayer;
  ui::show(clickOn, true);
  if (!spriteToChange.empty()) {
    if (spriteToChange.size() < 2) {
      eng::logWarn("ui", gameObject().path() + " has no held look to change to; its sprite stays");
    } else if (sr) {
      sr->sprite = spriteToChange[1];
    } else if (auto* img = gameObject().get<eng::Image>()) {
      img->sprite = spriteToChange[1];
    }
  }
  return true;
}

void Draging::OnDrag(eng::Vec2 at) {
  if (!dragging_) return;
  eng::Transform& t = gameObject().transform();
  // The current z is passed back in, so dragging keeps the depth.
  t.setPosition({at.x + offset_.x, at.y + offset_.y, t.position().z});
}

void Draging::OnPointerUp(eng::Vec2 /*at*/) { dragging_ = false; }

}  // namespace gf
