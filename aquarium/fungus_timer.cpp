// The second fungus clock, read once a minute.
#include "aquarium/fungus_timer.h"

#include <string>

#include "core/supply_state.h"
#include "core/timestamp.h"
#include "engine/log.h"

namespace gf {
namespace {
// Hours are divided by 60 once more here, so the stages need 60 times as long as the
// glass's: 240 hours for stage 1.
constexpr float kMinutesPerReadingUnit = 60 * 60;
}  // namespace

void FungusTimer::Start() {
  context<FungusTimerState>().FungusLife = timestampNow(wallClock());
  FungusCal();
}

void FungusTimer::FungusCal() {
  auto& s = context<FungusTimerState>();
  life = TimeDiffernceCalculator(s.FungusLife, wallClock()) / kMinutesPerReadingUnit;
  if (life >= 4 && life <= 8) s.fungusStatus = 1;
  if (life > 8 && life <= 12) s.fungusStatus = 2;
  if (life > 12) s.fungusStatus = 3;
  eng::logDebug("fungus", std::to_string(life) + " : " + s.FungusLife);
  Invoke("FungusCal", kFungusCalSeconds);
}

void FungusTimer::DeFungus() {
  auto& s = context<FungusTimerState>();
  s.fungusStatus = 0;
  s.FungusLife = timestampNow(wallClock());
}

}  // namespace gf
