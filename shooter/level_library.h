// The level files of the game, loaded and checked once when the game starts and kept for
// the process, so a level scene never meets a bad file in the middle of play.
#pragma once
#include <filesystem>
#include <vector>

#include "bubbles/level.h"

namespace eng {
class World;
}
namespace gf {
class Game;
}

namespace bub {

// Kept in the world's context.
struct LevelLibrary {
  std::filesystem::path dir;  // the folder the levels came from
  std::vector<Level> levels;  // levels[i] is file i + 1
  bool loaded = false;
};

// Loads every file of <content>/levels and routes the level game's log lines to the
// engine's log. Throws gf::ContentError naming each bad file, so the game does not start
// with a broken level set.
void installBubbleLevels(gf::Game& game);

// Number of level files (the levels of the map). Without an installed library (a bare
// world in a test) the default folder is counted.
[[nodiscard]] int levelCount(eng::World& world);
// The level that plays for file `file` (1..levelCount). A file outside the set is logged
// and the built-in level plays, so a level always starts.
[[nodiscard]] Level levelForPlay(eng::World& world, int file);

}  // namespace bub
