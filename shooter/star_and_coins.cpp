// The level reward by stars, its payment and the offer on the target panel.
#include "shooter/star_and_coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/keys.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "shooter/shooter_level.h"

namespace gf {
namespace {

constexpr int kGemStars = 3;  // the star that pays a gem

int saturate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

int timesCounter(int base, int levelShowNo) {
  return saturate(static_cast<std::int64_t>(base) * (1 + std::max(0, levelShowNo) / 10));
}

}  // namespace

int starRewardCoins(int stars, int levelShowNo, const StarRewardDef& def) {
  stars = std::clamp(stars, 0, kGemStars);
  std::int64_t coins = 0;
  if (stars >= 1) coins += timesCounter(def.initalAmnt, levelShowNo);
  if (stars >= 2) coins += timesCounter(def.initalAmnt1, levelShowNo);
  return saturate(coins);
}

int rewardLevelCounter(const eng::Store& store) {
  const int stored = store.getInt(key::levelShowNo, 0);
  if (stored >= 0) return stored;
  eng::logWarn("wallet", "\"levelShowNo\" holds " + std::to_string(stored) + "; the level reward counts it as 0");
  return 0;
}

void starAndCoins::Start() {
  if (!hasStore()) return;
  eng::Store& store = this->store();
  const bub::ShooterLevel* level = bub::shooterLevel(world());
  stars_ = std::clamp(level ? level->stars() : 0, 0, kGemStars);
  const int counter = rewardLevelCounter(store);
  divider = counter / 10;
  coin = timesCounter(def.initalAmnt, counter);
  coin1 = timesCounter(def.initalAmnt1, counter);
  for (int i = 0; i < gameObject().childCount() && i < kGemStars; ++i)
    if (auto* img = gameObject().child(i)->get<eng::Image>()) img->setEnabled(i < stars_);

  // Replaces a reward not credited yet: the aquarium pays the last win only.
  const int reward = starRewardCoins(stars_, counter, def);
  setPendingReward(world(), reward);
  if (stars_ >= kGemStars) addGems(world(), 1);
  // The reward and the gem reach the disk together, before the player can leave.
  if (!store.flush()) eng::logWarn("wallet", "the level reward could not be saved yet; it will be retried");
  eng::logInfo("wallet", std::to_string(stars_) + " stars at level counter " + std::to_string(counter) + ": " +
                             std::to_string(reward) + " coins pending" + (stars_ >= kGemStars ? " and 1 gem paid" : ""));
}

void TargetCoinsPanel::Start() {
  const int counter = hasStore() ? rewardLevelCounter(store()) : 0;
  divider = counter / 10;
  if (auto* t = gameObject().get<eng::Text>()) t->text = "Get " + std::to_string(timesCounter(initalAmnt, counter)) + " Coins";
}

}  // namespace gf
