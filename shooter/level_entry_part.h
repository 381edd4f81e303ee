// The aquarium's way into the shooter levels: the play button, the loading panel and
// the panel shown when no life is left.
#pragma once

namespace eng {
class World;
}

namespace gf {
struct FishScene;

// Adds "Canvas/HUD/PlayButton", "Canvas/Panels/Loading" and "Canvas/Panels/LifePanel".
void buildPlayPart(eng::World& world, FishScene& scene);
}  // namespace gf
