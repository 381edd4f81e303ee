// Level files on disk: numbering, replay after the last level, loading with a fallback.
#include "bubbles/level_files.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "bubbles/log.h"

namespace bub {

// Everything here rests on files being numbered from 1 without a gap: probing names upwards gives
// the count, and a level number is then mapped into that range. Loading for play and loading the
// set treat a bad file differently. The first logs the error and hands back the built-in board;
// the second gathers errors for the caller, and parses nothing when a number is missing or no
// level is found.
std::filesystem::path defaultLevelDir() { return std::filesystem::path(GF_CONTENT_DIR) / "levels"; }

std::filesystem::path levelFilePath(const std::filesystem::path& dir, int file) {
  return dir / (std::to_string(file) + ".json");
}

int levelFileFor(int levelNumber, int fileCount, Rng& rng) {
  if (fileCount < 1) {
    logWarning("no level files; playing level 1");
    return 1;
  }
  if (levelNumber < 1) {
    logWarning("level number " + std::to_string(levelNumber) + " is below 1; playing level 1");
    return 1;
  }
  if (levelNumber <= fileCount) return levelNumber;
  // Both ends are cut to the files present: 50 files give 30 to 50, while 10 files give 10 to 10,
  // so file 10 repeats.
  const int last = std::min(kReplayLastLevel, fileCount);
  const int first = std::min(kReplayFirstLevel, last);
  return rng.range(first, last);
}

int countLevelFiles(const std::filesystem::path& dir) {
  int n = 0;
  // With an error_code the probe returns false for a missing folder instead of throwing, so the
  // count is then 0.
  std::error_code ec;
  while (std::filesystem::is_regular_file(levelFilePath(dir, n + 1), ec)) ++n;
  return n;
}

Level builtinLevel() {
  Level level;
  level.colors = 3;
  level.moves = 20;
  level.stars = {300, 600, 900};
  // Lengths alternate 12 and 11 to match rowWidth, and the digits stay below the 3 colours set
  // above. Each character must be one bubbleFromChar accepts, as its result is dereferenced at
  // once.
  const char* rows[] = {"001122001122", "01122001122", "220011220011", "20011220011"};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < rowWidth(row); ++col) level.board.set({row, col}, *bubbleFromChar(rows[row][col]));
  }
  return level;
}

Level loadLevelForPlay(const std::filesystem::path& dir, int file) {
  LevelLoad load = loadLevelFile(levelFilePath(dir, file), file);
  if (load.level) return std::move(*load.level);
  logWarning(load.error + "; playing the built-in level instead");
  Level fallback = builtinLevel();
  fallback.number = file;
  return fallback;
}

namespace {

// The numbers of the level files beyond `count` (N.json with N > count): present only
// when a file in the middle of the set is missing, which would hide them all.
std::vector<int> levelFilesAfter(const std::filesystem::path& dir, int count) {
  std::vector<int> after;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    // The shortest name is like 1.json, 6 characters; 14 leaves at most 9 digits, which stoll can
    // hold.
    if (name.size() < 6 || name.size() > 14 || name.substr(name.size() - 5) != ".json") continue;
    const std::string digits = name.substr(0, name.size() - 5);
    // A name such as 007.json is passed over because levelFilePath writes no leading zeros and
    // would never open it.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') continue;
    const long long n = std::stoll(digits);
    if (n > count && n <= std::numeric_limits<int>::max()) after.push_back(static_cast<int>(n));
  }
  // Directory order is unspecified, and the caller reports front() as the first later file.
  std::sort(after.begin(), after.end());
  return after;
}

}  // namespace

LevelSet loadLevelSet(const std::filesystem::path& dir) {
  LevelSet set;
  const int count = countLevelFiles(dir);
  // With 1, 2 and 4 present the count is 2 and the error names 3.json. This goes before the empty
  // check, so a folder holding just 5.json is reported as a gap at 1.
  if (const std::vector<int> after = levelFilesAfter(dir, count); !after.empty()) {
    set.errors.push_back(levelFilePath(dir, count + 1).string() + ": (whole file): expected a level file, found it "
                         "missing while " + std::to_string(after.size()) + " later ones exist (the first " +
                         levelFilePath(dir, after.front()).filename().string() + ")");
    return set;
  }
  if (count == 0) {
    set.errors.push_back(levelFilePath(dir, 1).string() + ": (whole file): expected a level file, found none");
    return set;
  }
  // A bad file does not end the loop, so one run reports them all. It leaves no placeholder
  // either: levels[i] matches file i + 1 only while errors is empty.
  for (int file = 1; file <= count; ++file) {
    LevelLoad load = loadLevelFile(levelFilePath(dir, file), file);
    if (load.level) {
      set.levels.push_back(std::move(*load.level));
    } else {
      set.errors.push_back(load.error);
    }
  }
  return set;
}

}  // namespace bub
