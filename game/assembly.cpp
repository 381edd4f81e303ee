// The game's assembly: scenes in build-index order, then the modules' content.
#include "engine/scene.h"
#include "game/assembly.h"

#include "engine/object.h"
#include "engine/world_calls.h"
#include "game/modules.h"

namespace gf {

// The order of the add calls matters: a scene inserted in the middle shifts the build index of
// those after it, which loadScene(int) takes.
void assembleGame(Game& game) {
  eng::World& w = game.world();
  eng::scenes(w).add(kSplashScene, buildSplashScene);
  eng::scenes(w).add(kFishScene, buildFishScene);
  eng::scenes(w).add(kTutorialScene, buildTutorialScene);
  eng::scenes(w).add(kShooterScene, buildShooterScene);
  eng::scenes(w).add(kMapScene, buildMapScene);
  installModules(game);
}

// Replaces any assemble the caller had set, but only in this by-value copy.
std::unique_ptr<Game> createGame(GameConfig config, std::string* error) {
  config.assemble = &assembleGame;
  return Game::create(config, error);
}

}  // namespace gf
