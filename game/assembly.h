// Making a game process: the one way the drivers, tests and benchmarks start a Game with
// every scene and module of the game in it.
#pragma once
#include <memory>
#include <string>

#include "core/game.h"

namespace gf {

// The scenes by build index and the modules' content (GameConfig::assemble).
void assembleGame(Game& game);

// Game::create with assembleGame; null with a message in `error` on failure.
[[nodiscard]] std::unique_ptr<Game> createGame(GameConfig config, std::string* error);

}  // namespace gf
