// The aquarium scene's player parts: the play clock, the welcome back with the name
// field and the "while you were away" panel. Built after the care part (the name
// field and the welcome reach its `StaticFunctionsTembry`).
#pragma once

namespace eng {
class World;
}

namespace gf {

struct FishScene;
void buildWelcomePart(eng::World& world, FishScene& scene);

}  // namespace gf
