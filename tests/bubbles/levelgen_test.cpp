// The level generator: the same seed gives the same levels, the curve rises, and what
// it writes is a valid level the bot wins with the moves given.
#include <gtest/gtest.h>

#include "bubbles/levelgen.h"

namespace {

TEST(BubbleLevelGen, SameSeedSameLevelsOtherSeedOtherLevels) {
  for (int n : {1, 37, 100}) {
    SCOPED_TRACE(n);
    const std::string first = bub::levelToJson(bub::generateLevel(n, 99).level);
    EXPECT_EQ(bub::levelToJson(bub::generateLevel(n, 99).level), first);
    EXPECT_NE(bub::levelToJson(bub::generateLevel(n, 100).level), first);
  }
}

TEST(BubbleLevelGen, DifficultyRisesFromThreeToSixColours) {
  EXPECT_EQ(bub::planFor(1).colors, 3);
  EXPECT_EQ(bub::planFor(100).colors, 6);
  for (int n = 2; n <= bub::kGeneratedLevels; ++n) {
    const bub::LevelPlan easier = bub::planFor(n - 1);
    const bub::LevelPlan plan = bub::planFor(n);
    EXPECT_GE(plan.colors, easier.colors) << n;
    EXPECT_GE(plan.rows, easier.rows) << n;
    EXPECT_LE(plan.moveSlack, easier.moveSlack) << n;
    EXPECT_LE(plan.maxGroup, easier.maxGroup) << n;
  }
  EXPECT_LT(bub::planFor(1).rows, bub::planFor(100).rows);
}

TEST(BubbleLevelGen, WritesValidLevelsTheBotWins) {
  for (int n : {1, 13, 20, 58, 99}) {  // clear, fish and pop targets, early and late
    SCOPED_TRACE(n);
    const bub::GeneratedLevel gen = bub::generateLevel(n, 5);
    ASSERT_TRUE(gen.check.won);
    EXPECT_EQ(gen.level.target, bub::planFor(n).target);
    const bub::LevelLoad load = bub::parseLevel(bub::levelToJson(gen.level), "generated", n);
    ASSERT_TRUE(load.level.has_value()) << load.error;
    EXPECT_TRUE(load.level->board == gen.level.board);
    EXPECT_EQ(load.level->moves, gen.level.moves);
    const bub::BotResult replay = bub::playLevel(*load.level, bub::botSeed(n));
    EXPECT_TRUE(replay.won);
    EXPECT_LE(replay.shots, load.level->moves);
    EXPECT_GE(bub::starsForScore(*load.level, replay.score, true), 2) << "the bot earns two stars";
  }
}

}  // namespace
