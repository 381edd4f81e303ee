// `RunningSupplies`: the badges over the tank that show which timed supplies run now (the
// auto feeder, the snail, insta value, magic) and the time each has left, as a clock
// ("23:59:12"). A supply ends at the supply routine's first pass after its time is up, so
// a badge may read 0:00 for up to a minute before it goes.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

struct SupplyState;

// One timed supply as the badges see it.
struct RunningSupply {
  const char* name;   // the badge's object name
  const char* title;  // what the player calls it
  int supply;        // its number in the supplies catalogue (the badge shows its picture)
  int hours;         // how long it runs
  bool SupplyState::*active;
  std::string SupplyState::*started;  // timestamp text of its start
};
// The four timed supplies, in the order their badges stack.
[[nodiscard]] const std::vector<RunningSupply>& runningSupplies();

// Seconds left of a supply started at `started` (a timestamp text) that runs `hours`,
// never below 0; a start that cannot be read counts as now.
[[nodiscard]] double supplySecondsLeft(const std::string& started, int hours, const eng::WallClock& clock);

inline constexpr float kRunningBadgeStep = 74;     // canvas units between stacked badges
inline constexpr float kRunningRefreshSeconds = 0.25f;

class RunningSupplies : public eng::ComponentT<RunningSupplies> {
 public:
  static constexpr const char* kTypeName = "RunningSupplies";

  // badges[i]: the badge of runningSupplies()[i], with a child Text for its clock.
  std::vector<eng::ObjRef> badges;

  void OnEnable() override;
  void Update() override;
  // Shows the badges of the supplies running now, stacked from the top without gaps,
  // each with its time left.
  void Refresh();
  // A badge's tap: a toast naming supply `index` of runningSupplies() and its time left
  // ("Auto Feeder: 23:59:12 left").
  void Explain(int index);

  static void registerOps(eng::OpBuilder<RunningSupplies>& b) {
    b.op("Refresh", &RunningSupplies::Refresh).op("Explain", &RunningSupplies::Explain);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    for (auto& r : badges) v(r);
  }

 private:
  float sinceRefresh_ = 0;
};

}  // namespace gf
