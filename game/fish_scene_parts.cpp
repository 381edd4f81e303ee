// The parts of the aquarium scene, built in this order after the tank and the fish
// container exist. Each module adds the call of its own part builder here.
#include "core/fish_scene.h"

#include "aquarium/static_funcs.h"
#include "aquarium/static_functions_tembry.h"
#include "aquarium/welcome_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/modules.h"
#include "progression/fortune_wheel.h"
#include "progression/fortune_wheel_scene.h"
#include "progression/item_tutorials.h"
#include "services/main_page.h"
#include "progression/quest_panel.h"
#include "services/services_part.h"
#include "shooter/level_entry_part.h"
#include "shop/decoration_part.h"
#include "shop/my_items_obj.h"
#include "shop/shop_scene_part.h"
#include "shop/status_panel_part.h"
#include "shop/top_bar_part.h"
#include "ui/msgs_panel.h"
#include "ui/music_part.h"
#include "ui/sound_switch_part.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

// The wheel sits below the aquarium and the shop: its buttons go through `StaticFuncs`,
// the supply routine pulses its button when the free spin is due, and its supply prize
// goes to the inventory.
void wireWheel(eng::World& world, const WheelPart& wheel) {
  eng::GameObject* funcs = eng::find(world, kStaticFuncsPath);
  if (auto* f = funcs ? funcs->get<StaticFuncsComponent>() : nullptr) {
    f->Spinner = wheel.panel;
    if (eng::GameObject* b = wheel.openButton.get()) b->get<eng::Button>()->addHandler(funcs->ref(), "SpinnerFree");
    if (eng::GameObject* b = wheel.closeButton.get()) b->get<eng::Button>()->addHandler(funcs->ref(), "SpinnerFreeClosed");
  }
  if (eng::GameObject* care = eng::findByName(world, "SuppliesBackup"))
    if (auto* tembry = care->get<StaticFunctionsTembry>()) tembry->sppinerBtn = wheel.openButton;
  eng::GameObject* inventory = eng::findByName(world, kMyItemsName);
  const eng::ObjRef myItems = inventory ? inventory->ref() : eng::ObjRef{};
  if (eng::GameObject* w = wheel.wheel.get()) w->get<FortuneWheelManager>()->myItems = myItems;
  if (eng::GameObject* p = wheel.pendingPrize.get()) p->get<WheelPendingPrize>()->myItems = myItems;
}

// The back key closes the supplies' side panel too: it stands in the HUD, under every
// panel of Canvas/Panels, so it is closed after them.
void wireBackKey(eng::World& world, const FishScene& scene) {
  eng::GameObject* panels = scene.panels.get();
  eng::GameObject* page = panels ? panels->find("MainPage") : nullptr;
  auto* mainPage = page ? page->get<MainPageFunctions>() : nullptr;
  if (!mainPage) return;
  if (eng::ObjRef side = shopSceneRefs(world).sidePanel) mainPage->underPanels.push_back(side);
}

}  // namespace

void buildFishSceneParts(eng::World& world, FishScene& scene) {
  buildMusicPart(world, scene);
  buildHudPart(world, scene);
  buildCarePart(world, scene);
  buildMessagePanelsPart(world, scene);
  buildItemHintsPart(world, scene);
  buildStatusPanelPart(world, scene);
  buildQuestPart(world, scene);
  buildDecorationPart(world, scene);
  buildShopPart(world, scene);
  buildTopBarPart(world, scene);
  buildSoundSwitchesPart(world, scene);
  buildPlayPart(world, scene);
  buildWelcomePart(world, scene);
  wireWheel(world, buildWheelPart(world, scene));
  buildServicesPart(world, scene);
  wireBackKey(world, scene);
}

}  // namespace gf
