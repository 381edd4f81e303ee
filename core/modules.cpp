// The list of module hooks. A module adds its install call here.
#include "core/modules.h"

#include "aquarium/fish_tables.h"
#include "core/game.h"
#include "progression/item_tutorials_content.h"
#include "shop/msgs_panel_texts.h"
#include "shop/shop_content.h"

namespace gf {

void installModules(Game& game) {
  installFish(game);
  installShop(game);
  installMessageTexts(game);
  installItemHints(game);
}

}  // namespace gf
