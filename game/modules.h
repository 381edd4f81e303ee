// The composition root's parts: every module's content install, in one list, and the
// builder of each scene (each defined in this folder's <scene>_scene.cpp).
#pragma once

namespace eng {
class World;
}

namespace gf {

class Game;
struct FishScene;

// Loads and checks the content of every module into the world's context, in order;
// throws ContentError naming the file and the place.
void installModules(Game& game);

// Scene builders, one per scene, registered by build index in assembly.cpp.
void buildSplashScene(eng::World& world);
void buildFishScene(eng::World& world);
void buildTutorialScene(eng::World& world);
void buildShooterScene(eng::World& world);
void buildMapScene(eng::World& world);

// Adds every module's part to the aquarium scene (fish_scene_parts.cpp).
void buildFishSceneParts(eng::World& world, FishScene& scene);

}  // namespace gf
