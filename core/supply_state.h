// The supply state of the tank: process-wide fields of `StaticFunctionsTembry`, kept in
// the world's context, restored at the aquarium start and saved with the fish.
#pragma once
#include <string>

namespace gf {

struct SupplyState {
  int fungusStatus = 0;             // "fungusStatus": fungus stage 0..3
  std::string FungusLife;           // "fungusLife": origin of the fungus clock (may be ahead)
  bool snailExist = false;          // "SnailExist"
  std::string lifeOfSnail;          // "SnailLife"
  bool AutoFeederExist = false;     // "autofeederexist"
  std::string LifeOfAutoFeeder;     // "autofeederlife"
  bool isInstaGrow = false;         // "InstGrowExist": an insta-grow is pending
  std::string InstaValueTime;       // "instaValueLife"
  bool InstaValueExist = false;     // "InstaValueCheck"
  std::string MagicTimer;           // "magicLife"
  bool isMagicExist = false;        // "magicExist"
  std::string RecoveryFromDisease;  // "rvertime": the last cure
  std::string sppinerTimmer;        // "spinTime": the last free spin
  std::string lifeTimer = "none";   // "lifetimer": life refill clock, "none" when idle
  bool fungusAvailable = false;
};

// The second fungus clock (`FungusTimer`), restarted with every aquarium start; its
// stage speeds up the fish's feed clocks.
struct FungusTimerState {
  int fungusStatus = 0;
  std::string FungusLife;
};

}  // namespace gf
