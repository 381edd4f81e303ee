// Loading the level set at start-up and handing levels to the level scene.
#include "shooter/level_library.h"

#include <string>

#include "bubbles/level_files.h"
#include "bubbles/log.h"
#include "core/content.h"
#include "core/game.h"
#include "engine/context.h"
#include "engine/log.h"

namespace bub {
namespace {
// Loads the level set into the world's context at start-up, then answers from there how many
// levels there are and which level plays for a number. installBubbleLevels has to run first for
// the other two functions to use the set; until then both turn to the default folder on each call.
constexpr std::size_t kErrorsInMessage = 5;  // enough to see the pattern, short enough to read
}  // namespace

void installBubbleLevels(gf::Game& game) {
  setLogSink([](std::string_view module, std::string_view message) { eng::logWarn(module, message); });
  const std::filesystem::path dir = game.config().contentDir / "levels";
  LevelSet set = loadLevelSet(dir);
  // The throw comes before the library is touched, so a bad set leaves it as it was. With 7 errors
  // the message gives the count 7, lists the first 5 and ends in dots.
  if (!set.errors.empty()) {
    std::string message = std::to_string(set.errors.size()) + " bad level file(s) in " + dir.string() + ":";
    for (std::size_t i = 0; i < set.errors.size() && i < kErrorsInMessage; ++i) message += "\n  " + set.errors[i];
    if (set.errors.size() > kErrorsInMessage) message += "\n  ...";
    throw gf::ContentError(message);
  }
  LevelLibrary& lib = eng::context<LevelLibrary>(game.world());
  lib.dir = dir;
  lib.levels = std::move(set.levels);
  lib.loaded = true;
  eng::logInfo("bubbles", std::to_string(lib.levels.size()) + " levels loaded from " + dir.string());
}

int levelCount(eng::World& world) {
  const LevelLibrary& lib = eng::context<LevelLibrary>(world);
  if (lib.loaded) return static_cast<int>(lib.levels.size());
  return countLevelFiles(defaultLevelDir());
}

Level levelForPlay(eng::World& world, int file) {
  const LevelLibrary& lib = eng::context<LevelLibrary>(world);
  if (lib.loaded) {
    // With 60 levels, file 60 reads levels[59], while 0 and 61 fall through to the built-in level.
    if (file >= 1 && file <= static_cast<int>(lib.levels.size())) return lib.levels[static_cast<std::size_t>(file - 1)];
    logWarning("level file " + std::to_string(file) + " is not in the level set; playing the built-in level");
    Level fallback = builtinLevel();
    fallback.number = file;
    return fallback;
  }
  return loadLevelForPlay(defaultLevelDir(), file);
}

}  // namespace bub
