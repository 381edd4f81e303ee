// The list of module hooks. A module adds its install call here.
#include "core/modules.h"

#include "aquarium/egg_content.h"
#include "aquarium/fish_tables.h"
#include "bubbles/level_library.h"
#include "core/game.h"
#include "progression/item_tutorials_content.h"
#include "shop/msgs_panel_texts.h"
#include "shop/revival_prices.h"
#include "shop/shop_content.h"

namespace gf {

void installModules(Game& game) {
  installFish(game);
  bub::installBubbleLevels(game);
  installShop(game);
  installMessageTexts(game);
  installItemHints(game);
  installEggs(game);
  installRevival(game);
}

}  // namespace gf
