// The unlocked-type counters `FishUnlock.fish` and `FishUnlock.fishrare`: process-wide
// state that the shop's unlock scan writes and egg hatching reads.
#pragma once
#include "engine/context.h"

namespace gf {

// The number of table entries the last scan examined. Egg hatching draws common types
// from 1 to fish - 1 and rare types from 25 to fishrare + 22.
struct FishUnlockState {
  int fish = 0;
  int fishrare = 0;
  int scans = 0;  // scans run in this process (0: the counters are not set yet)
};

// The shop's unlock scan component and its operation, for the modules below the shop.
inline constexpr const char* kFishUnlockType = "FishUnlock";
inline constexpr const char* kFishUnlockScanOp = "Scan";

[[nodiscard]] inline FishUnlockState& fishUnlockState(eng::World& world) { return eng::context<FishUnlockState>(world); }

}  // namespace gf
