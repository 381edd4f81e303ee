// The game modules' hooks, called by Game in this order: each module loads and checks
// its content (throwing ContentError) and registers what it needs on the world.
// The scene table (names and build indices) is filled in Game's start-up, core/game.cpp.
#pragma once

namespace eng {
class World;
}

namespace gf {

class Game;

// Loads content of every module into the world's context; throws ContentError.
void installModules(Game& game);

// Scene builders, one per scene (defined by the module that owns the scene).
void buildSplashScene(eng::World& world);
void buildFishScene(eng::World& world);
void buildTutorialScene(eng::World& world);
void buildShooterScene(eng::World& world);
void buildMapScene(eng::World& world);

}  // namespace gf
