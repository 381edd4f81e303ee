// Eggs: placing, the countdown text, hatching into babies, the numbering of waiting eggs,
// restarts, the magic hatch and the counts that never go below 0.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "aquarium/egg_content.h"
#include "core/content.h"
#include "core/supply_state.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/modules.h"
#include "tests/aquarium/egg_fixture.h"

namespace {

using aquariumtest::EggTest;

// Checks eggs at two levels: plain tests call the text, type, numbering and tuning functions
// directly, and the EggTest cases play eggs through a running scene. A placed egg reserves tank
// slots, three if common and two if rare, and stores its placing time under its name. Stepping
// time until it hatches must give the slots back, lower the count and move the highest waiting egg
// onto the freed number. Saved keys carry this state over a restart, so some tests write or damage
// them before the scene starts.
TEST(EggTimeText, ReadsAsAClockWithSecondsAndHoursOnlyFromAnHour) {
  // The edges matter here: 0.01 minutes is 0.6 seconds and shows as 0:01 rather than 0:00, while
  // an overdue -3 stops at 0:00. Minutes get a leading zero only behind an hour, so 123 reads
  // 2:03:00 but 5 reads 5:00.
  const struct {
    float minutesLeft;
    const char* text;
  } cases[] = {{14.5f, "14:30"}, {5, "5:00"},         {123, "2:03:00"}, {599.5f, "9:59:30"},
               {600, "10:00:00"}, {660, "11:00:00"}, {0, "0:00"},      {-3, "0:00"},
               {0.01f, "0:01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutesLeft);
    EXPECT_EQ(gf::eggTimeText(c.minutesLeft), c.text);
  }
}

TEST(EggTypes, DrawnFromTheUnlockedTypesAndNeverBelowTheFirstOfTheKind) {
  // The counter sits one above the last unlocked common type, so 5 draws from 1 to 4. For rare
  // eggs the top is the counter plus 22, so 12 draws from 25 to 34. Counters too small to unlock
  // anything still give 1 or 25.
  const struct {
    bool rare;
    int counter;
    int low, high;
  } cases[] = {{false, 5, 1, 4}, {false, 2, 1, 1}, {false, 1, 1, 1}, {false, 0, 1, 1}, {false, 24, 1, 23},
               {true, 3, 25, 25}, {true, 2, 25, 25}, {true, 0, 25, 25}, {true, 12, 25, 34}};
  eng::Random random(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rare) + " " + std::to_string(c.counter));
    std::set<int> seen;
    // With even draws over at most 23 types, 400 tries miss one of them less than once in a
    // million runs, so the size check below can demand the whole range.
    for (int i = 0; i < 400; ++i)
      seen.insert(c.rare ? gf::rareEggType(random, c.counter) : gf::commonEggType(random, c.counter));
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << "every unlocked type can hatch";
  }
}

TEST(EggSlots, TheHighestWaitingEggTakesTheNumberOfTheOneThatHatched) {
  auto store = eng::Store::inMemory();
  // Each egg gets its own marker, t0 to t2, as its placing time, so the checks can tell which
  // clock moved to which number.
  for (int n = 0; n < 3; ++n) store->setString(gf::eggDateKey(gf::eggName(false, n)), "t" + std::to_string(n));
  store->setInt(gf::key::eggId, 3);
  // Number 0 hatches out of 0, 1 and 2: egg 2 takes over its key, the old key C2 goes, and the
  // return value is the number the moved egg had before.
  EXPECT_EQ(gf::releaseEggNumber(*store, false, 0, 200), 2);
  EXPECT_EQ(store->getInt(gf::key::eggId), 2);
  EXPECT_EQ(store->getString("EggPlacingDateC0"), "t2");
  EXPECT_EQ(store->getString("EggPlacingDateC1"), "t1");
  EXPECT_FALSE(store->hasKey("EggPlacingDateC2"));
  EXPECT_EQ(gf::releaseEggNumber(*store, false, 1, 200), -1) << "the highest egg itself hatched";
  EXPECT_EQ(store->getInt(gf::key::eggId), 1);
  EXPECT_FALSE(store->hasKey("EggPlacingDateC1"));
  EXPECT_EQ(store->getString("EggPlacingDateC0"), "t2");
  EXPECT_EQ(gf::releaseEggNumber(*store, false, 0, 200), -1);
  EXPECT_EQ(gf::releaseEggNumber(*store, false, 0, 200), -1) << "a hatch with no egg counted";
  EXPECT_EQ(store->getInt(gf::key::eggId), 0) << "never below 0";

  store->setInt(gf::key::RareeggId, -4);
  // Reading the count also writes the repair back, which the next check sees in the store.
  EXPECT_EQ(gf::waitingEggs(*store, true, 200), 0);
  EXPECT_EQ(store->getInt(gf::key::RareeggId), 0) << "a damaged count is repaired";
  // Only one slot is reserved but three are released, so the result must stop at 0 instead of
  // reaching -2.
  store->setInt(gf::key::eggtank, 1);
  gf::releaseEggSlots(*store, 3);
  EXPECT_EQ(store->getInt(gf::key::eggtank), 0);
  // The name must start with the letter of the asked kind and go on with a number; otherwise the
  // answer is -1.
  EXPECT_EQ(gf::eggNumber("C12", false), 12);
  EXPECT_EQ(gf::eggNumber("C12", true), -1);
  EXPECT_EQ(gf::eggNumber("Cx", false), -1);
}

