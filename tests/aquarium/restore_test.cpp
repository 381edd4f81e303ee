// The aquarium start: every stored fish rebuilt, with the catch-up for the time the game
// was closed, and damaged records restored safely.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "aquarium/fish_anim.h"
#include "core/supply_state.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "tests/aquarium/tank_fixture.h"

namespace {

using aquariumtest::StoredFish;
using aquariumtest::TankTest;
namespace key = gf::key;

constexpr double kHour = 60;  // minutes

// The restore runs during launch(), so each test opens the store, writes its records and only then
// launches. Tests with several cases quit and delete the save directory after each one, so that no
// record reaches the next case.
class RestoreTest : public TankTest {
 protected:
  // A save made `closedMinutes` ago, with the fungus clock `fungusMinutes` old now.
  void savedAgo(double closedMinutes, double fungusMinutes) {
    // `dateopen` is the moment of the save, from which the closed time is counted. `Once` is the
    // mark that the supply clocks have been started; it is set here so that the stored fungus
    // clock stands for a running one.
    store().setString(key::dateopen, minutesAgo(closedMinutes));
    store().setString(key::fungusLife, minutesAgo(fungusMinutes));
    store().setInt(key::Once, 1);
  }
  // The ages in a StoredFish are given as they were at the save. Adding the closed time turns them
  // into ages as of now: fed 3 hours before a save made 10 hours ago becomes 13 hours. The stored
  // life number and the flags are not clocks and stay as they are.
  static StoredFish shifted(StoredFish f, double closedMinutes) {
    f.bornMinutesAgo += closedMinutes;
    f.lifeMinutesAgo += closedMinutes;
    f.fedMinutesAgo += closedMinutes;
    return f;
  }
};

TEST_F(RestoreTest, TheFungusSpeedsUpTheFeedClockOfTheTimeClosed) {
  struct Case {
    const char* what;
    double fungusMinutes;
    const char* supplyFlag;
    bool dead;
    bool dateopen;
    float feedHours;
  };
  // Fed 3 hours before the save, closed for 10 hours.
  const Case cases[] = {
      {"fungus 2 days old: 15 h back", 2 * 24 * kHour, nullptr, false, true, 28},
      {"fungus 10 minutes old: 12.5 h back", 10, nullptr, false, true, 25.5f},
      {"fungus 3 minutes old: not moved", 3, nullptr, false, true, 13},
      {"the snail keeps the clock", 2 * 24 * kHour, key::SnailExist, false, true, 13},
      {"magic keeps the clock", 2 * 24 * kHour, key::magicExist, false, true, 13},
      {"the auto feeder keeps the clock", 2 * 24 * kHour, key::autofeederexist, false, true, 13},
      {"a dead fish is not moved", 2 * 24 * kHour, nullptr, true, true, 13},
      {"never saved: no catch-up", 2 * 24 * kHour, nullptr, false, false, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    savedAgo(10 * kHour, c.fungusMinutes);
    if (!c.dateopen) store().deleteKey(key::dateopen);
    if (c.supplyFlag) gf::writeFlag(store(), c.supplyFlag, true);
    StoredFish f{.type = 36, .fedMinutesAgo = 3 * kHour, .dead = c.dead};
    storeFish(1, shifted(f, 10 * kHour));
    launch();
    ASSERT_EQ(fishCount(), 1);
    // The restore sets the raw clock reading. Holding the level just above the threshold is the
    // work of a life pass, so values such as 28 can still be seen here.
    EXPECT_NEAR(fish(1).FeedLevel, c.feedHours, 0.01f);
    EXPECT_EQ(store().getString("Fed1"), fish(1).DOF) << "the moved clock is written at once";
    quit();
    std::filesystem::remove_all(dir_);
  }
}

TEST_F(RestoreTest, HungerThatBeganWhileClosedStartsTheLifeClock) {
  struct Case {
    const char* what;
    bool starving, diseased;
    float life;
  };
  // Type 5: threshold 8 h. The feed clock reads 30 hours at the restore.
  const Case cases[] = {
      {"not starving at the save: 0.4 x 30 - 8", false, false, 4},
      {"already starving: its life as stored", true, false, 1.5f},
      {"diseased: its life as stored", false, true, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    storeFish(1, {.type = 5, .fedMinutesAgo = 30 * kHour, .lifeNumber = 1.5f, .starving = c.starving,
                  .diseased = c.diseased});
    launch();
    EXPECT_NEAR(fish(1).FeedLevel, 30, 0.01f);
    EXPECT_NEAR(fish(1).Life, c.life, 0.01f);
    quit();
    std::filesystem::remove_all(dir_);
  }
}

TEST_F(RestoreTest, ADiseasedFishAgesOneAndAHalfTimesTheClosedTimeMore) {
  open();
  // The closed time of 2 hours adds 1.5 x 2 = 3 hours of ageing. Fish 1 ends at 5 + 2 + 3 = 10
  // hours on its clock and fish 2 at a stored life of 1 + 3 = 4. A fungus clock of age 0 keeps the
  // fungus from moving the feed clocks.
  savedAgo(2 * kHour, 0);
  // Starving: the life clock's origin moves 3 hours back on top of the 2 hours it counts.
  storeFish(1, shifted({.type = 15, .lifeMinutesAgo = 5 * kHour, .starving = true, .diseased = true}, 2 * kHour));
  // Not starving: the stored life grows by 3 hours.
  storeFish(2, shifted({.type = 15, .lifeNumber = 1, .diseased = true}, 2 * kHour));
  launch();
  EXPECT_NEAR(minutesSince(fish(1).DOB), (5 + 2 + 3) * kHour, 0.05);
  // The moved values must be in the store right after the restore and not just in memory, for the
  // life clock here and for the life number below.
  EXPECT_EQ(store().getString("Life1"), fish(1).DOB);
  EXPECT_NEAR(fish(2).Life, 4, 0.01f);
  EXPECT_NEAR(store().getFloat("LifeNumber2"), 4, 0.01f);
}

TEST_F(RestoreTest, ABabyThatGrewUpWhileClosedComesBackAsAnAdultOf240Minutes) {
  open();
  // A baby grows up at 240 minutes, so this one did so 60 minutes ago and all three of its clocks
  // are set to that moment. The second, at 100 minutes, must stay a baby.
  storeFish(1, {.type = 2, .bornMinutesAgo = 300, .isBaby = true});
  storeFish(2, {.type = 2, .bornMinutesAgo = 100, .isBaby = true});
  launch();
  gf::FishPropertiesTembry& grown = fish(1);
  EXPECT_FALSE(grown.isBaby);
  EXPECT_FLOAT_EQ(minutesSince(grown.TotalLife), 60);
  EXPECT_EQ(grown.DOB, grown.TotalLife);
  EXPECT_EQ(grown.DOF, grown.TotalLife);
  EXPECT_TRUE(fishObject(1).child(gf::kFigureChild)->activeSelf());
  const int coins = store().getInt(key::Gems);
  // The frames bring the first life pass. Sixty minutes are half a coin period, so the balance
  // must not change, and the feed level reads 1 hour and not the 5 hours since birth.
  run(1);  // the first pass
  EXPECT_EQ(store().getInt(key::Gems), coins) << "60 minutes of coin period pay nothing";
  EXPECT_NEAR(grown.FeedLevel, 1, 0.01f) << "the feed clock reads from the moment of growing up";

  gf::FishPropertiesTembry& baby = fish(2);
  EXPECT_TRUE(baby.isBaby);
  EXPECT_EQ(fishObject(2).get<eng::Image>()->sprite, "BabyFish");
  EXPECT_FALSE(fishObject(2).child(gf::kFigureChild)->activeSelf());
}

TEST_F(RestoreTest, RestoredFishWanderAtOnceInTheSizeRotationAndDeadOnesDieAgain) {
  open();
  for (int i = 1; i <= 4; ++i) storeFish(i, {.type = i, .pos = {10.0f * i, -5.0f * i, 0}});
  storeFish(5, {.type = 18, .dead = true});
  launch();
  ASSERT_EQ(fishCount(), 5);
  // The sizes repeat after three fish, so the fourth has the scale of the first again.
  const float scales[] = {100, 80, 60, 100};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    eng::GameObject& o = fishObject(i);
    EXPECT_EQ(o.name(), "Type" + std::to_string(i) + "Amnt" + std::to_string(i));
    EXPECT_EQ(o.transform().localPosition(), (eng::Vec3{10.0f * i, -5.0f * i, 0}));
    EXPECT_EQ(o.get<eng::AudioSource>()->volume, 0);
    EXPECT_GE(o.get<gf::FishAnim>()->time, gf::kSwimMinSeconds) << "no swim-in: a wander move at once";
    EXPECT_EQ(o.child(gf::kFigureChild)->transform().localScale.x, scales[i - 1]);
  }
  eng::GameObject& dead = fishObject(5);
  EXPECT_EQ(dead.childCount(), 2) << "a dead fish gets no figure";
  EXPECT_EQ(dead.get<eng::Image>()->sprite, "DeadFish");
  // The dead fish counts in the total as well, since it keeps its place among the children and its
  // record number.
  EXPECT_EQ(eng::context<gf::FishProducerState>(world()).FishAmount, 5);
  run(1);
  EXPECT_EQ(dead.get<gf::FishAnim>(), nullptr) << "its first pass runs the death sequence again";
}

TEST_F(RestoreTest, AnEmptyTankStillRestoresTheSupplies) {
  open();
  // This is a save that exists but holds no fish. The loop over the fish has nothing to do, and
  // the start of the supply clocks must not depend on it.
  store().setInt(key::FishProducer, 1);
  store().setInt(key::FishNumber, 0);
  launch();
  EXPECT_EQ(fishCount(), 0);
  EXPECT_EQ(store().getInt(key::Once), 1) << "the supply clocks started";
  EXPECT_NEAR(minutesSince(eng::context<gf::SupplyState>(world()).FungusLife), 0, 0.01) << "the fungus clock starts";
}

TEST_F(RestoreTest, DamagedRecordsAreLoggedAndRestoredSafelyKeepingTheOthers) {
  // Each row damages one thing after three sound records have been written. fishRestored is 2 only
  // where the type is missing, since nothing can be built without it; other damage is replaced by
  // a usable value. The default of coinClockNow lets rows that do not concern the coin clock leave
  // it out.
  struct Case {
    const char* what;
    std::function<void(eng::Store&)> damage;
    int fishRestored;
    const char* logged;
    bool coinClockNow = false;  // fish 2's coin clock reads as the moment of the start
  };
  const Case cases[] = {
      {"a type outside the tables is clamped", [](eng::Store& s) { s.setInt("Type2", 99); }, 3,
       "fish record 2 has type 99"},
      {"a record without a type is skipped", [](eng::Store& s) { s.deleteKey("Type2"); }, 2,
       "fish record 2 has no \"Type2\""},
      {"a clock that does not parse reads as now", [](eng::Store& s) { s.setString("Fed2", "soon"); }, 3,
       "fish record 2 (Type2Amnt2) is damaged: not a timestamp Fed2"},
      {"missing keys read as safe values",
       [](eng::Store& s) {
         s.deleteKey("Fed2");
         s.deleteKey("pos2");
       },
       3, "fish record 2 (Type2Amnt2) is damaged: missing Fed2, pos2"},
      {"a fish count far beyond the records", [](eng::Store& s) { s.setInt("FishNumber", 2'000'000'000); }, 3,
       "\"FishNumber\" 2000000000 is more than the save holds"},
      {"a coin clock of year 1 reads as now", [](eng::Store& s) { s.setString("TotalLife2", "-1"); }, 3,
       "fish record 2 (Type2Amnt2) is damaged: a clock before the game or after now TotalLife2", true},
      {"a coin clock after now reads as now",
       [this](eng::Store& s) { s.setString("TotalLife2", minutesAgo(-24 * kHour)); }, 3,
       "a clock before the game or after now TotalLife2", true},
      {"a position that is not a number reads as the default one",
       [](eng::Store& s) { gf::writeVector(s, "pos2", {std::nanf(""), 5, 0}); }, 3, "pos2 holds a number that is not finite"},
      {"an infinite position too",
       [](eng::Store& s) { gf::writeVector(s, "pos2", {1, -std::numeric_limits<float>::infinity(), 0}); }, 3,
       "pos2 holds a number that is not finite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    for (int i = 1; i <= 3; ++i) storeFish(i, {.type = i});
    c.damage(store());
    // The capture has to exist before launch(), because the messages are written while the records
    // are being restored.
    eng::LogCapture log;
    launch();
    EXPECT_EQ(fishCount(), c.fishRestored);
    EXPECT_TRUE(log.contains(c.logged)) << log.text();
    if (c.coinClockNow) {
      EXPECT_NEAR(minutesSince(fish(2).TotalLife), 0, 0.1);
    }
    const int coinsAtStart = store().getInt(key::Gems);
    // Whatever was damaged, each restored fish must end up with a feed clock that parses, a type
    // within the tables' 1 to 36 and a finite position.
    for (int i = 1; i <= fishCount(); ++i) {
      EXPECT_TRUE(gf::parseTimestamp(fish(i).DOF)) << "fish " << i;
      EXPECT_GE(fish(i).Type, 1);
      EXPECT_LE(fish(i).Type, 36);
      const eng::Vec3 at = fishObject(i).transform().localPosition();
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << "fish " << i;
    }
    // Two minutes of frames let life passes and swimming work on the replaced values. A coin clock
    // taken at face value would pay out here, and a position that is not finite would carry on
    // into later moves.
    run(120);  // the fish live on
    // The bound is deliberately loose: a type 1 fish earns at most 30 coins in its life, while a
    // clock from year 1 would pay for centuries.
    EXPECT_LE(store().getInt(key::Gems) - coinsAtStart, 1000) << "no fish earns more than it could have lived";
    for (int i = 1; i <= fishCount(); ++i) {
      const eng::Vec3 at = fishObject(i).transform().localPosition();
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "fish " << i << " swims where it can be drawn";
    }
    quit();
    std::filesystem::remove_all(dir_);
  }
}

}  // namespace
