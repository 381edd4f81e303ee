// "While you were away": what the start-up's catch-up did to the tank after the game
// was closed for a while. The report compares the saved game as the aquarium found it
// (taken before the restore) with the tank once the restore, the fish's first life
// pass, the egg timers and the supply routine have caught up.
#pragma once
#include <string>
#include <vector>

#include "engine/handle.h"

namespace eng {
class Store;
class World;
}  // namespace eng

namespace gf {

inline constexpr float kAwayMinutes = 30;  // shorter absences are not reported

// The saved game before the catch-up.
struct AwaySnapshot {
  float minutesAway = 0;  // since "dateopen", the last save
  int coins = 0;          // "Gems"
  int waitingEggs = 0;    // "eggId" + "RareeggId"
  struct Fish {
    bool baby = false, ill = false, dead = false;
  };
  std::vector<Fish> fish;  // records 1..FishNumber
  bool snail = false, feeder = false, magic = false, instaValue = false;
};

struct AwayReport {
  float minutesAway = 0;
  int coinsEarned = 0;
  int grewUp = 0, fellIll = 0, died = 0;
  int eggsHatched = 0;
  std::vector<std::string> suppliesRanOut;  // "Snail", "Auto feeder", ...

  [[nodiscard]] bool anything() const;
};

// The saved game as it stands (call before the restore runs).
[[nodiscard]] AwaySnapshot takeAwaySnapshot(eng::World& world);
// The catch-up's effects: the snapshot against the live tank under `fishContainer`, the
// stored balances and the supply state.
[[nodiscard]] AwayReport compareAway(eng::World& world, const AwaySnapshot& before, eng::ObjRef fishContainer);
// The panel's words: how long, then one line per thing that happened.
[[nodiscard]] std::string awayText(const AwayReport& report);

}  // namespace gf
