// The frontend's demo tank: a scene built from engine objects only, with the object
// counts of a full aquarium (100 fish, 50 decorations, the HUD), used by `glimmerfin
// --demo`, the window test and the frame benchmark so their figures compare.
#pragma once
#include "engine/math.h"

namespace eng {
class World;
}

namespace app {

inline constexpr const char* kDemoScene = "demo";

struct DemoTankDef {
  int fish = 100;
  int decorations = 50;
  int tank = 1;        // background "Tank/<n>"
  bool hud = true;
  bool bubbles = true;
};

// Builds the tank into the world (call from a scene builder, inside its batch).
void buildDemoTank(eng::World& world, const DemoTankDef& def = {});
// Registers the tank as the scene "demo".
void addDemoScene(eng::World& world, const DemoTankDef& def = {});

}  // namespace app