TEST(EggContent, TheShippedTuningLoadsAndBadValuesAreNamed) {
  const auto file = std::filesystem::path(GF_CONTENT_DIR) / gf::kEggContentFile;
  const gf::EggTuning t = gf::parseEggTuning(gf::loadJsonFile(file), "eggs.json");
  EXPECT_FLOAT_EQ(t.eggFullLifeTime, 15);
  EXPECT_FLOAT_EQ(t.floorY, -233);
  nlohmann::json doc = gf::loadJsonFile(file);
  doc["eggFullLifeTime"] = 0;
  // The exception is caught by hand because its message has to name both the file and the bad key,
  // which EXPECT_THROW alone can't check.
  try {
    (void)gf::parseEggTuning(doc, "eggs.json");
    FAIL() << "a hatching time of 0 was accepted";
  } catch (const gf::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("eggs.json/eggFullLifeTime"), std::string::npos) << e.what();
  }
  // Reloaded so that the zero hatching time set above is gone and only the reversed range, 950
  // down to 100, can cause the next throw.
  doc = gf::loadJsonFile(file);
  doc["rareLayoutX"] = {950, 100};
  EXPECT_THROW((void)gf::parseEggTuning(doc, "eggs.json"), gf::ContentError);
}

TEST_F(EggTest, ACommonEggFallsCountsDownAndHatchesIntoTwoOrThreeBabies) {
  // A common counter of 5 unlocks types 1 to 4, the bounds that each baby is held to after the
  // hatch.
  unlocked(5, 0);
  place();
  ASSERT_EQ(eggNames(), std::vector<std::string>{"C0"});
  EXPECT_EQ(eggId(), 1);
  EXPECT_EQ(eggtank(), 3);
  EXPECT_EQ(placed("C0"), now());
  EXPECT_TRUE(eng::context<gf::ItemHintState>(world()).pending[3]) << "the egg hint";
  // Long enough for the fall to end, yet far from the next once-a-minute check, so the text still
  // shows the full 15:00.
  run(0.6);
  EXPECT_FLOAT_EQ(eggNamed("C0")->transform().localPosition().y, -233) << "it lies on the floor";
  EXPECT_EQ(eggText("C0"), "15:00");
  runMinutes(10);
  EXPECT_EQ(eggText("C0"), "5:00");
  runMinutes(5);
  EXPECT_TRUE(eggs().empty());
  EXPECT_TRUE(babies() == 2 || babies() == 3) << babies();
  // Fish are numbered from 1, so the loop runs up to and including the count.
  for (int i = 1; i <= fishCount(); ++i) {
    EXPECT_GE(fish(i).Type, 1);
    EXPECT_LE(fish(i).Type, 4);
  }
  EXPECT_EQ(eggId(), 0);
  EXPECT_EQ(eggtank(), 0) << "3 slots back whether 2 or 3 babies came";
  EXPECT_FALSE(store().hasKey("EggPlacingDateC0"));
  EXPECT_EQ(store().getInt(gf::key::FishNumber), fishCount()) << "the babies were saved at once";
  EXPECT_TRUE(eng::context<gf::ItemHintState>(world()).pending[2]) << "the baby hint";

  runMinutes(3);
  EXPECT_EQ(eggId(), 0) << "the timer stopped with its egg";
  EXPECT_EQ(eggtank(), 0);
  EXPECT_EQ(fishCount(), babies());
}

TEST_F(EggTest, ARareEggGivesOneRareBabyAndReservesTwoSlots) {
  // A rare counter of 3 leaves 25 as the only possible type, which lets the baby's type be checked
  // exactly.
  unlocked(5, 3);
  place(true);
  EXPECT_EQ(eggNames(), std::vector<std::string>{"R0"});
  EXPECT_EQ(rareEggId(), 1);
  EXPECT_EQ(eggtank(), 2);
  runMinutes(15.1);
  ASSERT_EQ(fishCount(), 1);
  EXPECT_TRUE(fish(1).isBaby);
  EXPECT_EQ(fish(1).Type, 25);
  EXPECT_EQ(rareEggId(), 0);
  EXPECT_EQ(eggtank(), 0);
}

