// The aquarium's background music object, one loop per tank.
#pragma once

namespace eng {
class World;
}

namespace gf {
struct FishScene;

// Adds "BgMusic" (a looping music source with `SoundOff`) and records it in the scene.
void buildMusicPart(eng::World& world, FishScene& scene);
}  // namespace gf
