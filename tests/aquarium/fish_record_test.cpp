// The fish record: every field comes back as written, the keys keep the spellings
// already on file, and missing or damaged values read as safe ones, named for the log.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "aquarium/fish_record.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/clock.h"
#include "engine/store.h"

namespace {

// Saves fish records to an in-memory store and reads them back, whole, damaged or absent. Each
// record spreads over thirteen keys that end in the fish's index, and loading returns the record
// together with a list of what was missing or unusable. The clock stands still at this time, so a
// timestamp replaced by the current one can be compared for equality.
constexpr std::int64_t kNow = 1'740'823'200'000'000;  // 2025-03-01 10:00 UTC

class FishRecordTest : public ::testing::Test {
 protected:
  // A negative argument gives a time in the future, which the damage test uses for a clock that
  // runs ahead.
  std::string minutesAgo(double m) { return gf::encodeTimestamp(gf::addMinutes(gf::currentTimestamp(clock), -m)); }
  // The three times and the two levels all differ, so a value stored under the wrong key would
  // show up in the comparison.
  gf::FishRecord adult() {
    gf::FishRecord r;
    r.type = 12;
    r.totalLife = minutesAgo(90);
    r.life = minutesAgo(600);
    r.fed = minutesAgo(45);
    r.lifeNumber = 2.75f;
    r.fedLevel = 0.75f;
    r.pos = {-1234.5f, 310.25f, 0};
    return r;
  }
  eng::ManualWallClock clock{kNow};
  std::unique_ptr<eng::Store> store = eng::Store::inMemory();
};

TEST_F(FishRecordTest, EveryFieldComesBackAsSaved) {
  struct Case {
    const char* what;
    std::function<void(gf::FishRecord&)> change;
  };
  const Case cases[] = {
      {"a healthy adult", [](gf::FishRecord&) {}},
      {"a baby", [](gf::FishRecord& r) { r.isBaby = true; }},
      {"a starving diseased fish after its first disease",
       [](gf::FishRecord& r) { r.lifeFeedCheck = r.isDisease = r.firstTime = true; }},
      {"a dead fish with the roll done", [](gf::FishRecord& r) { r.isDead = r.timeCheck = true; }},
      {"a life that dipped below zero, far off the tank", [](gf::FishRecord& r) {
         // A negative life must come back as it is, not raised to 0, and the position mixes a very
         // large and a very small number to test that its text form loses nothing.
         r.lifeNumber = -0.5f;
         r.pos = {1e6f, -3.0e-3f, 7};
       }},
  };
  int index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gf::FishRecord r = adult();
    c.change(r);
    // Each case is saved under its own index, 1 to 5, and stays in the store, so the checks after
    // the loop can tell whether a later save changed an earlier record.
    r.save(*store, index);
    const gf::FishRecordRead read = gf::loadFishRecord(*store, index, clock);
    EXPECT_TRUE(read.hasType);
    EXPECT_TRUE(read.whole()) << read.damage();
    EXPECT_EQ(read.record, r);
    ++index;
  }
  EXPECT_EQ(gf::loadFishRecord(*store, 2, clock).record.isBaby, true) << "records do not overwrite each other";
  EXPECT_EQ(gf::loadFishRecord(*store, 1, clock).record.isBaby, false);
}

TEST_F(FishRecordTest, TheKeysAndKindsAreThoseOnFile) {
  gf::FishRecord r = adult();
  r.isBaby = true;
  r.save(*store, 7);
  std::set<std::string> keys;
  // The whole store is listed rather than asked key by key, so an extra or misspelt key fails the
  // test as well.
  for (const auto& [k, v] : store->all()) keys.insert(k);
  EXPECT_EQ(keys, (std::set<std::string>{"Type7", "TotalLife7", "isBaby7", "LifeFeedCheck7", "Life7", "LifeNumber7",
                                         "Fed7", "FedLevel7", "isDisease7", "isDead7", "firstTime7", "timeCheck7",
                                         "pos7"}));
  EXPECT_EQ(store->kindOf("Type7"), eng::ValueKind::Int);
  // Flags are stored as the integers 1 and 0.
  EXPECT_EQ(store->getInt("isBaby7"), 1);
  EXPECT_EQ(store->getInt("isDead7"), 0);
  EXPECT_EQ(store->kindOf("isDead7"), eng::ValueKind::Int);
  EXPECT_EQ(store->kindOf("LifeNumber7"), eng::ValueKind::Float);
  EXPECT_EQ(store->kindOf("FedLevel7"), eng::ValueKind::Float);
  EXPECT_EQ(store->getString("Life7"), r.life);
  EXPECT_EQ(store->getString("pos7"), gf::encodeVector(r.pos));
}

TEST_F(FishRecordTest, MissingAndDamagedValuesReadSafelyAndAreNamed) {
  adult().save(*store, 3);
  store->deleteKey("Fed3");
  store->deleteKey("isDead3");
  store->deleteKey("pos3");
  store->setString("Life3", "yesterday");
  store->setString("TotalLife3", "");
  store->setInt("isDisease3", 2);  // only exactly 1 is true
  const gf::FishRecordRead read = gf::loadFishRecord(*store, 3, clock);
  EXPECT_TRUE(read.hasType);
  EXPECT_FALSE(read.whole());
  // Within each group the names follow the record's own field order, not the order of the damage
  // above: Life3 was spoiled first but is listed after TotalLife3. The 2 in isDisease3 isn't
  // reported, it just reads as false.
  EXPECT_EQ(read.damage(), "missing Fed3, isDead3, pos3; not a timestamp TotalLife3, Life3");
  const std::string now = gf::timestampNow(clock);
  EXPECT_EQ(read.record.fed, now);
  EXPECT_EQ(read.record.life, now);
  EXPECT_EQ(read.record.totalLife, now);
  EXPECT_FALSE(read.record.isDead);
  EXPECT_FALSE(read.record.isDisease);
  EXPECT_EQ(read.record.pos, (eng::Vec3{}));
  EXPECT_EQ(read.record.type, 12);
  EXPECT_FLOAT_EQ(read.record.lifeNumber, 2.75f) << "what is whole is kept";

  gf::FishRecord future = adult();
  // Minus 60 minutes ago is an hour ahead of the clock; loading must pull it back to now and name
  // the key.
  future.totalLife = minutesAgo(-60);  // a coin clock an hour ahead would pay for time never passed
  future.save(*store, 5);
  const gf::FishRecordRead ahead = gf::loadFishRecord(*store, 5, clock);
  EXPECT_EQ(ahead.record.totalLife, now);
  EXPECT_EQ(ahead.damage(), "a clock before the game or after now TotalLife5");

  // Nothing was ever saved under index 4. The missing type is told by hasType, which leaves twelve
  // of the thirteen keys for the list.
  const gf::FishRecordRead absent = gf::loadFishRecord(*store, 4, clock);
  EXPECT_FALSE(absent.hasType);
  EXPECT_EQ(absent.missing.size(), 12u) << "every key but the type is named";
}

}  // namespace
