// The greedy bot wins every level file the game ships, with the moves the file allows.
#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "bubbles/bot.h"
#include "bubbles/level_files.h"

namespace {

// Each level is played with a seed derived from its number, so a failure can be repeated for that
// level alone.
TEST(BubbleBot, WinsEveryLevelFile) {
  const auto start = std::chrono::steady_clock::now();
  const bub::LevelSet set = bub::loadLevelSet(bub::defaultLevelDir());
  // The message is built only when the check fails, so front() is not called on an empty list.
  ASSERT_TRUE(set.errors.empty()) << set.errors.front();
  // Without a minimum, an empty directory would pass with no level played.
  ASSERT_GE(set.levels.size(), 100u);
  int shots = 0;
  for (const bub::Level& level : set.levels) {
    const bub::BotResult result = bub::playLevel(level, bub::botSeed(level.number));
    EXPECT_TRUE(result.won) << "level " << level.number << ": lost after " << result.shots << " shots";
    EXPECT_GE(result.stars, 1) << "level " << level.number;
    shots += result.shots;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("[ bot      ] %zu levels, %d shots in %.2f s\n", set.levels.size(), shots, seconds);
}

}  // namespace
