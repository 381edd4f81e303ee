// The parts of the aquarium scene, built in this order after the tank and the fish
// container exist. Each module adds the call of its own part builder here.
#include "aquarium/fish_scene.h"
#include "engine/world.h"

namespace gf {

void buildFishSceneParts(eng::World& /*world*/, FishScene& /*scene*/) {}

}  // namespace gf
