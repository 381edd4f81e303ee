// Dragging the tank background.
#include "aquarium/tank_pan.h"

#include <algorithm>

#include "aquarium/fish_anim.h"
#include "engine/input.h"
#include "engine/object.h"

namespace gf {

bool TankPan::OnPointerDown(eng::Vec2 world) {
  pressX_ = world.x;
  startX_ = transform().localPosition().x;
  return true;
}

void TankPan::OnDrag(eng::Vec2 world) {
  // A tap that wobbles a little is still a tap: it neither pans nor ends a follow.
  if (!this->input().dragging()) return;
  PanBy(startX_ + (world.x - pressX_) - transform().localPosition().x);
}

void stopFollowingFish(eng::World& world) {
  auto& selection = eng::context<FishSelection>(world);
  if (eng::GameObject* fish = selection.fish.get())
    if (auto* anim = fish->get<FishAnim>()) anim->isBgMove = false;
  selection.fish = {};
}

void TankPan::PanBy(float dx) {
  // The player looks around: the selected fish stops pulling the view back to it.
  stopFollowingFish(world());
  float& x = transform().localPosition().x;
  x = std::clamp(x + dx, -kLimit, kLimit);
}

}  // namespace gf
