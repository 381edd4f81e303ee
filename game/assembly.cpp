// The game's assembly: scenes in build-index order, then the modules' content.
#include "engine/scene.h"
#include "game/assembly.h"

#include "engine/world.h"
#include "game/modules.h"

namespace gf {

void assembleGame(Game& game) {
  eng::World& w = game.world();
  w.scenes().add(kSplashScene, buildSplashScene);
  w.scenes().add(kFishScene, buildFishScene);
  w.scenes().add(kTutorialScene, buildTutorialScene);
  w.scenes().add(kShooterScene, buildShooterScene);
  w.scenes().add(kMapScene, buildMapScene);
  installModules(game);
}

std::unique_ptr<Game> createGame(GameConfig config, std::string* error) {
  config.assemble = &assembleGame;
  return Game::create(config, error);
}

}  // namespace gf