TEST_F(EggTest, AHatchedEggsNumberGoesToTheHighestWaitingEgg) {
  // The three eggs are placed at minutes 0, 5 and 10, so they fall due at 15, 20 and 25.
  place();
  runMinutes(5);
  place();
  runMinutes(5);
  place();
  const std::string thirdPlaced = placed("C2");
  ASSERT_EQ(eggNames(), (std::vector<std::string>{"C0", "C1", "C2"}));
  // The extra 0.05 minutes are three seconds that carry the run past the first egg's due time at
  // minute 15.
  runMinutes(5.05);
  // C0 hatched: the egg placed third is now number 0 and keeps its own clock.
  EXPECT_EQ(eggId(), 2);
  // The renamed egg keeps its place among the children, so C0 now comes after C1.
  EXPECT_EQ(eggNames(), (std::vector<std::string>{"C1", "C0"}));
  EXPECT_EQ(placed("C0"), thirdPlaced);
  EXPECT_FALSE(store().hasKey("EggPlacingDateC2"));
  place();
  EXPECT_EQ(eggNames().back(), "C2") << "the new egg takes the free number";
  EXPECT_EQ(placed("C0"), thirdPlaced) << "no waiting egg lost its clock";
  // Three slots went back with the hatched egg and three were taken by the new one: three waiting
  // common eggs hold 9.
  EXPECT_EQ(eggtank(), 9);

  // Each egg still hatches 15 minutes after it was placed, across a restart.
  const std::string fourthPlaced = placed("C2");
  restart();
  EXPECT_EQ(eggNames().size(), 3u);
  runMinutes(5);
  EXPECT_EQ(eggId(), 2) << "the second egg hatched 15 minutes after its placing";
  EXPECT_EQ(eggtank(), 6);
  EXPECT_EQ(placed("C1"), fourthPlaced) << "the fourth egg took its number";
  runMinutes(5);
  EXPECT_EQ(eggId(), 1) << "then the third";
  EXPECT_EQ(eggNames(), std::vector<std::string>{"C0"});
  EXPECT_EQ(placed("C0"), fourthPlaced);
  runMinutes(5);
  EXPECT_EQ(eggId(), 0);
  EXPECT_EQ(eggtank(), 0);
  EXPECT_TRUE(eggs().empty());
}

TEST_F(EggTest, AnEggPlacedBeforeARestartHatchesAtItsFirstCheckAfterIt) {
  unlocked(3, 0);
  place();
  place(true);
  runMinutes(5);
  quit();
  wait(15 * 60);
  // Starting without running any time keeps the launch apart from the first short step, in which
  // both overdue eggs have to hatch.
  start(0);
  run(0.2);
  EXPECT_TRUE(eggs().empty()) << "20 minutes after placing both hatch once the fish are back";
  EXPECT_EQ(eggId(), 0);
  EXPECT_EQ(rareEggId(), 0);
  EXPECT_EQ(eggtank(), 0);
  // The common egg gives at least two babies and the rare one exactly one.
  EXPECT_GE(babies(), 3);
  EXPECT_EQ(store().getInt(gf::key::FishNumber), fishCount());
}

TEST_F(EggTest, WaitingEggsAreLaidOutOnTheFloorCommonLeftRareRight) {
  place();
  place();
  place(true);
  // The positions checked below are those given to eggs restored from the save, so the scene has
  // to be started again first.
  restart();
  ASSERT_EQ(eggNames(), (std::vector<std::string>{"C0", "C1", "R0"}));
  for (eng::GameObject* e : eggs()) {
    SCOPED_TRACE(e->name());
    const eng::Vec3 at = e->transform().localPosition();
    EXPECT_FLOAT_EQ(at.y, -233);
    if (e->name()[0] == 'C') {
      EXPECT_GE(at.x, -1500);
      EXPECT_LE(at.x, -100);
    } else {
      EXPECT_GE(at.x, 100);
      EXPECT_LE(at.x, 950);
    }
    EXPECT_EQ(e->tag(), "egg");
  }
  EXPECT_EQ(eggText("C0"), "15:00");
}

