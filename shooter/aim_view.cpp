// Aiming by pointer and the dotted aim line.
#include "shooter/aim_view.h"

#include <cmath>

#include "bubbles/view_space.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shooter/catapult.h"

namespace bub {
// Passes pointer events to the scene's catapult and draws the aim as a row of dots with a ghost
// ball at the landing cell. A press returns whether the catapult took it, and with no catapult
// found the pointer events do nothing. Awake() makes the dots and the ghost once, hidden; show()
// then moves and switches on what it needs from that pool, and hide() turns it all off.
bool AimInput::OnPointerDown(eng::Vec2 world) {
  Catapult* c = findCatapult(this->world());
  return c && c->pointerPressed(world, true);
}

void AimInput::OnDrag(eng::Vec2 world) {
  if (Catapult* c = findCatapult(this->world())) c->pointerDragged(world);
}

void AimInput::OnPointerUp(eng::Vec2 world) {
  if (Catapult* c = findCatapult(this->world())) c->pointerReleased(world);
}

void AimLineView::Awake() {
  if (!dots_.empty()) return;
  for (int i = 0; i < kDots; ++i) {
    eng::GameObject* dot = eng::create(world(), "Dot", &gameObject());
    dot->transform().size = {view::kAimDotSize, view::kAimDotSize};
    auto* sr = dot->add<eng::SpriteRenderer>();
    sr->sprite = "Bubbles/aim_dot";
    sr->sortingLayer = view::kLayerField;
    sr->sortingOrder = 1;
    dot->setActive(false);
    dots_.push_back(dot->ref());
  }
  eng::GameObject* ghost = eng::create(world(), "Landing", &gameObject());
  ghost->transform().size = {view::kBallSize, view::kBallSize};
  auto* sr = ghost->add<eng::SpriteRenderer>();
  sr->sortingLayer = view::kLayerField;
  sr->sortingOrder = 1;
  sr->color = eng::Color::white(0.45f);
  ghost->setActive(false);
  ghost_ = ghost->ref();
}

void AimLineView::show(const AimLine& line, int landingColor) {
  shown_ = 0;
  // Dots start one spacing away from the ball so the line reads as leaving it.
  float carry = view::kAimDotSpacing;
  for (std::size_t i = 1; i < line.points.size() && shown_ < kDots; ++i) {
    const eng::Vec3 a = toWorld(line.points[i - 1]);
    const eng::Vec3 b = toWorld(line.points[i]);
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    float at = carry;
    while (at <= len && shown_ < kDots) {
      // With a positive spacing `at` is above zero, so a segment of zero length never gets here to
      // divide by zero.
      const float t = at / len;
      if (eng::GameObject* dot = dots_[static_cast<std::size_t>(shown_)].get()) {
        dot->transform().setPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
        dot->setActive(true);
      }
      ++shown_;
      at += view::kAimDotSpacing;
    }
    // The distance left over goes to the next segment, so the spacing stays even along the path
    // through a bounce. With a spacing of 10 and segments of 25 and 20, dots fall at 10 and 20,
    // the next would be at 30, and 5 is carried: the second segment has dots at 5 and 15.
    carry = at - len;
  }
  // Dots left on by a longer earlier line are switched off.
  for (std::size_t i = static_cast<std::size_t>(shown_); i < dots_.size(); ++i)
    if (eng::GameObject* dot = dots_[i].get()) dot->setActive(false);
  if (eng::GameObject* ghost = ghost_.get()) {
    if (line.landing) {
      ghost->transform().setPosition(cellWorld(*line.landing));
      ghost->get<eng::SpriteRenderer>()->sprite = ballSprite(landingColor);
      ghost->setActive(true);
    } else {
      ghost->setActive(false);
    }
  }
}

void AimLineView::hide() {
  for (auto& r : dots_)
    if (eng::GameObject* dot = r.get()) dot->setActive(false);
  if (eng::GameObject* ghost = ghost_.get()) ghost->setActive(false);
  shown_ = 0;
}

}  // namespace bub
