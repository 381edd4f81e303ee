// The waiting-egg counts, slot reservations and placing keys.
#include "aquarium/egg_slots.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/keys.h"
#include "engine/log.h"
#include "engine/store.h"

namespace gf {
namespace {

const char* countKey(bool rare) { return rare ? key::RareeggId : key::eggId; }
char namePrefix(bool rare) { return rare ? 'R' : 'C'; }

}  // namespace

std::string eggName(bool rare, int n) {
  std::string name(1, namePrefix(rare));
  name += std::to_string(n);
  return name;
}

std::string eggDateKey(const std::string& eggName) {
  std::string key = kEggDatePrefix;
  key += eggName;
  return key;
}

int eggNumber(const std::string& name, bool rare) {
  if (name.size() < 2 || name[0] != namePrefix(rare)) return -1;
  int n = -1;
  const char* first = name.data() + 1;
  const char* last = name.data() + name.size();
  auto [end, ec] = std::from_chars(first, last, n);
  if (ec != std::errc{} || end != last || n < 0) return -1;
  return n;
}

int eggSlots(bool rare) { return rare ? kRareEggSlots : kCommonEggSlots; }

int waitingEggs(eng::Store& store, bool rare, int maxEggs) {
  const int stored = store.getInt(countKey(rare));
  const int count = std::clamp(stored, 0, std::max(0, maxEggs));
  if (count != stored) {
    eng::logWarn("eggs", std::string("damaged ") + countKey(rare) + " " + std::to_string(stored) + "; using " +
                             std::to_string(count));
    store.setInt(countKey(rare), count);
  }
  return count;
}

void setWaitingEggs(eng::Store& store, bool rare, int count) { store.setInt(countKey(rare), std::max(0, count)); }

void reserveEggSlots(eng::Store& store, int slots) {
  // Saturates: a damaged count at the limit must not wrap to a negative one.
  const int now = std::max(0, store.getInt(key::eggtank));
  store.setInt(key::eggtank, now > std::numeric_limits<int>::max() - slots ? std::numeric_limits<int>::max() : now + slots);
}

void releaseEggSlots(eng::Store& store, int slots) {
  store.setInt(key::eggtank, std::max(0, std::max(0, store.getInt(key::eggtank)) - slots));
}

int releaseEggNumber(eng::Store& store, bool rare, int n, int maxEggs) {
  store.deleteKey(eggDateKey(eggName(rare, n)));
  const int remaining = std::max(0, waitingEggs(store, rare, maxEggs) - 1);
  setWaitingEggs(store, rare, remaining);
  // The highest waiting egg is number `remaining`; it fills the gap unless it is the
  // egg that hatched (or the hatched egg's number lay outside the waiting range).
  if (n < 0 || n >= remaining) return -1;
  const std::string highestKey = eggDateKey(eggName(rare, remaining));
  const std::string placed = store.getString(highestKey);
  if (!placed.empty()) store.setString(eggDateKey(eggName(rare, n)), placed);
  store.deleteKey(highestKey);
  return remaining;
}

}  // namespace gf
