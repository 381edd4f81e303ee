// `TankPan`: the player drags the wide tank background sideways to look around it (the
// tank is three screens wide). Dragging takes over from the selected fish's follow.
#pragma once
#include "engine/component.h"

namespace eng {
class World;
}

namespace gf {

// The view stops following the selected fish (the player looks elsewhere, or a panel
// covers the tank).
void stopFollowingFish(eng::World& world);

class TankPan : public eng::ComponentT<TankPan> {
 public:
  static constexpr const char* kTypeName = "TankPan";
  static constexpr float kLimit = 1050;  // the background's x stays within ±1050

  bool OnPointerDown(eng::Vec2 world) override;
  void OnDrag(eng::Vec2 world) override;
  // Scrolls by an amount of canvas units (also the runner's `call ... PanBy 300`).
  void PanBy(float dx);
  static void registerOps(eng::OpBuilder<TankPan>& b) { b.op("PanBy", &TankPan::PanBy); }

 private:
  float pressX_ = 0, startX_ = 0;
};

}  // namespace gf
