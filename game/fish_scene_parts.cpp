// The parts of the aquarium scene, built in this order after the tank and the fish
// container exist. Each module adds the call of its own part builder here.
#include "core/fish_scene.h"

#include "aquarium/static_functions_tembry.h"
#include "aquarium/welcome_scene.h"
#include "engine/world.h"
#include "game/modules.h"
#include "progression/item_tutorials.h"
#include "services/services_part.h"
#include "progression/quest_panel.h"
#include "shooter/level_entry_part.h"
#include "shop/shop_scene_part.h"
#include "shop/status_panel_part.h"
#include "ui/msgs_panel.h"
#include "ui/music_part.h"
#include "ui/text_counter.h"

namespace gf {

void buildFishSceneParts(eng::World& world, FishScene& scene) {
  buildMusicPart(world, scene);
  buildHudPart(world, scene);
  buildCarePart(world, scene);
  buildMessagePanelsPart(world, scene);
  buildItemHintsPart(world, scene);
  buildStatusPanelPart(world, scene);
  buildQuestPart(world, scene);
  buildShopPart(world, scene);
  buildPlayPart(world, scene);
  buildWelcomePart(world, scene);
  buildServicesPart(world, scene);
}

}  // namespace gf
