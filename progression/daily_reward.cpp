// The daily-reward feature slot of a world.
#include "progression/daily_reward.h"

#include "engine/context.h"

namespace gf {

// Keeps the world's reward feature in its context slot, swapping null for the default, and answers
// readiness by asking whichever feature is installed then.
void setDailyRewardFeature(eng::World& world, std::shared_ptr<DailyRewardFeature> feature) {
  eng::context<DailyRewardSlot>(world).feature = feature ? std::move(feature) : std::make_shared<NoDailyReward>();
}

bool dailyRewardReady(eng::World& world) {
  const auto& feature = eng::context<DailyRewardSlot>(world).feature;
  return feature && feature->rewardReady();
}

}  // namespace gf
