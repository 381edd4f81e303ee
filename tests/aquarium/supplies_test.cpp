// Care actions on the fish of a running tank: feeding, curing, the fungus and its
// cleaning, the falling food, the second fungus clock and the free-spin punch.
#include <gtest/gtest.h>

#include "aquarium/feed_anim.h"
#include "aquarium/fungus_timer.h"
#include "core/sound_bank.h"
#include "engine/tween.h"
#include "progression/hint_queue.h"
#include "tests/aquarium/supplies_fixture.h"

namespace {
using namespace caretest;
namespace key = gf::key;

constexpr const char* kOverlay = "Tank/FungusGlass/fungusObj";
constexpr const char* kEffect = "Tank/FungusGlass/visualEffect";
// The feeding cases are written as fractions of this value, which makes half the threshold 3
// hours.
constexpr float kThrHours = 6;  // hunger threshold of fish type 1

class SuppliesTest : public CareGameTest {
 protected:
  float overlayFill() { return object(kOverlay).get<eng::Image>()->fillAmount(); }
};

// At 2.4, just under half the threshold, Life stays 5. At exactly 3 it drops by 2 to 3, and at
// 6.1, past the whole threshold, it drops by the same 2, so the amount does not grow with the
// hunger.
TEST_F(SuppliesTest, FeedingGivesLifeBackOnlyFromHalfTheHungerThreshold) {
  struct Case {
    float feedLevel, lifeAfter;
  };
  const Case cases[] = {{0.4f * kThrHours, 5}, {0.5f * kThrHours, 3}, {kThrHours + 0.1f, 3}};
  open(true);
  storeFish(1, 60);
  storeFish(2, 60);
  launch(1);  // past the fish's first pass
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feedLevel);
    // All rows share one launched tank, so every field that feeding changes is set again before
    // each call.
    gf::FishPropertiesTembry& f = fish(1);
    f.FeedLevel = c.feedLevel;
    f.Life = 5;
    f.DOB = minutesAgo(300);
    f.LifeFeedCheck = true;
    fish(2).isDead = true;
    fish(2).DOF = minutesAgo(600);
    call(kSupplies, "FeedFishes");
    // 0.9 s and then 0.2 s fall on either side of the one-second drop, showing that nothing is fed
    // before the food lands.
    run(0.9);
    EXPECT_NE(f.FeedLevel, 0) << "the food falls for a second first";
    run(0.2);
    EXPECT_EQ(f.FeedLevel, 0);
    EXPECT_FALSE(f.LifeFeedCheck);
    EXPECT_NEAR(minutesSince(f.DOF), 0, 0.05);
    EXPECT_NEAR(f.Life, c.lifeAfter, 0.01);
    EXPECT_NEAR(minutesSince(fish(2).DOF), 600, 0.5) << "a dead fish is not fed";
  }
}

// Each action keeps the later of the present clock and its own target. Feeding aims at now and
// magic at 6 hours ahead; both are earlier than the feeder's 24, so the clock stays, while
// FeedLevel is still cleared.
TEST_F(SuppliesTest, FeedingAndMagicNeverMoveAFeedClockEarlier) {
  open(true);
  storeFish(1, 60);
  launch();
  call(kSupplies, "FeederAuto");
  EXPECT_NEAR(minutesSince(fish(1).DOF), -24 * 60, 0.05);
  EXPECT_TRUE(shown("Tank/BgForMovement/AutoFeeder"));
  call(kSupplies, "FeedFishes");
  run(1.1);
  EXPECT_NEAR(minutesSince(fish(1).DOF), -24 * 60, 0.05) << "still fed 24 hours ahead";
  EXPECT_EQ(fish(1).FeedLevel, 0);
  call(kSupplies, "MagicExist");
  EXPECT_LT(minutesSince(fish(1).DOF), -23 * 60) << "magic's 6 hours do not cut it short either";
}

