// Claiming the daily reward's supplies.
#include "shop/my_items_daily.h"

#include <memory>

#include "engine/log.h"
#include "shop/my_items_obj.h"

namespace gf {

// Moves a ready daily reward into the inventory, provided the installed feature also implements
// the claimable interface.
int claimDailySupplies(eng::World& world, MyItemsObj& inventory) {
  auto feature = eng::context<DailyRewardSlot>(world).feature;
  auto* claimable = dynamic_cast<ClaimableDailyReward*>(feature.get());
  if (!claimable) {
    eng::logInfo("inventory", "the daily reward cannot be claimed here");
    return 0;
  }
  // Checked first, since claim() may only be called while a reward is ready.
  if (!claimable->rewardReady()) return 0;
  int added = 0;
  for (int n : claimable->claim()) {
    // AddSupplies returns nothing, so numbers without a tile are filtered here to keep them out of
    // the count.
    if (!inventory.hasTile(n)) {
      eng::logWarn("inventory", "the daily reward gives supply " + std::to_string(n) + ", which has no tile; skipped");
      continue;
    }
    inventory.AddSupplies(n);
    ++added;
  }
  eng::logInfo("inventory", "daily reward claimed: " + std::to_string(added) + " supplies");
  return added;
}

}  // namespace gf
