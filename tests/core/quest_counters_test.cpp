// The quest counters written by level outcomes: streaks, stars and moves, and that counts
// saturate instead of wrapping.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/quest_counters.h"
#include "engine/store.h"

namespace {

// The defaults let a case be written by its stars alone: {3} is a win with three stars, no moves
// left and no continue.
struct Outcome {
  int stars;  // -1: a level lost
  int movesLeft = 0;
  bool continued = false;
};

// Plays the outcomes in order on one store, because the streaks depend on what came before.
void play(eng::Store& s, const std::vector<Outcome>& outcomes) {
  for (const Outcome& o : outcomes) {
    if (o.stars < 0) gf::questlog::levelLost(s);
    else gf::questlog::levelWon(s, o.stars, o.movesLeft, o.continued);
  }
}

TEST(QuestCountersTest, LevelOutcomesSetTheStreakFlags) {
  struct Case {
    const char* name;
    std::vector<Outcome> outcomes;
    int threeInARow, twoStars, oneStarWin, coinsLevel;
  };
  // A loss ends all streaks. A one-star win ends only the two-star streak, and a starless win only
  // the run of paying wins: {2}, {0}, {2} still makes three wins in a row, but coinslevel is back
  // at 1.
  const Case cases[] = {
      {"two wins", {{3}, {2}}, 0, 0, 0, 2},
      {"three wins", {{3}, {2}, {2}}, 1, 1, 0, 3},
      {"a loss breaks the streak", {{3}, {3}, {-1}, {3}}, 0, 0, 0, 1},
      {"a one-star win breaks the two-star streak", {{3}, {1}, {3}, {3}}, 1, 0, 1, 3},
      {"four paying wins stay at three", {{1}, {1}, {1}, {1}}, 1, 0, 1, 3},
      {"a starless win pays nothing", {{2}, {0}, {2}}, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = eng::Store::inMemory();
    play(*s, c.outcomes);
    EXPECT_EQ(s->getInt("3cons"), c.threeInARow);
    EXPECT_EQ(s->getInt("2starMission"), c.twoStars);
    EXPECT_EQ(s->getInt("consetiveSatr"), c.oneStarWin);
    EXPECT_EQ(s->getInt("coinslevel"), c.coinsLevel);
  }
}

TEST(QuestCountersTest, WinsAddTheirStarsMovesAndThreeStarCount) {
  auto s = eng::Store::inMemory();
  // Stars add up to 3 + 2 + 3 = 8 under each of the three keys, moves to 12 + 5 + 0 = 17, and two
  // of the wins have three stars.
  play(*s, {{3, 12}, {2, 5, true}, {3, 0}});
  for (const char* k : {"starss", "starss2", "starsd"}) EXPECT_EQ(s->getInt(k), 8) << k;
  EXPECT_EQ(s->getInt("3star"), 2);
  EXPECT_EQ(s->getInt("saveMove"), 17);
  EXPECT_EQ(s->getInt("limit"), 1);
  gf::questlog::extraMovesBought(*s);
  EXPECT_EQ(s->getInt("cnt"), 1);
}

TEST(QuestCountersTest, CountsSaturateAndDamagedCountsStartAgainFromZero) {
  auto s = eng::Store::inMemory();
  s->setInt("bfish", INT_MAX);
  s->setInt("buyRare", -40);  // damaged
  gf::questlog::fishBought(*s, true);
  EXPECT_EQ(s->getInt("bfish"), INT_MAX);
  // A negative count is taken as 0 before adding, so -40 becomes 1 and not -39.
  EXPECT_EQ(s->getInt("buyRare"), 1);
  // Leaves room for 3 more, so adding 50 must stop at INT_MAX.
  s->setInt("saveMove", INT_MAX - 3);
  gf::questlog::levelWon(*s, 2, 50, false);
  EXPECT_EQ(s->getInt("saveMove"), INT_MAX);
}

}  // namespace
