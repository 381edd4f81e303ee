// The first start's order: while the privacy panel waits for the player's answer, the
// tank's other pop-ups (the greeting, the away report, the item hints, the rate pop-up)
// wait behind it and come one at a time after Accept, instead of opening under it. The main page
// raises and ends the hold; the pop-ups ask for a call once it ends.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/context.h"

namespace gf {

struct PrivacyHold {
  bool waiting = false;
  std::vector<std::function<void()>> afterAnswer;
};

inline bool privacyWaiting(eng::World& world) { return eng::context<PrivacyHold>(world).waiting; }

// Runs `then` when the privacy panel is answered; at once when none waits.
inline void afterPrivacy(eng::World& world, std::function<void()> then) {
  PrivacyHold& hold = eng::context<PrivacyHold>(world);
  if (!hold.waiting) {
    then();
    return;
  }
  hold.afterAnswer.push_back(std::move(then));
}

// The panel shows (`waiting`) or is answered or gone with its scene (false: the calls
// asked for run when answered, and are dropped with the scene).
inline void setPrivacyWaiting(eng::World& world, bool waiting, bool answered = true) {
  PrivacyHold& hold = eng::context<PrivacyHold>(world);
  hold.waiting = waiting;
  if (waiting) return;
  std::vector<std::function<void()>> calls = std::move(hold.afterAnswer);
  hold.afterAnswer.clear();
  if (answered)
    for (auto& call : calls) call();
}

}  // namespace gf
