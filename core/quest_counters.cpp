// Writing the quest counters.
#include "core/quest_counters.h"

#include <algorithm>
#include <limits>

#include "bubbles/boost.h"
#include "engine/store.h"

namespace gf::questlog {
namespace {

// The streaks behind "3cons", "2starMission" and "coinslevel": wins in a row.
constexpr const char* kWinStreak = "questWinStreak";
constexpr const char* kTwoStarStreak = "questTwoStarStreak";
constexpr int kStreakWins = 3;

void flag(eng::Store& s, const char* key) { s.setInt(key, 1); }

// A negative stored value counts as 0 and a negative `by` adds nothing, so a count never goes down
// here. The sum is made in long long because one more on a full int would overflow; the cap then
// brings it back into range.
void count(eng::Store& s, const char* key, int by = 1) {
  const long long next = static_cast<long long>(std::max(0, s.getInt(key))) + std::max(0, by);
  s.setInt(key, static_cast<int>(std::min<long long>(next, std::numeric_limits<int>::max())));
}

}  // namespace

void fishBought(eng::Store& s, bool rare) {
  count(s, "bfish");
  count(s, "rarecommon");
  if (rare) count(s, "buyRare");
}

void decorationBought(eng::Store& s) {
  flag(s, "decoPur");
  count(s, "deco");
}

void fishSold(eng::Store& s, bool rare) {
  count(s, "saleItem");
  if (rare) count(s, "salerare");
}

void decorationSold(eng::Store& s) {
  count(s, "saleItem");
  count(s, "saleDec");
}

void snailPut(eng::Store& s) { flag(s, "snailIntro"); }
void fungusCleaned(eng::Store& s) { flag(s, "fng"); }
void instaValueUsed(eng::Store& s) { flag(s, "value1"); }
void medicineGiven(eng::Store& s) { flag(s, "healthbst"); }
void autoFeederPut(eng::Store& s) { count(s, "savetime"); }
void eggPlaced(eng::Store& s) { flag(s, "egg"); }
void fishRevived(eng::Store& s) { count(s, "retivefish"); }
void socialLoggedIn(eng::Store& s) { flag(s, "fb"); }

void shotFired(eng::Store& s) { count(s, "move"); }

void levelWon(eng::Store& s, int stars, int movesLeft, bool continued) {
  // Done first, so every use below sees 0 to 3: a value of 5 adds three stars and still passes the
  // `stars == 3` test.
  stars = std::clamp(stars, 0, 3);
  for (const char* k : {"starss", "starss2", "starsd"}) count(s, k, stars);
  if (stars == 3) count(s, "3star");
  count(s, "saveMove", movesLeft);
  if (!continued) flag(s, "limit");

  // The streak grows before it is compared, so the third win itself sets the flag: 2 becomes 3,
  // and 3 >= 3.
  count(s, kWinStreak);
  if (s.getInt(kWinStreak) >= kStreakWins) flag(s, "3cons");
  if (stars >= 2) {
    count(s, kTwoStarStreak);
    if (s.getInt(kTwoStarStreak) >= kStreakWins) flag(s, "2starMission");
  } else {
    s.setInt(kTwoStarStreak, 0);
    if (stars == 1) flag(s, "consetiveSatr");
  }
  // A win pays coins when it earns a star.
  if (stars > 0) s.setInt("coinslevel", std::min(kStreakWins, std::max(0, s.getInt("coinslevel")) + 1));
  else s.setInt("coinslevel", 0);
}

void extraMovesBought(eng::Store& s) { flag(s, "cnt"); }

// Only the running streaks restart; "3cons" and "2starMission", once set, survive a loss.
void levelLost(eng::Store& s) {
  s.setInt(kWinStreak, 0);
  s.setInt(kTwoStarStreak, 0);
  s.setInt("coinslevel", 0);
}

void boosterTakenByVideo(eng::Store& s, int boostType) {
  // An index that gives no type must leave here, since the cases below dereference `type`.
  const auto type = bub::boostFromIndex(boostType);
  if (!type) return;
  using bub::BoostType;
  // Once per type per quest: the type's check flag, then one more booster taken.
  auto once = [&s](const char* checkKey) {
    // Any nonzero mark blocks a second count, so another booster of the same type leaves
    // "bootserDown" as it was.
    if (s.getInt(checkKey) != 0) return;
    flag(s, checkKey);
    count(s, "bootserDown");
  };
  switch (s.getInt("task")) {
    case 2:
      if (*type == BoostType::ColorBallBoost) flag(s, "booster");
      break;
    case 4:
      if (*type == BoostType::AimBoost) flag(s, "booster");
      break;
    case 5:
      if (*type == BoostType::ExtraSwitchBallsBoost) flag(s, "boost");
      break;
    // Both tasks share the marks, and nothing here clears them on the step from 7 to 8.
    case 7:
    case 8:
      if (*type == BoostType::ExtraSwitchBallsBoost) once("checkbst");
      if (*type == BoostType::ColorBallBoost) once("checkbstd");
      if (*type == BoostType::AimBoost && s.getInt("task") == 8) once("checkbstdd");
      break;
    default: break;
  }
}

}  // namespace gf::questlog
