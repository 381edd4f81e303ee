// The parts of the aquarium scene, built in this order after the tank and the fish
// container exist. Each module adds the call of its own part builder here.
#include "aquarium/fish_scene.h"
#include "aquarium/static_functions_tembry.h"
#include "core/text_counter.h"
#include "engine/world.h"
#include "progression/item_tutorials.h"
#include "shop/msgs_panel.h"
#include "shop/shop_scene_part.h"
#include "shop/status_panel_part.h"
#include "shooter/play_part.h"
#include "ui/music_part.h"

namespace gf {

void buildFishSceneParts(eng::World& world, FishScene& scene) {
  buildMusicPart(world, scene);
  buildHudPart(world, scene);
  buildCarePart(world, scene);
  buildMessagePanelsPart(world, scene);
  buildItemHintsPart(world, scene);
  buildStatusPanelPart(world, scene);
  buildShopPart(world, scene);
  buildPlayPart(world, scene);
}

}  // namespace gf
