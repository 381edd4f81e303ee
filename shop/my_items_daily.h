// The claim side of the daily reward: a daily-reward feature that can also be claimed
// gives supplies, which go into the inventory one by one.
#pragma once
#include <vector>

#include "progression/daily_reward.h"

namespace eng {
class World;
}

namespace gf {

class MyItemsObj;

class ClaimableDailyReward : public DailyRewardFeature {
 public:
  // Takes the ready reward: the supply numbers it gives, one entry per supply (a number
  // may repeat). Called only while rewardReady(); afterwards the reward is no longer ready.
  [[nodiscard]] virtual std::vector<int> claim() = 0;
};

// Claims the installed feature's reward into `inventory` when the feature can be claimed
// and has a reward ready; returns the number of supplies added (0 otherwise).
int claimDailySupplies(eng::World& world, MyItemsObj& inventory);

}  // namespace gf
