// The aquarium restore (`GetBackup`): the supply state, then every stored fish rebuilt
// with the catch-up for the time the game was closed.
#include <algorithm>
#include <string>
#include <vector>

#include "aquarium/fish_anim.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/fish_record.h"
#include "aquarium/supply_keys.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

// Rebuilds the tank from the store after the game was closed. GetBackup settles the supplies,
// measures the fungus age once, and calls restoreFish for each record number it accepts.
// restoreFish reads a record, instantiates a fish from the FishToInst template, applies the
// closed-time catch-up and then sets up its look. Ages are kept as timestamps, so the catch-up
// moves a clock back rather than adding to a counter. Each shifted value goes both to the fish and
// to its store key, so the two agree.
constexpr float kDiseaseCatchUp = 1.5f;      // a diseased fish ages 1.5 x the closed time more
constexpr float kFungusHeavyMinutes = 12;    // fungus clock age (compared in minutes)
constexpr float kFungusLightMinutes = 4;
constexpr float kHeavyShift = 0.5f, kLightShift = 0.25f;  // extra feed-clock shift per closed minute
constexpr float kRestoredSwimTime = 1;       // a restored fish wanders at once

// Moving a clock back makes the age measured from it larger. A text that can't be parsed comes
// back unchanged, so no time is invented for a damaged record.
std::string movedBack(const std::string& clock, double minutes) {
  const auto t = parseTimestamp(clock);
  return t ? encodeTimestamp(addMinutes(*t, -minutes)) : clock;
}

}  // namespace

void FishProducter::GetBackup() {
  eng::Store& s = store();
  auto& state = context<FishProducerState>();
  // The supplies first: their flags decide the fungus catch-up below.
  eng::GameObject* supplies = SuppliesBackup.get();
  if (!supplies || !eng::callOperation(world(), *supplies, "StarterFun")) restoreSupplyKeys(world());

  state.FishAmount = s.getInt(key::FishNumber);
  // Measured once, before the loop, so every fish restored in this run is judged by the same
  // fungus age.
  const float fungusMinutes = gf::TimeDiffernceCalculator(s.getString(key::fungusLife), wallClock(),
                                                          key::fungusLife);
  // Every record has keys of its own, so a count above the store's size is damage.
  const int limit = static_cast<int>(std::min<std::size_t>(s.all().size(), 1u << 20));
  if (state.FishAmount > limit) {
    eng::logWarn("aquarium", "\"FishNumber\" " + std::to_string(state.FishAmount) + " is more than the save holds; " +
                                 "reading " + std::to_string(limit) + " records");
  }
  // Record numbers start at 1: a stored count of 3 reads records 1, 2 and 3, and a count of 0 or
  // less reads none.
  for (int i = 1; i <= std::min(s.getInt(key::FishNumber), limit); ++i) restoreFish(i, fungusMinutes);
  // Set only after the loop. Until then StoreToDb leaves the fish records, the count, the supplies
  // and the save time as they are stored.
  state.restored = true;
  // The counters woke with the stored count; the tank is built now, so they show it.
  if (TextCounter* counter = textCounter(world())) counter->RefreshFish();
}

