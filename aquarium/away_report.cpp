// The figures of "while you were away".
#include "aquarium/away_report.h"

#include <algorithm>
#include <climits>

#include "aquarium/fish_properties.h"
#include "core/keys.h"
#include "core/supply_state.h"
#include "core/timestamp.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"

namespace gf {
namespace {

// A bounded record count: a damaged "FishNumber" must not make the snapshot huge.
constexpr int kMaxRecords = 1000;

std::string plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string duration(float minutes) {
  // Shows at most the two largest units and drops the rest: 1530 minutes give 1 day, 1 hour and 30
  // minutes, shown as "1 day 1 hour". A zero second unit is left out, so 1440 minutes read "1
  // day".
  const int total = wholeMinutes(minutes);
  const int days = total / (24 * 60), hours = (total / 60) % 24, mins = total % 60;
  if (days > 0) return plural(days, "day", "days") + (hours > 0 ? " " + plural(hours, "hour", "hours") : "");
  if (hours > 0) return plural(hours, "hour", "hours") + (mins > 0 ? " " + plural(mins, "minute", "minutes") : "");
  return plural(mins, "minute", "minutes");
}

}  // namespace

bool AwayReport::anything() const {
  // These are the same figures that awayText() turns into lines. A new figure needs a term here as
  // well as a line there, or a report holding only that figure would read "All was calm".
  return coinsEarned > 0 || grewUp > 0 || fellIll > 0 || died > 0 || eggsHatched > 0 || !suppliesRanOut.empty();
}

AwaySnapshot takeAwaySnapshot(eng::World& world) {
  AwaySnapshot s;
  if (!eng::hasStore(world)) return s;
  eng::Store& store = eng::storeOf(world);
  if (store.hasKey(key::dateopen))
    s.minutesAway = TimeDiffernceCalculator(store.getString(key::dateopen), eng::wallClockOf(world), key::dateopen);
  s.coins = store.getInt(key::Gems);
  // Each count is clamped by itself, so a negative value of one kind cannot cancel eggs of the
  // other: -2 and 3 give 3, not 1.
  s.waitingEggs = std::max(0, store.getInt(key::eggId)) + std::max(0, store.getInt(key::RareeggId));
  const int records = std::min(std::max(0, store.getInt(key::FishNumber)), kMaxRecords);
  // Stored records are numbered from 1 while the vector starts at 0, so s.fish[0] holds record 1.
  for (int i = 1; i <= records; ++i)
    s.fish.push_back({store.getInt(key::numbered(key::isBaby, i)) == 1,
                      store.getInt(key::numbered(key::isDisease, i)) == 1,
                      store.getInt(key::numbered(key::isDead, i)) == 1});
  s.snail = store.getInt(key::SnailExist) == 1;
  s.feeder = store.getInt(key::autofeederexist) == 1;
  s.magic = store.getInt(key::magicExist) == 1;
  s.instaValue = store.getInt(key::InstaValueCheck) == 1;
  return s;
}

AwayReport compareAway(eng::World& world, const AwaySnapshot& before, eng::ObjRef fishContainer) {
  AwayReport r;
  r.minutesAway = before.minutesAway;
  if (!eng::hasStore(world)) return r;
  eng::Store& store = eng::storeOf(world);
  // The difference is taken in 64 bits because two int balances can lie further apart than an int
  // can hold. A drop is reported as no earnings: 500 before and 380 now give 0.
  const long long earned = static_cast<long long>(store.getInt(key::Gems)) - before.coins;
  r.coinsEarned = static_cast<int>(std::clamp<long long>(earned, 0, INT_MAX));
  const int eggsNow = std::max(0, store.getInt(key::eggId)) + std::max(0, store.getInt(key::RareeggId));
  r.eggsHatched = std::max(0, before.waitingEggs - eggsNow);
  if (eng::GameObject* container = fishContainer.get()) {
    // Child i is record i until the next save renumbers them; hatched babies come after.
    const auto& children = container->children();
    // Child 0 is skipped, so fish[i] is compared with child i + 1. The second bound ends the
    // comparison when the tank has fewer children than the snapshot has records: 3 records against
    // 3 children compare only the first two.
    for (std::size_t i = 0; i < before.fish.size() && i + 1 < children.size(); ++i) {
      const auto* fish = children[i + 1]->get<FishPropertiesTembry>();
      if (!fish) continue;
      const AwaySnapshot::Fish& was = before.fish[i];
      // A fish already dead in the snapshot is no news of this absence.
      if (was.dead) continue;
      // Death takes precedence: a fish that fell ill and died counts only under died, and a dead
      // one is not counted as grown up. A living baby that grew up and fell ill counts in both
      // figures.
      if (fish->isDead) ++r.died;
      else if (fish->isDisease && !was.ill) ++r.fellIll;
      if (was.baby && !fish->isBaby && !fish->isDead) ++r.grewUp;
    }
  }
  const SupplyState& now = eng::context<SupplyState>(world);
  // A supply is listed only when the snapshot had it and the live state does not, so one that was
  // never owned is not mentioned.
  if (before.snail && !now.snailExist) r.suppliesRanOut.push_back("the snail");
  if (before.feeder && !now.AutoFeederExist) r.suppliesRanOut.push_back("the auto feeder");
  if (before.magic && !now.isMagicExist) r.suppliesRanOut.push_back("the magic");
  if (before.instaValue && !now.InstaValueExist) r.suppliesRanOut.push_back("the insta value");
  return r;
}

std::string awayText(const AwayReport& r) {
  std::string text = "You were away " + duration(r.minutesAway) + ".";
  if (!r.anything()) return text + "\nAll was calm in the tank.";
  if (r.coinsEarned > 0) text += "\nYour fish earned " + plural(r.coinsEarned, "coin", "coins") + ".";
  if (r.grewUp > 0) text += "\n" + plural(r.grewUp, "baby fish", "baby fish") + " grew up.";
  if (r.eggsHatched > 0) text += "\n" + plural(r.eggsHatched, "egg", "eggs") + " hatched.";
  if (r.fellIll > 0) text += "\n" + plural(r.fellIll, "fish", "fish") + " fell ill: cure " + (r.fellIll == 1 ? "it" : "them") + " soon.";
  if (r.died > 0) text += "\n" + plural(r.died, "fish", "fish") + " died.";
  // The names carry their own article, which makes the line read "The time of the snail ran out."
  for (const std::string& supply : r.suppliesRanOut) text += "\nThe time of " + supply + " ran out.";
  return text;
}

}  // namespace gf
