// The first-launch set-up of a new game, as the counters see it. The aquarium module
// makes the first fish, so it installs these at start-up; the counters, which sit
// below the aquarium, run them at their wake through this hook.
#pragma once
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

struct FirstLaunchHook {
  // Runs the set-up when the game is new; true when it ran. Null: nothing to run.
  bool (*run)(eng::World& world, eng::ObjRef fishContainer) = nullptr;
  // Saves the new game at once (every fish and the supply state).
  void (*save)(eng::World& world, eng::ObjRef fishContainer) = nullptr;
};

}  // namespace gf
