// Scenes whose modules are not in the game yet: an empty tree so the flow can go on.
// A module that owns one of these scenes moves its builder out of this file.
#include "core/modules.h"
#include "engine/world.h"

namespace gf {

void buildTutorialScene(eng::World&) {}

}  // namespace gf
