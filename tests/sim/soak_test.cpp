// Thirty simulated days of a fifty-fish tank in the headless runner, in one process with
// a pause every evening: after the first day the objects, the routines, the tweens and
// the memory in use stay flat (nothing piles up), and at the end every fish is where
// the life rules put it.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "core/keys.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/world_calls.h"
#include "sim/runner.h"
#include "tests/support/scratch_save.h"

namespace {

constexpr int kFish = 50;
constexpr int kDays = 30;
constexpr const char* kContainer = "Tank/BgForMovement/fishInstiator";

struct Sample {
  std::size_t objects = 0, routines = 0, tweens = 0;
  std::size_t heapBytes = 0;  // in use by the allocator
  int dead = 0;
};

Sample sample(eng::World& w) {
  Sample s;
  eng::forEachObject(w, [&](eng::GameObject& o) {
    ++s.objects;
    if (auto* f = o.get<gf::FishPropertiesTembry>(); f && f->isDead) ++s.dead;
  });
  s.routines = eng::routineCount(w);
  s.tweens = eng::tweensOf(w).count();
  s.heapBytes = mallinfo2().uordblks;
  return s;
}

TEST(Soak, ThirtyDaysOfFiftyFishStayFlatAndEndAsTheLifeRulesSay) {
  testsupport::ScratchSave save("gf-soak");
  std::ostringstream out, err;
  gf::sim::Runner runner({.saveDir = save.dir(), .seed = 30}, out, err);
  int line = 0;
  auto run = [&](const std::string& command) {
    ASSERT_EQ(runner.runLine(command, ++line), gf::sim::Outcome::Ok) << command << ": " << err.str();
  };
  run("now 2026-12-01 08:00:00");
  run("launch fishscene");
  run("run 1s");
  // The first fish of a new game and 49 more of every common and rare type.
  for (int i = 1; i < kFish; ++i) run(std::string("call ") + kContainer + " InstFish " + std::to_string(1 + i % 36));
  eng::World& world = runner.game()->world();
  eng::GameObject* container = eng::find(world, kContainer);
  ASSERT_NE(container, nullptr);
  ASSERT_EQ(container->childCount() - 1, kFish);

  std::vector<Sample> days;
  for (int day = 1; day <= kDays; ++day) {
    run("run 1d 1");
    run("pause");
    run("resume");
    days.push_back(sample(world));
  }
  // From the end of the first day on, nothing piles up: fish only die (their life
  // routines end, each dead fish floats on one endless tween), and once all are dead
  // every count stands still.
  const Sample& first = days.front();
  for (int day = 2; day <= kDays; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    const Sample& s = days[static_cast<std::size_t>(day - 1)];
    const Sample& before = days[static_cast<std::size_t>(day - 2)];
    EXPECT_LE(s.objects, first.objects);
    EXPECT_LE(s.routines, first.routines);
    EXPECT_LE(s.tweens, first.tweens + static_cast<std::size_t>(s.dead - first.dead));
    EXPECT_LE(s.heapBytes, first.heapBytes + 512 * 1024) << "memory in use grew from " << first.heapBytes;
    if (before.dead == kFish) {
      EXPECT_EQ(s.objects, before.objects);
      EXPECT_EQ(s.routines, before.routines);
      EXPECT_EQ(s.tweens, before.tweens);
    }
  }
  EXPECT_EQ(days.back().dead, kFish);

  // Unfed for thirty days, every fish starved past its threshold and lived out its life
  // span (at most 10 + 120 hours): all are dead, none was sold or lost, and the coins
  // earned are no more than fifty lifetimes could pay.
  auto* producer = container->get<gf::FishProducter>();
  ASSERT_NE(producer, nullptr);
  ASSERT_EQ(producer->fishCount(), kFish);
  double mostCoins = 0;
  for (int i = 1; i <= kFish; ++i) {
    const gf::FishPropertiesTembry* f = producer->fishAt(i);
    ASSERT_NE(f, nullptr);
    SCOPED_TRACE(container->child(i)->name());
    EXPECT_TRUE(f->isDead);
    const auto t = static_cast<std::size_t>(f->Type - 1);
    const float lifetimeHours = producer->FeedLevelFishes[t] + producer->LifeFishes[t];
    EXPECT_LT(lifetimeHours, 24.0f * kDays) << "the rules would not have ended this fish";
    mostCoins += std::floor(lifetimeHours * 60 / gf::kCoinPeriodMinutes) * producer->CoinsAmountProduce[t];
  }
  eng::Store& store = runner.game()->store();
  EXPECT_LE(store.getInt(gf::key::Gems), 50 + static_cast<int>(mostCoins));
  EXPECT_GT(store.getInt(gf::key::Gems), 50) << "the fish earned while they lived";
  run("quit");
  run("launch fishscene");
  run("run 1s");
  EXPECT_EQ(runner.game()->store().getInt(gf::key::FishNumber), kFish) << "the dead stay in the tank, saved";
}

}  // namespace