// Leaves the tank without a new object when the record has no type, the price table is empty or
// the template is gone. The type is checked against SellPriceFishes but also indexes
// FeedLevelFishes, so that table must be at least as long.
void FishProducter::restoreFish(int i, float fungusMinutes) {
  eng::Store& s = store();
  const eng::WallClock& wall = wallClock();
  const FishRecordRead read = loadFishRecord(s, i, wall);
  const FishRecord& rec = read.record;
  const int typeCount = static_cast<int>(SellPriceFishes.size());
  if (!read.hasType) {
    eng::logWarn("aquarium", "fish record " + std::to_string(i) + " has no \"" + key::numbered(key::Type, i) +
                                 "\"; the record is skipped");
    return;
  }
  int type = rec.type;
  if (typeCount < 1) return;
  // With 30 types, a stored 0 becomes type 1 and a stored 99 becomes type 30, so the table lookups
  // by type - 1 stay in range.
  if (type < 1 || type > typeCount) {
    const int clamped = std::clamp(type, 1, typeCount);
    eng::logWarn("aquarium", "fish record " + std::to_string(i) + " has type " + std::to_string(type) +
                                 ", outside 1.." + std::to_string(typeCount) + "; restored as type " +
                                 std::to_string(clamped));
    type = clamped;
  }
  eng::GameObject* original = FishToInst.get();
  if (!original) return;
  eng::GameObject* fish = eng::instantiate(world(), *original, &gameObject());
  fish->setName("Type" + std::to_string(type) + "Amnt" + std::to_string(i));
  auto* f = fish->get<FishPropertiesTembry>();
  localref = eng::CompRef<FishPropertiesTembry>(fish->ref());
  temp = fish->ref();

  f->Type = type;
  f->TotalLife = rec.totalLife;
  f->isBaby = rec.isBaby;
  const float thr = FeedLevelFishes[static_cast<std::size_t>(type - 1)];
  const bool hasOpen = s.hasKey(key::dateopen);
  const std::string dateopen = s.getString(key::dateopen);
  // StoreToDb stamps dateopen on each save of a restored tank, so this is the time since the last
  // such save. Both callers check hasOpen first, because without the key there is no closed time
  // to measure.
  auto closedMinutes = [&] { return gf::TimeDiffernceCalculator(dateopen, wall, key::dateopen); };

  if (!f->isBaby) {
    f->LifeFeedCheck = rec.lifeFeedCheck;
    f->DOB = rec.life;
    f->Life = rec.lifeNumber;
    const bool diseased = rec.isDisease;
    const bool dead = rec.isDead;
    if (diseased && !dead && hasOpen) {
      // After 40 closed minutes t is 60. A fish with LifeFeedCheck set has its life measured from
      // DOB, so that clock moves back 60 minutes. Otherwise its life is the plain number Life,
      // which grows by 60 / 60 = 1.
      const float t = kDiseaseCatchUp * closedMinutes();
      if (f->LifeFeedCheck) {
        f->DOB = movedBack(f->DOB, t);
        s.setString(key::numbered(key::Life, i), f->DOB);
      } else {
        f->Life = rec.lifeNumber + t / 60.0f;
        s.setFloat(key::numbered(key::LifeNumber, i), f->Life);
      }
    }
    std::string fed = rec.fed;
    // Any one of the magic, snail and auto feeder flags turns the fungus catch-up off. A dead fish
    // keeps its feed clock as stored.
    if (!dead && !readFlag(s, key::magicExist) && !readFlag(s, key::SnailExist) &&
        !readFlag(s, key::autofeederexist) && hasOpen) {
      const float T = closedMinutes();
      // The limits are strict: an age of exactly 12 counts as light, and 4 or less gives -1, which
      // means no shift. At age 13 with 40 closed minutes the feed clock moves back 40 + 40 * 0.5 =
      // 60 minutes; at age 10 it moves back 50.
      const float extra = fungusMinutes > kFungusHeavyMinutes  ? kHeavyShift
                          : fungusMinutes > kFungusLightMinutes ? kLightShift
                                                                : -1.0f;
      if (extra >= 0) {
        fed = movedBack(fed, T + T * extra);
        s.setString(key::numbered(key::Fed, i), fed);
      }
    }
    f->DOF = fed;
    // The division turns minutes into hours, the unit of the threshold it is compared with.
    f->FeedLevel = f->TimeDiffernceCalculator(f->DOF) / 60.0f;
    if (!diseased && !dead && f->FeedLevel > thr && !f->LifeFeedCheck) f->Life = f->FeedLevel / 60.0f * 24.0f - thr;
  } else if (wholeMinutes(f->TimeDiffernceCalculator(f->TotalLife)) >= kBabyGrowMinutes) {
    // Grown up while the game was closed.
    const auto born = parseTimestamp(f->TotalLife);
    // Adulthood is dated from the moment the baby reached kBabyGrowMinutes, not from this start.
    // The feed and life clocks begin at that same moment, so the closed time after it counts
    // towards hunger.
    if (born) f->TotalLife = encodeTimestamp(addMinutes(*born, kBabyGrowMinutes));
    f->DOF = f->DOB = f->TotalLife;
    f->isBaby = false;
  }

  f->SellPrice = SellPriceFishes[static_cast<std::size_t>(type - 1)];
  f->isDead = rec.isDead;
  f->isDisease = rec.isDisease;
  if (auto* audio = fish->get<eng::AudioSource>()) audio->volume = 0;
  fish->transform().localPosition() = rec.pos;

  // A dead fish gets just the dead picture. It has no figure made and no swim time set.
  if (f->isDead) {
    if (auto* img = fish->get<eng::Image>()) {
      img->sprite = DeadFish;
      img->color = eng::Color::white();
    }
  } else {
    f->timeCkeck = rec.timeCheck;
    f->DiseaseFirst = rec.firstTime;
    if (auto* anim = fish->get<FishAnim>()) anim->time = kRestoredSwimTime;
    makeFigure(*fish, *f, type);
    if (f->isBaby) {
      if (auto* img = fish->get<eng::Image>()) {
        img->color = eng::Color::white();
        img->sprite = BabyFish;
        img->setNativeSize();
      }
      // A figure is made for a baby too, but stays hidden so that the baby picture is what shows.
      if (eng::GameObject* figure = tempAnim.get()) figure->setActive(false);
    }
  }
  // One line for the whole record, so a damaged save does not flood the log.
  if (!read.whole())
    eng::logWarn("aquarium", "fish record " + std::to_string(i) + " (" + fish->name() + ") is damaged: " +
                                 read.damage() + "; restored with safe values");
  // Switched on last, when the clocks, flags and pictures are already in place.
  fish->setActive(true);
}

}  // namespace gf
