// The aquarium save: records in child order with renumbering, the decoration transforms,
// the supply state, the pause marker, and no save of a tank not yet rebuilt.
#include <gtest/gtest.h>

#include "core/supply_state.h"
#include "engine/store.h"
#include "tests/aquarium/tank_fixture.h"
#include "tests/engine/store_test_support.h"

namespace {

using aquariumtest::TankTest;
namespace key = gf::key;

// Tests here that prepare or inspect the store without a running scene call open() first; the
// others go straight to launch().
class SaveTest : public TankTest {};

TEST_F(SaveTest, EveryFishIsWrittenUnderItsChildNumberAndRestoredAsSaved) {
  launch();
  ASSERT_NE(producer().InstFish(7, false, true), nullptr);
  ASSERT_NE(producer().InstFish(25, true, false), nullptr);
  run(0.5);
  gf::FishPropertiesTembry& a = fish(1);
  // The values differ from those of a new fish, so a field that is not saved or not restored shows
  // up. The flags are mixed between true and false for the same reason.
  a.Life = 2.5f;
  a.isDisease = a.DiseaseFirst = a.LifeFeedCheck = true;
  a.timeCkeck = false;
  fishObject(1).transform().localPosition() = {123, -45, 0};
  // These are copies because the fish and its world are gone after quit(), while the texts are
  // compared with the reopened store.
  const std::string dob = a.DOB, dof = a.DOF, born = a.TotalLife;
  const eng::Vec3 babyAt = fishObject(2).transform().localPosition();
  quit();

  open();
  eng::Store& s = store();
  EXPECT_EQ(s.getInt(key::FishNumber), 2);
  EXPECT_EQ(s.getString(key::dateopen), now());
  EXPECT_EQ(s.getInt("Type1"), 7);
  EXPECT_EQ(s.getString("Life1"), dob);
  EXPECT_EQ(s.getString("Fed1"), dof);
  EXPECT_EQ(s.getString("TotalLife1"), born);
  EXPECT_FLOAT_EQ(s.getFloat("LifeNumber1"), 2.5f);
  EXPECT_TRUE(s.hasKey("FedLevel1"));
  for (const char* flag : {"isDisease1", "firstTime1", "LifeFeedCheck1", "isBaby2"}) EXPECT_EQ(s.getInt(flag), 1) << flag;
  for (const char* flag : {"timeCheck1", "isDead1", "isBaby1", "isDisease2"}) EXPECT_EQ(s.getInt(flag), 0) << flag;
  EXPECT_EQ(gf::readVector(s, "pos1"), (eng::Vec3{123, -45, 0}));
  launch();
  ASSERT_EQ(fishCount(), 2);
  EXPECT_EQ(fish(1).Type, 7);
  EXPECT_EQ(fish(1).DOF, dof);
  EXPECT_TRUE(fish(1).isDisease);
  EXPECT_FALSE(fish(1).timeCkeck);
  EXPECT_TRUE(fish(2).isBaby);
  EXPECT_EQ(fishObject(2).transform().localPosition(), babyAt);
}

TEST_F(SaveTest, RemovingAFishRenumbersTheLaterOnesAndLeavesTheLastRecordStale) {
  launch();
  for (int type : {1, 2, 3}) producer().InstFish(type, false, true);
  run(0.2);
  // This first save writes three records. The second one has just two fish to write, which is how
  // record 3 becomes stale.
  producer().StoreToDb();
  eng::destroy(world(), &fishObject(2));  // sold
  // Destruction is deferred, so without this flush the sold fish could still be among the children
  // when the save numbers them. Afterwards the fish of type 3 is child 2 and overwrites record 2.
  eng::flushDeferred(world());
  producer().StoreToDb();
  eng::Store& s = store();
  EXPECT_EQ(s.getInt(key::FishNumber), 2);
  EXPECT_EQ(s.getInt("Type1"), 1);
  EXPECT_EQ(s.getInt("Type2"), 3);
  EXPECT_EQ(s.getInt("Type3"), 3) << "the record above the count stays and is never read";
  quit();
  launch();
  EXPECT_EQ(fishCount(), 2);
}

TEST_F(SaveTest, DecorationTransformsAndTheSupplyStateAreSaved) {
  launch();
  eng::GameObject* decorations = eng::find(world(), "Tank/BgForMovement/DecoBackup");
  // The object's name is the suffix of its keys, so "4" is saved as `decopos4` and `decoScale4`.
  // The negative x scale mirrors the decoration, and its sign has to survive the save.
  eng::GameObject* d = eng::create(world(), "4", decorations);
  d->transform().localPosition() = {-300, -200, 0};
  d->transform().localScale = {-1.2f, 1.2f, 1};
  auto& supply = eng::context<gf::SupplyState>(world());
  supply.isMagicExist = true;
  supply.MagicTimer = minutesAgo(30);
  supply.fungusStatus = 2;
  supply.lifeTimer = "none";
  producer().StoreToDb();
  eng::Store& s = store();
  EXPECT_EQ(gf::readVector(s, "decopos4"), (eng::Vec3{-300, -200, 0}));
  EXPECT_EQ(gf::readVector(s, "decoScale4"), (eng::Vec3{-1.2f, 1.2f, 1}));
  EXPECT_FALSE(s.hasKey("decoposDecoSpace")) << "child 0 of the store is not a decoration";
  EXPECT_EQ(s.getInt(key::magicExist), 1);
  EXPECT_EQ(s.getString(key::magicLife), supply.MagicTimer);
  EXPECT_EQ(s.getInt(key::fungusStatus), 2);
  EXPECT_EQ(s.getString(key::lifetimer), "none");
  EXPECT_TRUE(s.hasKey(key::SnailExist));
}

TEST_F(SaveTest, APauseSavesAndMovesTheFreeSpinMarkerOn) {
  launch();
  EXPECT_EQ(store().getInt(key::settimer), 1) << "set at the first start";
  producer().InstFish(4, false, true);
  run(0.2);
  // The first pause moves the marker from 1 to 2, and a second pause leaves it at 2, so it does
  // not count pauses.
  game_->pause();
  EXPECT_EQ(store().getInt(key::FishNumber), 1);
  EXPECT_EQ(store().getInt(key::settimer), 2);
  game_->resume();
  game_->pause();
  EXPECT_EQ(store().getInt(key::settimer), 2);
}

TEST_F(SaveTest, AQuitBeforeTheTankIsRebuiltLeavesTheStoredFishAlone) {
  launch();
  for (int type : {5, 6}) producer().InstFish(type, false, true);
  run(0.2);
  eng::context<gf::SupplyState>(world()).snailExist = true;
  quit();
  const std::string savedAt = now();

  // The hour makes the present moment differ from savedAt, so a `dateopen` rewritten by the early
  // quit would be noticed.
  wait(3600);
  open();
  // The game is launched directly because the fixture's launch() goes on until the fish are
  // restored. After 0.02 s the tank is still empty, and saving it would replace the stored count
  // of 2 with 0.
  EXPECT_TRUE(game_->launch(gf::kFishScene));
  run(0.02);  // the aquarium has started; its restore is 0.05 s away
  eng::LogCapture log;
  quit();
  EXPECT_TRUE(log.contains("saved before the aquarium was rebuilt"));
  open();
  EXPECT_EQ(store().getInt(key::FishNumber), 2);
  EXPECT_EQ(store().getInt("Type2"), 6);
  EXPECT_EQ(store().getString(key::dateopen), savedAt) << "the closed time still counts at the next start";
  EXPECT_EQ(store().getInt(key::SnailExist), 1) << "the supplies are kept too";
  launch();
  EXPECT_EQ(fishCount(), 2);
}

TEST_F(SaveTest, AQuitThatCannotWriteTheSaveSaysSo) {
  launch();
  // The 200 values of 1000 characters come to about 200,000 bytes, well above the limit of 65,536
  // set below, so the write has to fail.
  for (int i = 0; i < 200; ++i) store().setString("big" + std::to_string(i), std::string(1000, 'b'));
  eng::LogCapture log;
  {
    gf::test::FileSizeLimit fullDisk(64 * 1024);
    EXPECT_FALSE(game_->quit());
  }
  game_.reset();
  EXPECT_TRUE(log.contains("the save could not be written")) << log.text();
  // This is checked before the second quit(), because the same capture goes on recording and that
  // quit does log the success message.
  EXPECT_FALSE(log.contains("the save is written")) << log.text();

  open();
  EXPECT_TRUE(game_->quit());
  EXPECT_TRUE(log.contains("quit; the save is written")) << log.text();
}

// A kill after a coin credit must not pay the same hours again at the next start: the
// credit and the coin clock that earned it reach the disk in one flush.
TEST_F(SaveTest, ACoinCreditIsPaidOnceWhateverTheKillsAfterIt) {
  open();
  // At 180 minutes each fish has one full period of 120, so three fish earn 3 x 2 = 6 coins. If a
  // kill kept the credit but not the restarted clocks, the next start would pay again and show 12.
  for (int i = 1; i <= 3; ++i) storeFish(i, {.type = 1, .bornMinutesAgo = 180});  // one period each, 2 coins
  store().setString(key::dateopen, now());
  ASSERT_TRUE(store().flush());
  for (int kill = 0; kill < 5; ++kill) {
    SCOPED_TRACE("start " + std::to_string(kill + 1));
    launch(0);
    run(1.0);  // the first life pass pays, and the flush it asks for runs
    EXPECT_EQ(store().getInt(key::Gems), 6);
    // The kill comes without the save that quit() makes, so the next open() finds just what the
    // flush after the credit put on disk.
    crash();
    open();
  }
  quit();
}

}  // namespace
