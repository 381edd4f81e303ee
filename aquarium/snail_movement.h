// `snailMovement`: the snail wandering along the tank floor while it is switched on.
#pragma once
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace gf {

// The stretch of floor the snail wanders (local x).
inline constexpr float kSnailMinX = -1355.666f;
inline constexpr float kSnailMaxX = 788.9509f;
inline constexpr float kSnailTurnSeconds = 0.1f;

class snailMovement : public eng::ComponentT<snailMovement> {
 public:
  static constexpr const char* kTypeName = "snailMovement";

  float time = 12;       // seconds of each move
  eng::Vec3 pointMove;   // the current target

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Wander();
};

}  // namespace gf