TEST_F(EggTest, UnderMagicEveryEggHatchesOnceTwoAndAHalfSecondsAfterPlacing) {
  unlocked(5, 3);
  place();
  place(true);
  // Set between the placings on purpose: the two eggs placed before it must hatch along with the
  // one placed after it.
  eng::context<gf::SupplyState>(world()).isMagicExist = true;
  place();
  EXPECT_EQ(eggs().size(), 3u);
  // The checks at 2.4 and 2.7 seconds enclose the expected 2.5.
  run(2.4);
  EXPECT_EQ(eggs().size(), 3u);
  run(0.3);
  EXPECT_TRUE(eggs().empty());
  EXPECT_EQ(eggId(), 0);
  EXPECT_EQ(rareEggId(), 0);
  EXPECT_EQ(eggtank(), 0);
  const int fish = fishCount();
  // Two common eggs give two or three babies each and the rare one gives one, so 5 to 7 in all.
  EXPECT_GE(fish, 5);
  EXPECT_LE(fish, 7);
  EXPECT_EQ(store().getInt(gf::key::FishNumber), fish);
  // The eggs' own timers and a second magic hatch find nothing left to hatch.
  funcs().DelayHatch();
  // Sixteen minutes go past the normal 15, when the timers of the hatched eggs would have come
  // due.
  runMinutes(16);
  EXPECT_EQ(fishCount(), fish);
  EXPECT_EQ(eggId(), 0);
  EXPECT_EQ(eggtank(), 0);
}

TEST_F(EggTest, AFullTankTakesNoEggAndLeavesTheReservationToTheTile) {
  // Room is left for exactly two fish, one too few for a common egg and just enough for a rare
  // one.
  for (int i = 0; i < capacity() - 2; ++i) producer().InstFish(1, false, false);
  place();
  EXPECT_EQ(eggNames(), std::vector<std::string>{}) << "3 more fish would not fit";
  EXPECT_EQ(eggId(), 0);
  EXPECT_EQ(eggtank(), 3);
  // The refused egg left its 3 reserved slots behind; they are cleared so that the rare egg starts
  // with nothing reserved.
  store().setInt(gf::key::eggtank, 0);
  place(true);
  EXPECT_EQ(eggNames(), std::vector<std::string>{"R0"}) << "2 more fish fit exactly";
}

TEST_F(EggTest, DamagedEggKeysNeverCrashNorHatchTwice) {
  eng::LogCapture log;
  // The game is opened without launching a scene, so the damaged keys are in place before the eggs
  // are restored from them.
  quit();
  open();
  // Two eggs are counted, but C0 has an unreadable time and C1 has none at all.
  store().setInt(gf::key::eggId, 2);
  store().setString("EggPlacingDateC0", "not a time");
  store().setInt(gf::key::RareeggId, -3);
  store().setInt(gf::key::eggtank, 0);
  quit();
  start();
  EXPECT_EQ(eggNames(), (std::vector<std::string>{"C0", "C1"}));
  EXPECT_TRUE(log.contains("Issue")) << log.text();
  EXPECT_LT(minutesSince(placed("C1")), 0.01f) << "a missing clock starts now and is kept";
  EXPECT_EQ(rareEggId(), 0);
  // Both clocks were restarted at launch, so the eggs need a full 15 minutes from there.
  runMinutes(15.1);
  EXPECT_EQ(eggId(), 0);
  EXPECT_EQ(eggtank(), 0) << "slots never reserved are not taken below 0";
  EXPECT_TRUE(eggs().empty());
}

TEST_F(EggTest, OverdueEggsHatchIntoTypesOfTheUnlockScanEvenWhenTheScanIsHidden) {
  // Five eggs 20 minutes old wait for the next start; at level 10 the scan unlocks types 1-4.
  for (bool hiddenScan : {false, true}) {
    SCOPED_TRACE(hiddenScan ? "scan object hidden" : "scan object shown");
    freshSave();
    quit();
    open();
    gf::installShop(*game_);
    store().setInt(gf::key::bgvalue1, 5);
    store().setInt(gf::key::levelShowNo, 10);
    store().setInt(gf::key::eggId, 5);
    store().setInt(gf::key::eggtank, 15);
    for (int n = 0; n < 5; ++n) store().setString(gf::eggDateKey(gf::eggName(false, n)), minutesAgo(20));
    eng::scenes(world()).add("eggscan", [hiddenScan](eng::World& w) {
      gf::buildFishScene(w);
      eng::GameObject* o = eng::create(w, "Unlock");
      auto* scan = o->add<gf::FishUnlock>();
      // Four types need level 1 and the fifth needs 50, so level 10 unlocks exactly types 1 to 4.
      scan->levelsFish = {1, 1, 1, 1, 50};
      o->setActive(!hiddenScan);
    });
    ASSERT_TRUE(game_->launch("eggscan"));
    run(0.3);
    ASSERT_TRUE(eggs().empty());
    std::set<int> types;
    for (int i = 1; i <= fishCount(); ++i) types.insert(fish(i).Type);
    // Five common eggs with at least two babies each.
    EXPECT_GE(fishCount(), 10);
    EXPECT_EQ(*types.begin(), 1);
    // A counter of 2 or less would give type 1 alone, so a baby of type 4 shows that the scan had
    // set the counter before the eggs hatched.
    EXPECT_EQ(*types.rbegin(), 4) << "babies of every unlocked type, so the scan ran first";
    EXPECT_EQ(eggtank(), 0);
  }
}

}  // namespace
