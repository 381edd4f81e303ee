// Each timed supply from its start, through its effect on the fish and a restart of the
// game, to its end; the supply restore with damaged values; the care buttons from the
// headless runner.
#include <gtest/gtest.h>

#include "aquarium/snail_movement.h"
#include "core/sound_bank.h"
#include "tests/aquarium/supplies_fixture.h"

namespace {
using namespace caretest;
namespace key = gf::key;

constexpr const char* kFeeder = "Tank/BgForMovement/AutoFeeder";
constexpr const char* kSnail = "Tank/BgForMovement/SupplyVisuals/Snail";
constexpr const char* kMagic = "Tank/BgForMovement/SupplyVisuals/Magic";
constexpr const char* kEffect = "Tank/FungusGlass/visualEffect";
constexpr const char* kOverlay = "Tank/FungusGlass/fungusObj";

// Tests that need a prepared save write it between open() and launch(), because launching is what
// restores fish and supply clocks from the store.
class SupplyFlowTest : public CareGameTest {
 protected:
  float overlayFill() { return object(kOverlay).get<eng::Image>()->fillAmount(); }
  int feederPlays() { return object("Tank/BgForMovement/AutoFeeder/FeederParticles").get<eng::ParticleSystem>()->playCount(); }
};

// The feeder runs 24 hours. The restarts fall 23 hours and then a little over 24 hours after its
// start, one on each side of its end.
TEST_F(SupplyFlowTest, AutoFeederKeepsEveryFishFedForADayThenStopsAndRestartsTheFungusClock) {
  open(true);
  storeFish(1, 3 * 60);
  storeFish(2, 30);
  store().setString(key::fungusLife, minutesAgo(2 * 24 * 60));
  launch();
  call(kSupplies, "FeederAuto");
  // Both clocks land on the same time, although one fish was fed 3 hours ago and the other 30
  // minutes ago: the feeder sets them to 24 hours from now and does not add to the old value.
  for (int i : {1, 2}) EXPECT_NEAR(minutesSince(fish(i).DOF), -24 * 60, 0.05);
  EXPECT_TRUE(supply().AutoFeederExist);
  EXPECT_TRUE(shown(kFeeder));
  restartAfter(23 * kHour);
  EXPECT_TRUE(supply().AutoFeederExist);
  EXPECT_TRUE(shown(kFeeder));
  EXPECT_GE(feederPlays(), 1) << "the restore plays the feeder once";
  EXPECT_NEAR(minutesSince(fish(1).DOF), -60, 0.5) << "no fungus catch-up while the feeder runs";
  run(5 * kMinute, 1);
  EXPECT_GE(feederPlays(), 2) << "every 5 minutes of its running";
  restartAfter(kHour);
  EXPECT_FALSE(supply().AutoFeederExist);
  EXPECT_FALSE(shown(kFeeder));
  // The clock was two days old when the feeder began. It restarts from the feeder's end, so the
  // time before and during the feeder never turns into fungus.
  EXPECT_NEAR(minutesSince(supply().FungusLife), 0, 0.05);
}

// The snail works by moving the fungus clock 48 hours into the future. The age stays negative
// while it lives, which keeps the overlay at 0 without a separate rule for the glass.
TEST_F(SupplyFlowTest, SnailCleansTheGlassAndKeepsItCleanForTwoDays) {
  open(true);
  store().setString(key::fungusLife, minutesAgo(10 * 60));
  launch();
  // Ten hours is past the 8 hours of stage 1 and short of the 12 of stage 2, so there is fungus to
  // clean.
  ASSERT_EQ(supply().fungusStatus, 2);
  call(kSupplies, "ActiveSnail");
  EXPECT_EQ(gf::soundBank(world())->lastPlayed(), "dropObj");
  EXPECT_EQ(supply().fungusStatus, 0) << "cleaned at once";
  EXPECT_NEAR(minutesSince(supply().FungusLife), -48 * 60, 0.05);
  EXPECT_TRUE(shown(kSnail));
  EXPECT_FLOAT_EQ(object(kSnail).transform().localPosition().y, 928);
  const std::string putIn = supply().lifeOfSnail;
  run(2.1);
  EXPECT_FLOAT_EQ(object(kSnail).transform().localPosition().y, -190) << "dropped to the floor";
  EXPECT_FLOAT_EQ(overlayFill(), 0);
  EXPECT_TRUE(object(kSnail).get<gf::snailMovement>()->enabled());
  const float x = object(kSnail).transform().localPosition().x;
  run(5);
  EXPECT_NE(object(kSnail).transform().localPosition().x, x) << "it wanders";
  EXPECT_FLOAT_EQ(object(kSnail).transform().localPosition().y, -190) << "along the floor";
  // The clock has to move before the second call; otherwise a snail wrongly put in again could
  // write the same time and the comparison would not notice.
  wait(kMinute);
  call(kSupplies, "ActiveSnail");
  EXPECT_EQ(supply().lifeOfSnail, putIn) << "a second snail is ignored";

  // 47 hours is inside the snail's two days; the 2 hours of the next restart take it to 49.
  restartAfter(47 * kHour);
  EXPECT_TRUE(supply().snailExist);
  EXPECT_TRUE(shown(kSnail));
  EXPECT_FLOAT_EQ(overlayFill(), 0) << "no fungus while the snail is in";
  EXPECT_EQ(supply().fungusStatus, 0);
  restartAfter(2 * kHour);
  EXPECT_FALSE(supply().snailExist);
  EXPECT_FALSE(shown(kSnail));
  // The fungus clock stood at the snail's end and grows again from there.
  EXPECT_NEAR(overlayFill(), (49.0 - 48.0) / 12, 0.01);
  EXPECT_EQ(supply().fungusStatus, 0);
}

// Magic acts in steps: the feed clocks move at the call, the cure follows after a second, the
// cleaning after 1.5 s, and babies grow only when their own pass comes round. The checks between
// the runs hold that order.
TEST_F(SupplyFlowTest, MagicCuresFeedsGrowsAndCleansAndItsEndShowsNoFungus) {
  open(true);
  storeFish(1, 5 * 60, false, true);
  storeFish(2, 30, true);
  store().setString(key::fungusLife, minutesAgo(10 * 60));
  // Marks the fungus hint as already seen.
  store().setInt(key::fungus, 1);
  launch();
  ASSERT_TRUE(fish(2).isBaby);
  call(kSupplies, "MagicExist");
  EXPECT_TRUE(supply().isMagicExist);
  EXPECT_TRUE(shown(kMagic));
  EXPECT_FLOAT_EQ(object(kMagic).transform().localPosition().y, 636.4f);
  // The fish was fed 5 hours ago, yet its clock ends exactly 6 hours ahead, so the time is counted
  // from now.
  EXPECT_NEAR(minutesSince(fish(1).DOF), -6 * 60, 0.05);
  EXPECT_TRUE(fish(1).isDisease) << "cured a second later";
  run(1.1);
  EXPECT_FALSE(fish(1).isDisease);
  EXPECT_NEAR(object(kMagic).transform().localPosition().y, -149.9842f, 0.01);
  run(0.5);
  EXPECT_EQ(supply().fungusStatus, 0) << "cleaned 1.5 s after";
  const std::string started = supply().MagicTimer;
  wait(kMinute);
  call(kSupplies, "MagicExist");
  EXPECT_EQ(supply().MagicTimer, started) << "a second magic is ignored";
  // A little over a minute, so that the baby's next pass falls within it.
  run(61);
  EXPECT_FALSE(fish(2).isBaby) << "babies grow up at their next pass";

  restartAfter(5 * kHour);
  EXPECT_TRUE(supply().isMagicExist);
  EXPECT_TRUE(shown(kMagic));
  // Together with the 5 hours before, this makes 7, past the 6 hours that magic lasts.
  restartAfter(2 * kHour);
  EXPECT_FALSE(supply().isMagicExist);
  EXPECT_FALSE(shown(kMagic));
  EXPECT_EQ(supply().fungusStatus, 0) << "the 7-hour-old fungus clock was reset when magic ended";
  EXPECT_FALSE(shown(kEffect));
  EXPECT_NEAR(minutesSince(supply().FungusLife), 0, 0.05);
  // Reopening reads the values back from the save, which shows that the reset was stored and not
  // only held in memory.
  quit();
  open(true);
  EXPECT_EQ(store().getInt(key::fungusStatus), 0);
  EXPECT_NEAR(minutesSince(store().getString(key::fungusLife)), 0, 0.05);
}

TEST_F(SupplyFlowTest, InstaValueLastsAnHourAcrossARestart) {
  launch();
  call(kSupplies, "InstaValue");
  EXPECT_FALSE(supply().InstaValueExist) << "it starts a second later";
  run(1.1);
  EXPECT_TRUE(supply().InstaValueExist);
  restartAfter(59 * kMinute);
  EXPECT_TRUE(supply().InstaValueExist);
  // 59 minutes and one more, with the fractions of a second run in between, put this start just
  // past the full hour.
  restartAfter(kMinute);
  EXPECT_FALSE(supply().InstaValueExist) << "ends at the first pass an hour after";
}

// The first half straddles the 2 s delay with 1.9 and 0.2 s. The second half writes the flag by
// hand, as if the game had closed inside that delay, and expects the restore to finish the growing
// and clear the flag in memory and in the save.
TEST_F(SupplyFlowTest, InstaGrowGrowsEveryBabyAndAPendingOneIsFinishedAfterARestore) {
  open(true);
  storeFish(1, 30, true);
  storeFish(2, 30, true);
  launch(1);  // past the babies' first pass
  call(kSupplies, "InstaGrow");
  run(1.9);
  EXPECT_TRUE(fish(1).isBaby);
  run(0.2);
  EXPECT_FALSE(fish(1).isBaby);
  EXPECT_FALSE(fish(2).isBaby);
  EXPECT_FALSE(supply().isInstaGrow);
  crash();

  open(true);
  storeFish(3, 30, true);
  gf::writeFlag(store(), key::InstGrowExist, true);  // saved within its 2 s
  launch();
  run(2);
  EXPECT_FALSE(supply().isInstaGrow) << "never left on for good";
  EXPECT_FALSE(fish(3).isBaby);
  quit();
  open(true);
  EXPECT_FALSE(gf::readFlag(store(), key::InstGrowExist));
}

// With Once still 0 the supply clocks have not been started, and starting them must not overwrite
// the supplies already in use. The snail set the fungus clock 48 hours ahead and one hour passes,
// so 47 must remain; a clock started afresh would read 0.
TEST_F(SupplyFlowTest, SuppliesUsedInTheVeryFirstSessionAreLoadedAtTheNextStart) {
  open(false);
  ASSERT_TRUE(game_->launch(gf::kFishScene));
  run(0.3);
  call(kSupplies, "ActiveSnail");
  call(kSupplies, "FeederAuto");
  const std::string snailTime = supply().lifeOfSnail;
  quit();
  open(false);
  EXPECT_EQ(store().getInt(key::Once), 0) << "the supply clocks never started";
  wait(kHour);
  launch();
  EXPECT_TRUE(supply().snailExist);
  EXPECT_EQ(supply().lifeOfSnail, snailTime);
  EXPECT_TRUE(shown(kSnail));
  EXPECT_TRUE(supply().AutoFeederExist);
  EXPECT_NEAR(minutesSince(supply().FungusLife), -47 * 60, 0.05) << "the snail's clock, not now";
  EXPECT_EQ(store().getInt(key::Once), 1);
}

TEST_F(SupplyFlowTest, InactiveSuppliesShowNothing) {
  launch();
  // Three minutes in 1 s frames give the supply routine several passes in which something could
  // wrongly appear.
  run(3 * kMinute, 1);
  EXPECT_FALSE(shown(kMagic));
  EXPECT_FALSE(shown(kSnail));
  EXPECT_FALSE(shown(kFeeder));
  EXPECT_EQ(feederPlays(), 0);
}

// A readable snail clock stands among the damaged values, so the test also shows that a bad entry
// does not keep a good one from being restored.
TEST_F(SupplyFlowTest, DamagedSupplyValuesNeverStopTheRestOfThePass) {
  open(true);
  gf::writeFlag(store(), key::magicExist, true);
  store().setString(key::magicLife, "garbage");
  gf::writeFlag(store(), key::SnailExist, true);
  store().setString(key::SnailLife, minutesAgo(60));
  // Stages run from 0 to 3, so 7 is out of range; with the unreadable clock below it, the restore
  // falls back to stage 0 and a clock of now.
  store().setInt(key::fungusStatus, 7);
  store().setString(key::fungusLife, "xyz");
  // No lives and an unreadable timer: the refill starts over with a full hour, and once that hour
  // has passed all five lives are back.
  store().setInt(key::Lifes, 0);
  store().setString(key::lifetimer, "junk");
  gf::writeFlag(store(), key::InstaValueCheck, true);  // active, with no clock at all
  launch();
  EXPECT_TRUE(shown(kMagic)) << "a magic whose clock is unreadable runs its 6 hours from now";
  EXPECT_NEAR(minutesSince(supply().MagicTimer), 0, 0.05);
  EXPECT_TRUE(shown(kSnail));
  EXPECT_EQ(supply().fungusStatus, 0);
  EXPECT_NEAR(minutesSince(supply().FungusLife), 0, 0.05);
  EXPECT_EQ(text(kRefillText), "1:00:00");
  restartAfter(kHour + kMinute);
  EXPECT_FALSE(supply().InstaValueExist) << "its hour ran from the restore";
  EXPECT_EQ(store().getInt(key::Lifes), 5);
}

// The 7 hours waited outlast magic's 6 and the single hour of InstaValue but not the snail's 48,
// so only the snail flag stays 1. The 2 s run before the quit is needed because InstaValue starts
// a second after its call. runScript returns an empty string on success, so a failure prints the
// runner's own error text.
TEST_F(SupplyFlowTest, CareButtonsAndOperationsAreReachableFromTheRunner) {
  EXPECT_EQ(runScript("now 2025-03-01 10:00:00\n"
                      "launch fishscene\n"
                      "run 1s\n"
                      "call Tank/BgForMovement/SuppliesBackup ActiveSnail\n"
                      "call Tank/BgForMovement/SuppliesBackup MagicExist\n"
                      "call Tank/BgForMovement/SuppliesBackup InstaValue\n"
                      "run 2s\n"
                      "quit\n"
                      "expect SnailExist 1\n"
                      "expect magicExist 1\n"
                      "expect InstaValueCheck 1\n"
                      "wait 7h\n"
                      "launch fishscene\n"
                      "run 1s\n"
                      "quit\n"
                      "expect magicExist 0\n"
                      "expect InstaValueCheck 0\n"
                      "expect SnailExist 1\n"),
            "");
}

}  // namespace
