// The sale price rule.
#include "aquarium/fish_sale_price.h"

#include <cmath>

#include "core/supply_state.h"
#include "engine/object.h"

namespace gf {

// Adds the bonus share cut down to whole coins: a price of 12 gives 4.8, so the fish sells for 12
// + 4 = 16. fishSalePriceNow takes the bonus flag from the current supply state.
int fishSalePrice(int sellPrice, bool bonus) {
  if (!bonus) return sellPrice;
  return sellPrice + static_cast<int>(std::trunc(static_cast<float>(sellPrice) * kSaleBonusShare));
}

bool saleBonusActive(eng::World& world) {
  const auto& s = eng::context<SupplyState>(world);
  return s.InstaValueExist || s.isMagicExist;
}

int fishSalePriceNow(eng::World& world, int sellPrice) { return fishSalePrice(sellPrice, saleBonusActive(world)); }

}  // namespace gf
