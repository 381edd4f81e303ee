// A waiting egg: its timer, its time text and its hatch into baby fish.
#include "aquarium/egg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "aquarium/egg_content.h"
#include "aquarium/egg_slots.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_tables.h"
#include "core/countdown_text.h"
#include "core/fish_unlock_state.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/hint_queue.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

constexpr int kBabyHint = static_cast<int>(TutorialType::instagrow);
constexpr const char* kBabyHintFlag = "instagrow";
constexpr float kHintDelaySeconds = 0.5f;

// Minutes between two instants on the local clock, unrounded (the egg's own reading).
double localMinutesBetween(Timestamp from, Timestamp to) {
  return static_cast<double>(localTicks(to) - localTicks(from)) / static_cast<double>(kTicksPerMinute);
}

void refreshCounters(eng::World& world) {
  if (TextCounter* counter = textCounter(world)) {
    counter->RefreshFish();
    counter->IndicateFishNumber();
  }
}

}  // namespace

// The upper bound of range() is exclusive: fish = 5 gives types 1 to 4. With fish at 1 or below
// there is no range to draw from, so type 1 is used.
int commonEggType(eng::Random& random, int fish) {
  // The scan's counter is one past the last unlocked common type: 1..fish-1.
  return fish - 1 >= 1 ? random.range(1, fish) : 1;
}

int rareEggType(eng::Random& random, int fishrare) {
  // With fishrare = 5 the highest type is 27 and the draw covers 25 to 27. With fishrare = 2 it
  // would be 24, below the first rare type, so 25 is returned without a draw.
  const int highest = fishrare + 22;
  return highest >= kFirstRareType ? random.range(kFirstRareType, highest + 1) : kFirstRareType;
}

std::string eggTimeText(float minutesLeft) { return countdownText(static_cast<double>(minutesLeft) * 60); }

FishProducter* egg::container() {
  // The reference is looked up by name once and then kept. While the container is not found, each
  // call searches again, and callers have to handle null.
  if (!objEgg) {
    if (eng::GameObject* c = eng::findByName(world(), kFishContainerName)) objEgg = eng::CompRef<FishProducter>(c->ref());
  }
  return objEgg.get();
}

void egg::Start() {
  container();
  eng::Store& store = this->store();
  // The clock's key is built from the object's name, so the egg must carry its final name before
  // Start() runs. After that the timer works from PlacingDate in memory, which is why a later
  // rename does not disturb it.
  const std::string key = eggDateKey(gameObject().name());
  PlacingDate = store.getString(key);
  if (PlacingDate.empty() || !parseTimestamp(PlacingDate)) {
    // A missing clock would restart at every start of the aquarium and never hatch;
    // storing it keeps this egg's count going from now on.
    eng::logWarn("eggs", "Issue: " + key + " was " + (PlacingDate.empty() ? "missing" : "unreadable") +
                             "; the egg counts from now");
    PlacingDate = timestampNow(wallClock());
    store.setString(key, PlacingDate);
  }
  TimerEgg();
}

void egg::OnEnable() {
  // Before Start() has run PlacingDate has not been read from the store, so an earlier enable
  // leaves starting the timer to Start().
  if (started() && !hatched_) TimerEgg();
}

void egg::TimerEgg() {
  if (hatched_) return;
  // Stops the running routine first, so that calls from Start(), OnEnable() and the "TimerEgg" op
  // never leave two timers on one egg.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(Timer());
}

eng::Routine egg::Timer() {
  // Babies hatched before the stored fish are rebuilt would be saved in their place.
  if (!context<FishProducerState>().restored)
    co_await eng::waitUntil([this] { return context<FishProducerState>().restored; });
  // The hatching check keeps its once-a-minute pass; the time left on the egg moves
  // every second in between, as a clock does.
  while (!checkTimer()) {
    // 60 waits of one second lie between two checks. If the egg is hatched from outside meanwhile,
    // the loop ends early and checkTimer() returns true, which ends the routine.
    for (float waited = 0; waited < kEggTimerSeconds && !hatched_; waited += kEggTextSeconds) {
      co_await eng::wait(kEggTextSeconds);
      refreshTimeLeft();
    }
  }
}

void egg::refreshTimeLeft() {
  if (hatched_) return;
  const auto placed = parseTimestamp(PlacingDate);
  // Kept in a local, so hatchTimeCounter still holds the figure of the last check. This method
  // never hatches, so an egg that comes due between two checks waits for the next one.
  const float elapsed =
      placed ? static_cast<float>(localMinutesBetween(*placed, currentTimestamp(wallClock()))) : hatchTimeCounter;
  if (eng::GameObject* text = gameObject().child(kEggTimeTextChild))
    setObjectText(text->ref(), eggTimeText(eggFullLifeTime - elapsed));
}

