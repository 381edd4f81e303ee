// The level files on disk: which file plays for a level number, loading one for play,
// and loading the whole set at start-up.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bubbles/level.h"
#include "bubbles/random.h"

namespace bub {

// After the last file the game replays a random level from this range.
inline constexpr int kReplayFirstLevel = 30;
inline constexpr int kReplayLastLevel = 70;

// The game's level folder (content/levels of the source tree).
std::filesystem::path defaultLevelDir();
// "<dir>/<file>.json".
std::filesystem::path levelFilePath(const std::filesystem::path& dir, int file);

// The file that plays for level number n when `fileCount` files exist: files 1..count
// in order, then a random one from 30 to 70 (within the count). A number below 1
// (a damaged save) is logged and plays file 1.
int levelFileFor(int levelNumber, int fileCount, Rng& rng);

// Files 1.json, 2.json, ... present without a gap.
int countLevelFiles(const std::filesystem::path& dir);

// A small level that always loads: played when a level file turns out to be bad.
Level builtinLevel();

// Loads a level file for play. A missing or bad file is logged with its error and the
// built-in level is played instead (numbered as asked), so a level always starts.
Level loadLevelForPlay(const std::filesystem::path& dir, int file);

struct LevelSet {
  std::vector<Level> levels;        // levels[i] is file i + 1
  std::vector<std::string> errors;  // one line per bad file; the game should not start
};
// Loads and validates every file of the folder (start-up check of the content).
[[nodiscard]] LevelSet loadLevelSet(const std::filesystem::path& dir);

}  // namespace bub
