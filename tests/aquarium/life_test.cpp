// The fish's life pass: hunger, starvation, recovery, disease, coins, growing up and
// death, checked one pass at a time with the wall clock moved between passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "aquarium/fish_anim.h"
#include "aquarium/fish_tables.h"
#include "core/supply_state.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "progression/hint_queue.h"
#include "tests/aquarium/tank_fixture.h"

namespace {

using aquariumtest::TankTest;
using gf::FishPropertiesTembry;

// Type 1: hunger threshold 6 h, life span 24 h, 2 coins per period, price 10.
// Type 15: threshold 10 h, life span 48 h.
class LifeTest : public TankTest {
 protected:
  void SetUp() override {
    TankTest::SetUp();
    launch();
    // Record the hints raised (the hint queue of the scene would show and clear them).
    eng::context<gf::ItemHintState>(world()).checkStatus = [this](float) {};
  }
  // The flag stays set for the test to read because SetUp() replaces checkStatus with a function
  // that does nothing. The argument indexes `pending` directly, so it has to be a valid hint
  // number.
  bool hintRaised(int n) { return eng::context<gf::ItemHintState>(world()).pending[static_cast<std::size_t>(n)]; }
  // A new adult (or baby) of `type` that has started; no disease rolls unless asked.
  FishPropertiesTembry& make(int type, bool baby = false) {
    // The new fish is the last child, so fish(fishCount()) finds it under the one-based numbering.
    // Setting DiseaseFirst to true is what blocks the random disease roll; a test that wants the
    // roll sets it back to false.
    EXPECT_NE(producer().InstFish(type, baby, true), nullptr);
    run(0.1);  // the fish starts; its first pass is 0.2 s away and never comes: no frames follow
    FishPropertiesTembry& f = fish(fishCount());
    f.DiseaseFirst = true;
    return f;
  }
  // The next pass, `minutes` of wall-clock time after the last.
  bool pass(FishPropertiesTembry& f, double minutes = 1) {
    // The wait is in seconds and moves the wall clock without running frames, so the direct
    // lifePass() call is the one pass that sees the change. Zero minutes evaluates the fish again
    // at the same instant. The result is true when the fish dies in that pass.
    wait(minutes * 60);
    return f.lifePass();
  }
  int coins() { return store().getInt(gf::key::Gems); }
  gf::SupplyState& supply() { return eng::context<gf::SupplyState>(world()); }
};

TEST_F(LifeTest, TurnsHungryOnlyAboveTheThresholdAndIsThenHeld) {
  FishPropertiesTembry& f = make(1);
  // The three passes read 359, 360 and 361 minutes against a threshold of 360. At 360 the level is
  // exactly 6.0: the details already say "Hungry", but LifeFeedCheck stays false because the pass
  // needs a level above the threshold. At 361 the level is pinned to 6.1, and ten more hours do
  // not move it.
  f.DOF = minutesAgo(359);
  ASSERT_FALSE(pass(f, 0));
  f.ShowDeatils();
  EXPECT_EQ(f.Status->text, "Normal");
  ASSERT_FALSE(pass(f));
  EXPECT_FLOAT_EQ(f.FeedLevel, 6.0f);
  EXPECT_FALSE(f.LifeFeedCheck);
  f.ShowDeatils();
  EXPECT_EQ(f.Status->text, "Hungry") << "at exactly the threshold the fish shows hungry";
  ASSERT_FALSE(pass(f));
  EXPECT_FLOAT_EQ(f.FeedLevel, 6.1f) << "the first pass above the threshold holds it at thr + 0.1";
  EXPECT_TRUE(f.LifeFeedCheck);
  ASSERT_FALSE(pass(f, 600));
  EXPECT_FLOAT_EQ(f.FeedLevel, 6.1f);
}

// Once a fish is hungry its life clock runs towards the life span. Type 15 has 48 hours, so a
// healthy fish dies on the 2880th one-minute pass, and a diseased one, for which each minute
// counts twice, on the 1440th.
TEST_F(LifeTest, StarvationKillsAfterTheLifeSpanAndDiseaseDoublesTheSpeed) {
  struct Case {
    bool diseased;
    int minutesToDeath;
  };
  for (const Case c : {Case{false, 48 * 60}, Case{true, 24 * 60}}) {
    SCOPED_TRACE(c.diseased ? "diseased" : "healthy");
    FishPropertiesTembry& f = make(15);
    f.isDisease = c.diseased;
    f.FeedLevel = 10.1f;  // hungry since the last pass
    ASSERT_FALSE(pass(f, 0));
    ASSERT_TRUE(f.LifeFeedCheck);
    // The counter goes up only for passes the fish survives, so the fatal pass is added back as
    // `minutes + 1`. The limit of 4000 lies above the longest expected run of 2880 and ends the
    // loop if the fish does not die.
    int minutes = 0;
    while (!pass(f) && minutes < 4000) ++minutes;
    EXPECT_EQ(minutes + 1, c.minutesToDeath);
    EXPECT_TRUE(f.isDead);
    EXPECT_GE(f.Life, 48.0f);
  }
}

TEST_F(LifeTest, AFedHealthyFishGetsThreeHoursBackPerPassUntilNoneIsUsed) {
  FishPropertiesTembry& f = make(1);
  // Life and DOB are set to the same age, since 300 minutes are the 5 hours in Life. The first
  // pass takes 3 hours off and leaves 2. A minute later 2.017 - 3 gives -0.983, and from there
  // nothing is taken off. The tolerance of 0.02 h covers the minute between passes.
  f.Life = 5;
  f.DOB = minutesAgo(300);
  ASSERT_FALSE(pass(f, 0));
  EXPECT_NEAR(f.Life, 2.0f, 0.02f);
  ASSERT_FALSE(pass(f));
  EXPECT_NEAR(f.Life, -0.98f, 0.02f);
  ASSERT_FALSE(pass(f));
  EXPECT_NEAR(f.Life, -0.98f, 0.02f) << "below 0 nothing more is given back";
}

// Type 1 lives at most 6 + 24 hours: 15 periods of 2 coins.
TEST_F(LifeTest, ACoinCreditSaturatesAndNeverPaysMoreThanTheFishCouldHaveLived) {
  struct Case {
    const char* what;
    double periodMinutes;
    int balance;
    int after;
  };
  // A period is 120 minutes. In the first case 359 minutes hold two periods worth 4 coins, which
  // added to kMax - 1 would overflow an int, so the sum has to stop at kMax. In the last case 31
  // hours hold 15 full periods, so 10 + 30 = 40.
  constexpr int kMax = std::numeric_limits<int>::max();
  const Case cases[] = {
      {"near the integer limit the balance stops at it", 359, kMax - 1, kMax},
      {"fifty years back pay one lifetime", 50 * 365.25 * 24 * 60, 0, 30},
      {"a lifetime and a bit pay one lifetime", 31 * 60, 10, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FishPropertiesTembry& f = make(1);
    // The balance is set after make(), because the frames make() runs can bring a fish from an
    // earlier case to its own pass and change the coins.
    store().setInt(gf::key::Gems, c.balance);
    f.TotalLife = minutesAgo(c.periodMinutes);
    pass(f, 0);
    EXPECT_EQ(coins(), c.after);
  }
}

TEST_F(LifeTest, CoinsForEveryFullPeriodOfALivingAdult) {
  struct Case {
    const char* what;
    double periodMinutes;
    bool dead;
    int credited;
    bool restarts;
  };
  const Case cases[] = {
      {"359 minutes pay two periods", 359, false, 2 * 2, true},
      {"119 minutes pay nothing", 119, false, 0, false},
      {"a dead fish earns nothing", 600, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FishPropertiesTembry& f = make(1);
    f.isDead = c.dead;
    // TotalLife is the coin clock of an adult; for a baby the same field holds the age that
    // decides when it grows up.
    f.TotalLife = minutesAgo(c.periodMinutes);
    const std::string before = f.TotalLife;
    // Both readings are taken after make() and just before the pass, so the difference holds this
    // pass's credit and not coins earned by fish of earlier cases.
    const int start = coins();
    pass(f, 0);
    EXPECT_EQ(coins() - start, c.credited);
    // The clock text changes exactly when something is paid. With 119 minutes it must stay as it
    // was, so that the unfinished period goes on building up for a later pass.
    EXPECT_EQ(f.TotalLife == before, !c.restarts);
    if (c.restarts) {
      // 359 minutes are two periods of 120 and a rest of 119. After paying, the clock restarts at
      // the present moment and not at the end of the second period, so the rest does not count
      // towards the next one.
      EXPECT_FLOAT_EQ(minutesSince(f.TotalLife), 0.0f) << "the 119 minutes past the last period are dropped";
    }
    EXPECT_EQ(fishObject(fishCount()).child(gf::kCoinMarkChild)->activeSelf(), c.credited > 0);
  }
}

TEST_F(LifeTest, BabiesGrowUpAt240MinutesOrAtOnceUnderMagic) {
  struct Case {
    const char* what;
    double age;
    bool magic;
    bool grown;
  };
  const Case cases[] = {
      {"239 minutes", 239, false, false},
      {"240 minutes", 240, false, true},
      {"magic", 10, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag belongs to the shared supply state and outlives one case, so each case sets it,
    // false included.
    supply().isMagicExist = c.magic;
    FishPropertiesTembry& f = make(3, true);
    eng::GameObject& o = fishObject(fishCount());
    EXPECT_FALSE(o.child(gf::kFigureChild)->activeSelf()) << "a baby shows the baby sprite, not its figure";
    EXPECT_EQ(o.get<eng::Image>()->sprite, "BabyFish");
    f.TotalLife = minutesAgo(c.age);
    pass(f, 0);
    EXPECT_EQ(f.isBaby, !c.grown);
    EXPECT_EQ(o.child(gf::kFigureChild)->activeSelf(), c.grown);
    if (c.grown) {
      EXPECT_EQ(f.DOB, now());
      EXPECT_EQ(f.DOF, now());
      EXPECT_EQ(f.TotalLife, now()) << "the first coin period starts at growing up";
      // The image on the fish's own object stays after growing up but is nearly transparent, while
      // the figure child becomes the visible body.
      EXPECT_NEAR(o.get<eng::Image>()->color.a, 1.0f / 255.0f, 1e-6f);
    }
  }
}

TEST_F(LifeTest, AHungryFishStaysHungryWhenTheFeedClockIsMovedAhead) {
  FishPropertiesTembry& f = make(1);
  f.FeedLevel = 6.1f;
  // The feed clock now lies a day in the future and reads as negative hours. The pass must not let
  // that pull the level of an already hungry fish below 6.1 or clear LifeFeedCheck.
  f.DOF = gf::encodeTimestamp(gf::addHours(gf::currentTimestamp(clock_), 24));  // the auto feeder started
  pass(f, 0);
  EXPECT_FLOAT_EQ(f.FeedLevel, 6.1f);
  EXPECT_TRUE(f.LifeFeedCheck);
}

TEST_F(LifeTest, AfterTheFirstDiseaseOnlyTheAfterCureRollCanMakeAFishIll) {
  FishPropertiesTembry& f = make(1);
  f.DiseaseFirst = false;
  f.FeedLevel = 6.1f;
  int passes = 0;
  while (!f.isDisease && passes < 64) pass(f), ++passes;
  ASSERT_TRUE(f.isDisease) << "a chance of 1/2 per pass";
  EXPECT_TRUE(f.DiseaseFirst);
  EXPECT_TRUE(hintRaised(1)) << "the disease hint is raised";

  // Cured 178 minutes ago: the roll comes once, when the cure is 180 minutes old.
  f.isDisease = false;
  f.timeCkeck = false;
  // The next two passes see the cure at 179 and then 180 minutes old. timeCkeck turns true with
  // the second and records that the roll has been used up.
  supply().RecoveryFromDisease = minutesAgo(178);
  f.Life = 0;
  pass(f);
  EXPECT_FALSE(f.timeCkeck);
  EXPECT_FALSE(f.isDisease);
  pass(f);
  EXPECT_TRUE(f.timeCkeck);
  // The roll is random, so either result is accepted. What matters is that the following 200
  // passes, 20 minutes in all, leave it unchanged.
  const bool afterRoll = f.isDisease;
  for (int i = 0; i < 200 && !f.isDead; ++i) {
    pass(f, 0.1);
    ASSERT_EQ(f.isDisease, afterRoll);
  }
}

// Each pass reads its clocks in the zone in force, however TZ changed since the last.
TEST_F(LifeTest, EachPassReadsTheClocksInTheZoneInForce) {
  // Summer time here began at 06:00 UTC today (day 60: 1 March): the feed clock, set in
  // winter time six hours ago, reads seven hours on its clock face.
  constexpr const char* kSpringZone = "WWW-1SSS,J60/7,M10.5.0/3";
  // Type 15 has a threshold of 10 hours, so neither 6 nor 7 hours is replaced by the held level
  // and the clock reading itself can be compared.
  FishPropertiesTembry& f = make(15);
  f.DOF = minutesAgo(360);
  const struct {
    const char* tz;
    float feedHours;
  } cases[] = {{"UTC", 6}, {kSpringZone, 7}, {"UTC", 6}, {kSpringZone, 7}};
  // The zones alternate so that a zone remembered from an earlier pass shows up in either
  // direction. tzset() is needed after setenv() to make the C library take up the new value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tz);
    setenv("TZ", c.tz, 1);
    tzset();
    ASSERT_FALSE(pass(f, 0));
    EXPECT_FLOAT_EQ(f.FeedLevel, c.feedHours);
  }
}

// The pass finds the container's tables again each time: once they are gone the fish
// reads a threshold of 0 and turns hungry (a pointer kept from the last pass would not).
TEST_F(LifeTest, APassReadsTheContainersTablesAsTheyAreNow) {
  FishPropertiesTembry& f = make(1);
  // Five hours lie below the 6-hour threshold while the tables exist and above the threshold of 0
  // once they are gone, so one unchanged feed clock gives both results.
  f.DOF = minutesAgo(300);
  ASSERT_FALSE(pass(f, 0));
  EXPECT_FLOAT_EQ(f.FeedLevel, 5.0f) << "fed below the 6-hour threshold";
  container().removeComponent(&producer());
  run(0.1);  // the removal takes effect at the frame's end
  EXPECT_TRUE(pass(f, 0)) << "no tables: no life span either, the fish dies";
  EXPECT_FLOAT_EQ(f.FeedLevel, 0.1f) << "no tables: threshold 0, held at 0 + 0.1";
}

TEST_F(LifeTest, TheFungusClockSpeedsUpTheFeedClock) {
  struct Case {
    int stage;
    float minutesPerPass;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0.25f}, Case{3, 0.5f}}) {
    SCOPED_TRACE(c.stage);
    // The life pass takes the fungus stage from FungusTimerState. The test of the details sets the
    // field of the same name in SupplyState instead, so the two are not interchangeable here.
    eng::context<gf::FungusTimerState>(world()).fungusStatus = c.stage;
    FishPropertiesTembry& f = make(1);
    // No wall-clock time passes between the 12 passes, so the whole rise of the level comes from
    // the fungus: 3 minutes at stage 2 and 6 minutes at stage 3. FeedLevel is in hours, hence the
    // factor of 60.
    for (int i = 0; i < 12; ++i) pass(f, 0);
    EXPECT_NEAR(f.FeedLevel * 60, 12 * c.minutesPerPass, 0.02f);
  }
}

TEST_F(LifeTest, BoostLifeGivesBackOnlyUsedLifeOfAHealthyFish) {
  struct Case {
    float life;
    bool diseased;
    float after;
  };
  for (const Case c : {Case{3, false, 1}, Case{3, true, 3}, Case{0, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.life << (c.diseased ? " diseased" : ""));
    FishPropertiesTembry& f = make(1);
    f.Life = c.life;
    f.DOB = minutesAgo(c.life * 60);
    f.isDisease = c.diseased;
    // The argument is in minutes: 120 takes a life of 3 hours down to 1. A diseased fish keeps its
    // 3 hours, and a life of 0 does not become negative.
    f.boostLife(120);
    EXPECT_NEAR(f.Life, c.after, 0.01f);
  }
}

TEST_F(LifeTest, TheDetailsShowTheStateOfTheFish) {
  struct Case {
    const char* what;
    int type;
    int price;
    bool baby, dead, diseased, magic, instaValue;
    int fungusStage;
    float feedLevel;
    const char* status;
    const char* priceText;
    const char* name;
    const char* kind;
  };
  // The hungry row puts type 5 exactly at its threshold of 8 hours, where the details already show
  // "Hungry". Magic turns a price of 25 into 25 x 1.4 = 35. A baby is shown as "Fry" whatever its
  // type, and neither a baby nor a dead fish has a price.
  const Case cases[] = {
      {"healthy", 5, 25, false, false, false, false, false, 0, 1, "Normal", "25", "Blue tang", "Common"},
      {"hungry", 5, 25, false, false, false, false, false, 0, 8, "Hungry", "25", "Blue tang", "Common"},
      {"magic +40 %", 5, 25, false, false, false, true, false, 0, 1, "Normal", "35", "Blue tang", "Common"},
      {"insta value, price 7", 5, 7, false, false, false, false, true, 0, 1, "Normal", "9", "Blue tang", "Common"},
      {"fungal", 25, 80, false, false, false, false, false, 2, 1, "Sick(Fungal)", "80", "Golden arowana", "Rare"},
      {"diseased beats fungal", 25, 80, false, false, true, false, false, 3, 1, "Diseased", "80", "Golden arowana",
       "Rare"},
      {"baby", 3, 18, true, false, false, false, false, 0, 0, "Normal", "Not for sale", "Fry", "Common"},
      {"dead", 3, 18, false, true, false, false, false, 0, 0, "Dead", "Not for sale", "Clownfish", "Common"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    supply().isMagicExist = c.magic;
    supply().InstaValueExist = c.instaValue;
    supply().fungusStatus = c.fungusStage;
    FishPropertiesTembry& f = make(c.type, c.baby);
    // The row's own price replaces the one the fish was made with, and no pass runs before
    // ShowDeatils(), so the panel shows exactly the fields set here.
    f.SellPrice = c.price;
    f.isDead = c.dead;
    f.isDisease = c.diseased;
    f.FeedLevel = c.feedLevel;
    f.ShowDeatils();
    EXPECT_EQ(f.Status->text, c.status);
    EXPECT_EQ(f.SellPriceText->text, c.priceText);
    // The coin and "Sells for" stand beside a price only; "Not for sale" stands alone.
    const bool priced = std::string(c.priceText) != "Not for sale";
    EXPECT_EQ(f.PriceCoin->activeSelf(), priced);
    EXPECT_EQ(f.SellPriceCaption->activeSelf(), priced);
    EXPECT_EQ(f.FishName->text, c.name);
    EXPECT_EQ(f.FishType->text, c.kind);
    EXPECT_TRUE(f.StatusPanel->activeSelf());
    EXPECT_EQ(f.cureBtn->activeSelf(), c.diseased);
    EXPECT_EQ(f.fungal->activeSelf(), !c.dead && !c.diseased && c.fungusStage >= 2);
    EXPECT_EQ(f.sellBtn->activeSelf(), !c.dead);
    EXPECT_EQ(f.deleteBtn->activeSelf(), c.dead);
    EXPECT_EQ(f.retriveBtn->activeSelf(), c.dead);
    EXPECT_EQ(f.LifeBar.object()->parent()->activeSelf(), !c.dead);
  }
}

TEST_F(LifeTest, SelectingAFishMarksItAloneAndScrollsTheBackgroundWithinItsLimits) {
  FishPropertiesTembry& a = make(1);
  FishPropertiesTembry& b = make(2);
  eng::GameObject& bg = *eng::find(world(), "Tank/BgForMovement");
  struct Case {
    float fishX, bgX;
  };
  // The background takes the negated x of the fish, limited to 1050 either way: -300 gives 300,
  // while 1400 would give -1400 and stops at -1050. Selecting `a` first each time makes the
  // selection of `b` take the mark away from it.
  for (const Case c : {Case{-300, 300}, Case{1400, -1050}, Case{-2000, 1050}}) {
    fishObject(2).transform().localPosition().x = c.fishX;
    a.ShowDeatils();
    b.ShowDeatils();
    EXPECT_FLOAT_EQ(bg.transform().localPosition().x, c.bgX);
  }
  EXPECT_FALSE(fishObject(1).child(gf::kSelectionMarkChild)->activeSelf());
  EXPECT_TRUE(fishObject(2).child(gf::kSelectionMarkChild)->activeSelf());
  EXPECT_FALSE(fishObject(1).get<gf::FishAnim>()->isBgMove);
  EXPECT_TRUE(fishObject(2).get<gf::FishAnim>()->isBgMove);
  // The background then follows the selected fish every frame.
  fishObject(2).transform().localPosition().x = 500;
  eng::step(world(), 0.01f);
  EXPECT_FLOAT_EQ(bg.transform().localPosition().x, -500);
}

TEST_F(LifeTest, ADeadFishSinksThenFloatsForever) {
  FishPropertiesTembry& f = make(1);
  eng::GameObject& o = fishObject(1);
  f.isDead = true;
  // Here the frames bring the pass, unlike in the tests that call lifePass() themselves, because
  // sinking and floating go on over later frames.
  run(0.3);  // the next pass runs the death sequence
  EXPECT_EQ(o.get<gf::FishAnim>(), nullptr) << "the swim is removed";
  EXPECT_EQ(o.get<eng::Image>()->sprite, "DeadFish");
  EXPECT_FALSE(o.child(gf::kFigureChild)->activeSelf());
  EXPECT_EQ(std::abs(o.transform().localScale.x), 1.0f);
  run(gf::kSinkSeconds);
  EXPECT_LT(o.transform().localPosition().y, gf::kDeadSinkY + 5) << "sunk to 90 in 5 s";
  EXPECT_TRUE(hintRaised(8)) << "the dead-fish hint";
  // Thirty seconds sampled every 0.1 s must reach both ends of the float within one unit, which
  // shows that the fish moves between the two heights and does not rest at one of them.
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 300; ++i) {
    run(0.1);
    lowest = std::min(lowest, o.transform().localPosition().y);
    highest = std::max(highest, o.transform().localPosition().y);
  }
  EXPECT_NEAR(lowest, gf::kDeadSinkY, 1.0f);
  EXPECT_NEAR(highest, gf::kDeadFloatY, 1.0f);
}

TEST_F(LifeTest, TheAcceleratedPassGrowsABabyInTwentyMinutes) {
  FishPropertiesTembry& f = make(4, true);
  eng::GameObject& o = fishObject(fishCount());
  // The accelerated pass is started by its name. At 12.5 minutes the fish is still a baby, with
  // its sprite faded to 0.1 and the figure already shown at scale 50. At 20.5 minutes it is an
  // adult at the full scale of 100.
  eng::callOperation(world(), f, "FishLifeCounterTesting");
  run(12.5 * 60, 0.5);
  EXPECT_TRUE(f.isBaby);
  EXPECT_FLOAT_EQ(o.get<eng::Image>()->color.a, 0.1f);
  EXPECT_TRUE(o.child(gf::kFigureChild)->activeSelf());
  EXPECT_FLOAT_EQ(o.child(gf::kFigureChild)->transform().localScale.x, 50);
  run(8 * 60, 0.5);
  EXPECT_FALSE(f.isBaby);
  EXPECT_FLOAT_EQ(o.child(gf::kFigureChild)->transform().localScale.x, 100);
}

}  // namespace