bool egg::checkTimer() {
  if (hatched_) return true;
  const auto placed = parseTimestamp(PlacingDate);
  const Timestamp now = currentTimestamp(wallClock());
  // An unreadable date counts as 0 minutes, so the egg shows its full time instead of hatching at
  // once.
  hatchTimeCounter = placed ? static_cast<float>(localMinutesBetween(*placed, now)) : 0.0f;
  if (eggFullLifeTime <= hatchTimeCounter) {
    hatch();
    return true;
  }
  showTimeLeft();
  return false;
}

void egg::showTimeLeft() {
  if (eng::GameObject* text = gameObject().child(kEggTimeTextChild))
    setObjectText(text->ref(), eggTimeText(eggFullLifeTime - hatchTimeCounter));
}

void egg::HatchEggs() {
  raiseItemHint(world(), kBabyHint, kBabyHintFlag, kHintDelaySeconds);
  eng::Store& store = this->store();
  if (isRare) {
    releaseEggSlots(store, kRareEggSlots);
    rand = 0;
  } else {
    // Gives 1 or 2, the upper bound being exclusive. The loop below runs from 0 through rand, so a
    // common egg makes 2 or 3 babies and a rare one, with rand = 0, makes 1.
    rand = random().range(1, 3);
    releaseEggSlots(store, kCommonEggSlots);
  }
  FishProducter* fishes = container();
  if (!fishes) {
    eng::logError("eggs", gameObject().name() + " hatched with no fish container; no babies");
  } else {
    const FishUnlockState& unlocked = fishUnlockState(world());
    const int typeCount = static_cast<int>(fishes->SellPriceFishes.size());
    for (int k = 0; k <= rand; ++k) {
      const eng::Vec3 at = transform().position();
      context<EggHatchState>().eggpos = {at.x, at.y};
      int type = isRare ? rareEggType(random(), unlocked.fishrare)
                        : commonEggType(random(), unlocked.fish);
      // The unlock counters can run ahead of the price table: type 27 with 26 entries becomes 26.
      if (type > typeCount) {
        eng::logWarn("eggs", "baby type " + std::to_string(type) + " lies beyond the fish tables; using " +
                                 std::to_string(typeCount));
        type = typeCount;
      }
      (void)fishes->InstFish(type, true, false);
    }
  }
  refreshCounters(world());
}

bool egg::hatch(bool save) {
  if (hatched_) return false;
  // Set before any other work, so a call that comes back here during the hatch returns false and
  // makes no second set of babies.
  hatched_ = true;
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  HatchEggs();
  const int maxEggs = context<EggTuning>().maxWaitingEggs;
  const int n = eggNumber(gameObject().name(), isRare);
  // Keeps the numbers of a kind without gaps. When egg 2 of 4 hatches, number 4 moves to 2 in the
  // store and the object named for 4 must be renamed to match; a negative result means that no egg
  // moved.
  const int moved = releaseEggNumber(store(), isRare, n, maxEggs);
  if (moved >= 0) {
    // The object of the highest egg takes the freed number; its own clock is in memory.
    const std::string from = eggName(isRare, moved);
    if (eng::GameObject* parent = gameObject().parent()) {
      for (eng::GameObject* sibling : parent->children()) {
        auto* other = sibling->get<egg>();
        if (other && other != this && !other->hatched_ && other->isRare == isRare && sibling->name() == from) {
          sibling->setName(eggName(isRare, n));
          break;
        }
      }
    }
  }
  eng::destroy(world(), &gameObject());
  // The save comes after the babies exist and the egg's number is released, so it covers both.
  // hatchAllEggs() passes false and saves once at the end.
  if (save)
    if (FishProducter* fishes = container()) fishes->saveNow();
  return true;
}

int hatchAllEggs(eng::World& world) {
  // Handles are collected before the first hatch, because hatching destroys and renames eggs. Each
  // one is resolved again in the loop and skipped if its object is gone.
  std::vector<eng::ObjRef> eggs;
  for (eng::GameObject* o : eng::findAllWithTag(world, kEggTag))
    if (o->get<egg>()) eggs.push_back(o->ref());
  int hatched = 0;
  FishProducter* fishes = nullptr;
  for (eng::ObjRef ref : eggs) {
    eng::GameObject* o = ref.get();
    auto* e = o ? o->get<egg>() : nullptr;
    if (!e || !e->hatch(false)) continue;
    ++hatched;
    // The hatch has already run container(), so objEgg is set if the tank was found.
    if (!fishes) fishes = e->objEgg.get();
  }
  refreshCounters(world);
  if (hatched > 0 && fishes) fishes->saveNow();
  return hatched;
}

}  // namespace gf
