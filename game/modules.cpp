// The list of module hooks. A module adds its install call here.
#include "engine/object.h"
#include "game/modules.h"

#include "aquarium/egg_content.h"
#include "aquarium/fish_tables.h"
#include "core/content.h"
#include "core/game.h"
#include "progression/item_tutorials_content.h"
#include "progression/quest_content.h"
#include "progression/wheel_content.h"
#include "services/services_process.h"
#include "shooter/level_library.h"
#include "shop/revival_prices.h"
#include "shop/shop_content.h"
#include "ui/msgs_panel_texts.h"
#include "ui/sound_switches.h"

namespace gf {

void installModules(Game& game) {
  installFish(game);
  bub::installBubbleLevels(game);
  installShop(game);
  installMessageTexts(game);
  installItemHints(game);
  installEggs(game);
  installRevival(game);
  installServices(game);
  installQuests(game);
  installWheel(game);
  // The player's music and sound switches, before the first frame is drawn or heard.
  loadSoundSwitches(game.world());
  // The wheel's supply prize must be one the shop sells.
  const int supply = eng::context<WheelContent>(game.world()).values[1];
  if (supply > eng::context<ShopContent>(game.world()).supplies.itemCount())
    throw ContentError(std::string(kWheelFile) + ": values[1]: expected a supply number the shop has (1 to " +
                       std::to_string(eng::context<ShopContent>(game.world()).supplies.itemCount()) + "), found " +
                       std::to_string(supply));
}

}  // namespace gf
