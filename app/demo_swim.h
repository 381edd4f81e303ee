// Behaviours of the frontend's demo tank: fish swimming to and fro, the background's
// slow drift, and the HUD's counters, bars and typewriter panel moving, so every kind
// of drawable changes from frame to frame.
#pragma once
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui.h"

namespace app {

// Swims along x between two bounds (local units), bobbing up and down; faces its way.
class DemoSwim : public eng::ComponentT<DemoSwim> {
 public:
  static constexpr const char* kTypeName = "DemoSwim";
  float speed = 60;          // units per second; negative swims left
  float minX = -1500, maxX = 1500;
  float baseY = 0;
  float bobAmplitude = 12;   // units
  float bobPhase = 0;        // radians
  void Update() override;
};

// Sways the object along x: the tank background following the fish.
class DemoDrift : public eng::ComponentT<DemoDrift> {
 public:
  static constexpr const char* kTypeName = "DemoDrift";
  float amplitude = 420;  // units
  float period = 40;      // seconds per sway
  void Update() override;
};

// Moves the HUD: counters, the experience bar, the feeding timer and the message panel.
class DemoHud : public eng::ComponentT<DemoHud> {
 public:
  static constexpr const char* kTypeName = "DemoHud";
  eng::CompRef<eng::Text> coins, message;
  eng::CompRef<eng::Image> experience, timer;
  void Update() override;
  void visitRefs(const eng::RefVisitor& v) override {
    v(coins.objectRef());
    v(message.objectRef());
    v(experience.objectRef());
    v(timer.objectRef());
  }

 private:
  double start_ = -1;
};

}  // namespace app
