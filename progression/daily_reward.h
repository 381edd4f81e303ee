// The daily-reward feature as the rest of the game sees it: whether a reward is ready to
// claim. The hint queue and the welcome back hold back while one is. Until the feature
// exists the world's context answers "no reward ready".
#pragma once
#include <memory>

namespace eng {
class World;
}

namespace gf {

class DailyRewardFeature {
 public:
  virtual ~DailyRewardFeature() = default;
  [[nodiscard]] virtual bool rewardReady() const = 0;
};

// The default: never a reward waiting.
class NoDailyReward final : public DailyRewardFeature {
 public:
  [[nodiscard]] bool rewardReady() const override { return false; }
};

// The feature installed in a world (eng::context<DailyRewardSlot>(world)).
struct DailyRewardSlot {
  std::shared_ptr<DailyRewardFeature> feature = std::make_shared<NoDailyReward>();
};

// Installs a feature (null puts the default back).
void setDailyRewardFeature(eng::World& world, std::shared_ptr<DailyRewardFeature> feature);
[[nodiscard]] bool dailyRewardReady(eng::World& world);

}  // namespace gf