// The cure arrives about a second after the call, hence the 1.1 s. The store is read without
// quitting first, so the time must have been written by the cure and not by a later save.
TEST_F(SuppliesTest, CureHealsEveryFishArmsTheAfterCureRollAndWritesTheCureTime) {
  open(true);
  storeFish(1, 60, false, true);
  storeFish(2, 60, false, true);
  launch(1);
  ASSERT_TRUE(fish(1).isDisease);
  ASSERT_TRUE(fish(1).deadFishParticles && fish(1).deadFishParticles->activeSelf()) << "ill fish show particles";
  call(kSupplies, "RecoverFromDisease");
  run(1.1);
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(fish(i).isDisease);
    EXPECT_FALSE(fish(i).DiseaseAfter);
    EXPECT_FALSE(fish(i).timeCkeck);
    EXPECT_FALSE(fish(i).deadFishParticles->activeSelf());
  }
  EXPECT_NEAR(minutesSince(store().getString(key::rvertime)), 0, 0.05) << "written at the cure itself";
  // Compared as text: memory and save must hold the very same time, not merely close ones.
  EXPECT_EQ(supply().RecoveryFromDisease, store().getString(key::rvertime));
}

TEST_F(SuppliesTest, FungusStageFollowsTheAgeOfItsClock) {
  struct Case {
    double minutesOld;
    int stage;
    bool effect;
  };
  // The upper ends belong to the lower stage: 8 hours is still stage 1 and 12 hours still stage 2,
  // while one minute more gives 3. The last row is a clock two hours in the future, which counts
  // as no fungus.
  const Case cases[] = {{3 * 60 + 59, 0, false}, {4 * 60, 1, true},     {8 * 60, 1, true},
                        {12 * 60, 2, true},      {12 * 60 + 1, 3, true}, {-120, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutesOld);
    open(true);
    store().setString(key::fungusLife, minutesAgo(c.minutesOld));
    launch(1);
    EXPECT_EQ(supply().fungusStatus, c.stage);
    EXPECT_EQ(shown(kEffect), c.effect);
    // The fill is the age over 12 hours, held between 0 and 1: 3 h 59 min gives about 0.332, and
    // the future clock gives 0.
    EXPECT_NEAR(overlayFill(), std::clamp(c.minutesOld / 60 / 12, 0.0, 1.0), 1e-3);
    // The age in hours is not clamped, so the future clock reads -2 here although the overlay is
    // empty.
    EXPECT_NEAR(care().life, c.minutesOld / 60, 1e-3);
    EXPECT_EQ(shown(std::string(kHints) + "/fungus"), c.effect) << "the fungus hint comes with the first stage";
    // Each row needs an empty save, or the hint and the stage stored by the row before would carry
    // over.
    freshSave();
  }
}

// The ages add up across the steps: 3 h plus 61 min passes 4 h, the first restart brings it to
// about 8 h 2 min and the second to about 12 h 2 min, each just over a stage limit.
TEST_F(SuppliesTest, FungusGrowsOverTimeAndCleaningClearsIt) {
  open(true);
  store().setString(key::fungusLife, minutesAgo(3 * 60));
  store().setInt(key::fungus, 1);  // the hint was seen
  launch();
  EXPECT_EQ(supply().fungusStatus, 0);
  run(61 * kMinute, 2);
  EXPECT_EQ(supply().fungusStatus, 1);
  EXPECT_TRUE(shown(kEffect));
  restartAfter(4 * kHour + kMinute);
  EXPECT_EQ(supply().fungusStatus, 2);
  restartAfter(4 * kHour);
  EXPECT_EQ(supply().fungusStatus, 3);
  EXPECT_FLOAT_EQ(overlayFill(), 1);

  call(kSupplies, "DeFungus");
  run(1.4);
  EXPECT_EQ(supply().fungusStatus, 3) << "the cleaning takes 1.5 s";
  run(0.2);
  EXPECT_EQ(supply().fungusStatus, 0);
  EXPECT_NEAR(minutesSince(supply().FungusLife), 0, 0.05);
  EXPECT_TRUE(object(kEffect).get<eng::Animator>()->getBool("normal")) << "its clearing animation";
  EXPECT_LT(overlayFill(), 1);
  run(1.1, 0.05);  // a step of the fade per 0.05 s frame
  EXPECT_FLOAT_EQ(overlayFill(), 0);
  EXPECT_FALSE(shown(kEffect)) << "hidden when the clearing ends";
  // Counted from the reset at the cleaning, this stops about two minutes short of the 4 hours of
  // stage 1.
  run(3 * kHour + 58 * kMinute, 2);
  EXPECT_EQ(supply().fungusStatus, 0) << "below 4 hours again";
  quit();
  open(true);
  EXPECT_EQ(store().getInt(key::fungusStatus), 0);
}

