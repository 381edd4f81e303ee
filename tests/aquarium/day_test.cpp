// A day and a half in the tank: one fed adult left alone, open and closed, followed
// through hunger, starvation, coins and death against the values of its type.
#include <gtest/gtest.h>

#include "aquarium/fish_tables.h"
#include "engine/store.h"
#include "tests/aquarium/tank_fixture.h"

namespace {

using aquariumtest::TankTest;

class DayTest : public TankTest {
 protected:
  // Open play, a minute at a time; returns the minute (from `start`) at which the fish
  // died, or -1.
  int playMinutes(int minutes, int start) {
    for (int m = 1; m <= minutes; ++m) {
      run(60, 0.5);
      if (fishCount() == 1 && fish(1).isDead && deathMinute_ < 0) deathMinute_ = start + m;
    }
    return deathMinute_;
  }
  int deathMinute_ = -1;
};

TEST_F(DayTest, AFedAdultLeftAloneHungersStarvesEarnsAndDiesOnTime) {
  launch();
  const gf::FishTables& t = eng::context<gf::FishTables>(world());
  const float thr = t.FeedLevelFishes[0], L = t.LifeFishes[0];
  const int perPeriod = static_cast<int>(t.CoinsAmountProduce[0]);
  ASSERT_EQ(thr, 6);
  ASSERT_EQ(L, 24);
  const int startCoins = store().getInt(gf::key::Gems);
  producer().InstFish(1, false, true);
  // It had its first disease long ago and was cured: no disease rolls in this day.
  run(0.1);
  fish(1).DiseaseFirst = true;

  // Hours 0-9, open: fed until 6 h, hungry from the first pass after; 4 coin periods.
  playMinutes(7 * 60, 0);
  EXPECT_TRUE(fish(1).LifeFeedCheck);
  EXPECT_FLOAT_EQ(fish(1).FeedLevel, thr + 0.1f);
  EXPECT_NEAR(fish(1).Life, 1.0f, 0.05f) << "starving since 6 h";
  playMinutes(2 * 60, 7 * 60);
  EXPECT_EQ(store().getInt(gf::key::Gems) - startCoins, 4 * perPeriod);
  quit();

  // Hours 9-21, closed. The restore applies no catch-up to a healthy starving fish: its
  // life clock has run on by itself.
  wait(12 * 3600);
  launch();
  ASSERT_EQ(fishCount(), 1);
  EXPECT_TRUE(fish(1).LifeFeedCheck);
  playMinutes(1, 21 * 60);
  EXPECT_NEAR(fish(1).Life, 15.0f, 0.05f);
  EXPECT_EQ(store().getInt(gf::key::Gems) - startCoins, (4 + 6) * perPeriod)
      << "the first pass pays the 13 hours since the last period";

  // Hours 21-36, open: it dies when 24 hours of starvation are used up, at 30 h 1 min.
  const int died = playMinutes(15 * 60 - 1, 21 * 60 + 1);
  EXPECT_NEAR(died, 30 * 60 + 1, 1);
  EXPECT_EQ(store().getInt(gf::key::Gems) - startCoins, (4 + 6 + 4) * perPeriod)
      << "paid at 23, 25, 27 and 29 hours; nothing once dead";
  quit();
  open();
  EXPECT_EQ(store().getInt("isDead1"), 1);
  EXPECT_EQ(store().getInt("FishNumber"), 1) << "a dead fish keeps its record";
}

}  // namespace
