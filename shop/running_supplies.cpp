// The running supplies' badges and their clocks.
#include "shop/running_supplies.h"

#include <algorithm>

#include "aquarium/static_functions_tembry.h"
#include "core/countdown_text.h"
#include "core/supply_state.h"
#include "core/timestamp.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "ui/toast.h"
#include "ui/widgets.h"

namespace gf {

// The order is a contract: badges[i] and the index given to Explain both count along this list.
// The member pointers let one loop read each supply's own flag and start text from SupplyState.
const std::vector<RunningSupply>& runningSupplies() {
  static const std::vector<RunningSupply> kList = {
      {"AutoFeeder", "Auto Feeder", 2, kAutoFeederHours, &SupplyState::AutoFeederExist,
       &SupplyState::LifeOfAutoFeeder},
      {"Snail", "Snail", 3, kSnailHours, &SupplyState::snailExist, &SupplyState::lifeOfSnail},
      {"InstaValue", "Insta Value", 7, kInstaValueHours, &SupplyState::InstaValueExist,
       &SupplyState::InstaValueTime},
      {"Magic", "Magic", 8, kMagicHours, &SupplyState::isMagicExist, &SupplyState::MagicTimer},
  };
  return kList;
}

double supplySecondsLeft(const std::string& started, int hours, const eng::WallClock& clock) {
  const Timestamp now = currentTimestamp(clock);
  // An unreadable start gives zero elapsed time, so the full run is shown: 2 hours would read as
  // 7200 seconds.
  const Timestamp start = parseTimestamp(started).value_or(now);
  // On the local clock face, as the supply routine reads the hours.
  const double elapsed = static_cast<double>(localTicks(now) - localTicks(start)) / kTicksPerSecond;
  return std::max(0.0, hours * 3600.0 - elapsed);
}

// Fills the badges at once instead of leaving old texts up until the first interval has passed.
void RunningSupplies::OnEnable() { Refresh(); }

void RunningSupplies::Update() {
  sinceRefresh_ += clock().deltaTime;
  if (sinceRefresh_ < kRunningRefreshSeconds) return;
  // Restarts from zero and drops the excess, so one long frame causes a single refresh, not a
  // burst of them.
  sinceRefresh_ = 0;
  Refresh();
}

void RunningSupplies::Refresh() {
  const SupplyState& state = context<SupplyState>();
  const auto& list = runningSupplies();
  float y = 0;
  // Stops at the shorter of the two lists, so a scene with fewer badges than supplies is accepted.
  for (std::size_t i = 0; i < list.size() && i < badges.size(); ++i) {
    eng::GameObject* badge = badges[i].get();
    if (!badge) continue;
    const RunningSupply& s = list[i];
    const bool running = state.*s.active;
    badge->setActive(running);
    if (!running) continue;
    badge->transform().localPosition() = {0, y, 0};
    // Moves down only after a running badge. With just the snail and magic running, they sit at 0
    // and -74, and the idle or unset badges leave no gap.
    y -= kRunningBadgeStep;
    ui::setText(badge->find("Text"), countdownText(supplySecondsLeft(state.*s.started, s.hours, wallClock())));
  }
}

void RunningSupplies::Explain(int index) {
  const auto& list = runningSupplies();
  if (index < 0 || index >= static_cast<int>(list.size())) {
    eng::logWarn("inventory", "no running supply " + std::to_string(index) + " to explain");
    return;
  }
  const RunningSupply& s = list[static_cast<std::size_t>(index)];
  const SupplyState& state = context<SupplyState>();
  // A badge stays tappable until the next refresh hides it, so a tap can arrive after its supply
  // has ended.
  if (!(state.*s.active)) {
    showToast(world(), std::string(s.title) + " has run out");
    return;
  }
  showToast(world(), std::string(s.title) + ": " +
                         countdownText(supplySecondsLeft(state.*s.started, s.hours, wallClock())) + " left");
}

}  // namespace gf