TEST_F(SuppliesTest, FallingFoodShowsItsPictureOnEveryPieceAndGoesAway) {
  launch();
  // Picture index 2 and four pieces, so child 3 is the last to appear, 0.3 s after the first.
  eng::GameObject* drop =
      gf::makeFoodDrop(world(), &object("Tank/BgForMovement"), {"Food/0", "Food/1", "Food/2"}, 2, 4);
  // The reference is taken while the drop exists. It turns false once the drop has destroyed
  // itself, when the plain pointer may no longer be used.
  const eng::ObjRef ref = drop->ref();
  constexpr double kFrame = 0.01;
  run(0.05, kFrame);
  for (eng::GameObject* piece : drop->children()) EXPECT_EQ(piece->get<eng::Image>()->sprite, "Food/2");
  EXPECT_TRUE(drop->child(0)->activeSelf());
  EXPECT_FALSE(drop->child(3)->activeSelf()) << "one piece after another, 0.1 s apart";
  run(0.3, kFrame);
  EXPECT_TRUE(drop->child(3)->activeSelf());
  run(1.15, kFrame);  // 1.5 s: the last piece fell 1.2 s ago
  EXPECT_FALSE(drop->child(0)->get<eng::Animator>()->enabled());
  run(0.3, kFrame);  // 1.8 s: settled 1.3 s after the last piece, then 0.05 s apart
  EXPECT_TRUE(drop->child(3)->get<eng::Animator>()->enabled());
  EXPECT_GT(drop->child(0)->transform().localPosition().y, -200) << "still falling";
  run(1.0, kFrame);
  EXPECT_FALSE(ref) << "the drop destroys itself a second after";

  eng::LogCapture log;
  gf::makeFoodDrop(world(), &object("Tank/BgForMovement"), {"Food/0"}, 5, 2);
  run(0.05);
  EXPECT_TRUE(log.contains("food picture 5")) << "an index outside the food pictures is refused";
}

// The limits of the first clock times sixty: 4 hours become 240 and 12 become 720, so 239 is still
// stage 0 and 721 is stage 3, with 500 between the two.
TEST_F(SuppliesTest, SecondFungusClockNeedsSixtyTimesAsLong) {
  launch();
  auto& timer = *object("Tank/FungusTimer").get<gf::FungusTimer>();
  auto& state = eng::context<gf::FungusTimerState>(world());
  EXPECT_NEAR(minutesSince(state.FungusLife), 0, 0.02) << "restarted with the aquarium";
  struct Case {
    double hoursOld;
    int stage;
  };
  for (const Case c : {Case{239, 0}, Case{240, 1}, Case{500, 2}, Case{721, 3}}) {
    SCOPED_TRACE(c.hoursOld);
    // DeFungus comes first to clear the stage left by the row before; the age is written after it
    // so that FungusCal works from the value of this row.
    timer.DeFungus();
    state.FungusLife = minutesAgo(c.hoursOld * 60);
    timer.FungusCal();
    EXPECT_EQ(state.fungusStatus, c.stage);
  }
}

// A spin last taken 25 hours ago is due and one 23 hours ago is not.
TEST_F(SuppliesTest, ADueFreeSpinPunchesTheSpinButtonEveryPass) {
  open(true);
  store().setInt(key::spinWheel, 1);
  store().setString(key::spinTime, minutesAgo(25 * 60));
  launch();
  eng::beginBatch(world());
  eng::GameObject* btn = eng::create(world(), "SpinBtn");
  eng::endBatch(world());
  // The button is handed over after the launch, so the pass is then called directly instead of
  // waiting for the routine's next one.
  care().sppinerBtn = btn->ref();
  call(kSupplies, "TimeCalcUlateForSupplies");
  run(0.1);
  EXPECT_GT(btn->transform().localScale.x, 1.05f);
  run(0.5);
  EXPECT_FLOAT_EQ(btn->transform().localScale.x, 1);
  // Brings the time to about 60.2 s after the direct call, soon enough after the routine's next
  // pass to catch the short punch still running.
  run(59.6);
  EXPECT_TRUE(eng::tweensOf(world()).isTweening(btn->ref())) << "again a minute later";
  supply().sppinerTimmer = minutesAgo(23 * 60);
  // Lets the punch from that pass finish; otherwise it would still count as tweening in the last
  // check.
  run(1);
  call(kSupplies, "TimeCalcUlateForSupplies");
  EXPECT_FALSE(eng::tweensOf(world()).isTweening(btn->ref())) << "not due yet";
}

}  // namespace
