// The coins a won level pays and the offer that names them before the level.
//
// `starAndCoins` sits on the win menu's star row (its first three children are the
// earned-star images). When the win menu first shows it works out the reward from the
// stars earned and the player's level counter, shows one image per star, pays the third
// star's gem at once, and stores the coins as the pending reward that the aquarium's
// counters credit on return. `TargetCoinsPanel` sits on a text of the target panel and
// names the first star's coins ("Get 20 Coins").
#pragma once
#include "engine/component.h"

namespace eng {
class Store;
}

namespace gf {

struct StarRewardDef {
  int initalAmnt = 10;   // base coins of the first star
  int initalAmnt1 = 45;  // base coins added by the second star
};

// Coins for `stars` (0..3; outside that, clamped) at level counter `levelShowNo`:
// the first star pays initalAmnt x (1 + levelShowNo / 10), the second adds initalAmnt1
// x the same; the third pays a gem instead (not counted here). Saturates.
[[nodiscard]] int starRewardCoins(int stars, int levelShowNo, const StarRewardDef& def = {});
// "levelShowNo" for the reward and the offer: missing is 0; a negative (damaged) value
// reads as 0 with a log line.
[[nodiscard]] int rewardLevelCounter(const eng::Store& store);

class starAndCoins : public eng::ComponentT<starAndCoins> {
 public:
  static constexpr const char* kTypeName = "starAndCoins";
  StarRewardDef def;
  int coin = 0;     // first star's coins at the current counter
  int coin1 = 0;    // second star's coins at the current counter
  int divider = 0;  // "levelShowNo" / 10

  void Start() override;
  // The stars this menu paid for (the level's, clamped to 0..3).
  [[nodiscard]] int starsShown() const { return stars_; }

 private:
  int stars_ = 0;
};

class TargetCoinsPanel : public eng::ComponentT<TargetCoinsPanel> {
 public:
  static constexpr const char* kTypeName = "TargetCoinsPanel";
  int initalAmnt = StarRewardDef{}.initalAmnt;
  int divider = 0;
  void Start() override;
};

}  // namespace gf
