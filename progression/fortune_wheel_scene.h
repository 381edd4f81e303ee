// The fortune wheel's panel in the aquarium and its button under the top bar. The
// composition root wires the button and the close button to `StaticFuncs` (which shows
// and hides the panel) and hands the wheel the inventory.
#pragma once
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

struct FishScene;

struct WheelPart {
  eng::ObjRef panel;        // "Canvas/Panels/Wheel/WheelPanel" (hidden)
  eng::ObjRef openButton;   // "Canvas/HUD/WheelBtn"
  eng::ObjRef closeButton;  // the panel's close button
  eng::ObjRef wheel;        // carries `FortuneWheelManager`
  eng::ObjRef pendingPrize; // carries `WheelPendingPrize`
};

WheelPart buildWheelPart(eng::World& world, FishScene& scene);

}  // namespace gf
