// Game time passing with the app open, as the headless runner's `run` does: frames of
// `step` seconds (the last one shortened), the wall clock moving with them.
#pragma once
#include <algorithm>

#include "core/game.h"
#include "engine/clock.h"

namespace testsupport {

inline void runFrames(gf::Game& game, eng::ManualWallClock& clock, double seconds, double step = 0.1) {
  for (double left = seconds; left > 1e-9; left -= step) {
    const double dt = std::min(step, left);
    clock.advanceSeconds(dt);
    game.frame(static_cast<float>(dt));
  }
}

}  // namespace testsupport
