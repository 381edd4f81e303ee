// The bookkeeping of waiting eggs in the saved game: the counts "eggId" and "RareeggId",
// the slots "eggtank" reserves for their fish, and the placing times
// "EggPlacingDateC" + n / "EggPlacingDateR" + n. Waiting eggs are kept numbered
// 0..count-1: when egg n hatches, the highest-numbered egg moves into slot n, so a new
// egg (numbered count) never takes a number a waiting egg still has.
#pragma once
#include <string>

namespace eng {
class Store;
}

namespace gf {

inline constexpr int kCommonEggSlots = 3;  // fish slots a common egg reserves (up to 3 babies)
inline constexpr int kRareEggSlots = 2;    // ... a rare egg (1 baby)
inline constexpr const char* kEggDatePrefix = "EggPlacingDate";

// Object name of waiting egg n: "C" + n or "R" + n; its placing key is kEggDatePrefix + name.
[[nodiscard]] std::string eggName(bool rare, int n);
[[nodiscard]] std::string eggDateKey(const std::string& eggName);
// The number in an egg name ("C3" -> 3); -1 for a name that is not one of a kind's eggs.
[[nodiscard]] int eggNumber(const std::string& name, bool rare);
[[nodiscard]] int eggSlots(bool rare);

// The stored count of waiting eggs of a kind. A damaged count (negative, or above
// maxEggs) is logged, repaired in the store and returned repaired.
[[nodiscard]] int waitingEggs(eng::Store& store, bool rare, int maxEggs);
void setWaitingEggs(eng::Store& store, bool rare, int count);

// "eggtank" += slots; "eggtank" -= slots, never below 0.
void reserveEggSlots(eng::Store& store, int slots);
void releaseEggSlots(eng::Store& store, int slots);

// Egg n of a kind has hatched: its placing key goes, the count drops by one (never below
// 0), and the highest-numbered egg's placing time moves into slot n. Returns the number
// the moved egg had (the caller renames that egg object to n), or -1 when none moved.
int releaseEggNumber(eng::Store& store, bool rare, int n, int maxEggs);

}  // namespace gf
