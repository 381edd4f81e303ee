// The supplies inventory of the aquarium scene: the open/close button, the side panel
// with its tile list, and the tile templates with the care operation each one runs.
#include <string>
#include <vector>

#include "aquarium/feed_anim.h"
#include "aquarium/static_funcs.h"
#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/my_items_btm.h"
#include "shop/my_items_insite.h"
#include "shop/my_items_obj.h"
#include "shop/obj_use_destory.h"
#include "shop/running_supplies.h"
#include "shop/shop_content.h"
#include "shop/shop_scene_part.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// The open panel (local x -30, myItemsBtm's outPos) stands 20 units inside the screen's
// right edge; closed (585) it is wholly off the screen.
constexpr eng::Vec3 kInventoryAt{330, -60, 0};
constexpr eng::Vec2 kPanelSize{440, 1320};
constexpr float kPanelHeader = 130;  // the title and the close button above the tiles
// The running supplies' badges stack down the left side, under the More button.
constexpr eng::Vec3 kRunningAt{-415, 270, 0};
constexpr eng::Vec2 kBadgeSize{230, 64};  // room for a clock of "47:59:59"
constexpr eng::Vec2 kTileSize{155, 155};
const std::vector<std::string> kFoodSprites = {"Food/0", "Food/1", "Food/2", "Food/3"};
constexpr const char* kEggPlacer = "StaticFuncs";

// What each supply does: the operations and where they run, whether it drops food.
struct TileUse {
  const char* suffix = "";         // part of the tile's name ("Snell", "Magic")
  std::vector<std::string> ops;
  bool onEggPlacer = false;        // the egg operations live on StaticFuncs
  bool drops = false;
  bool looksAtFish = false;        // supply 5: the condition looks at the fish
};

TileUse useOf(int n) {
  switch (n) {
    case 1: return {"", {"FeedFishes"}, false, true};
    case 2: return {"", {"FeederAuto"}};
    case 3: return {"Snell", {"ActiveSnail"}};
    case 4: return {"", {"Hatch"}, true};
    case 5: return {"", {"InstaGrow"}, false, true, true};
    case 6: return {"", {"HatchRare"}, true};
    case 7: return {"", {"InstaValue"}, false, true};
    case 8: return {"Magic", {"MagicExist"}};
    case 9: return {"", {"RecoverFromDisease"}, false, true};
    case 10: return {"", {"DelayHatch"}, true};
    case 11: return {"", {"DeFungus"}, false, true};
    default: return {"", {"FeedFishes", "RecoverFromDisease", "DeFungus"}, false, true};
  }
}

eng::GameObject* tileTemplate(eng::World& w, const std::string& name, eng::GameObject* parent, int picture,
                              bool counted) {
  eng::GameObject* tile = &ui::button(w, parent, {.name = name, .size = kTileSize, .sprite = "UI/tile"})->gameObject();
  ui::image(w, tile,
            {.name = "Icon", .pos = {0, 8, 0}, .size = {108, 108}, .sprite = "supplies/" + std::to_string(picture)});
  auto* use = tile->add<ObjUseDestory>();
  use->val = picture;
  if (counted) {
    use->amntVal =
        ui::text(w, tile,
                 {.name = "Count", .pos = {46, -52, 0}, .size = {70, 48}, .text = "0", .fontSize = 36, .bold = true})
            ->gameObject()
            .ref();
  }
  tile->get<eng::Button>()->addHandler(tile->ref(), counted ? "CheckToDestory" : "Feeder");
  return tile;
}

// The badges of the timed supplies: picture and time left, hidden until one runs.
void buildRunningBadges(eng::World& w, eng::GameObject* hud) {
  eng::GameObject* holder = ui::object(w, hud, {.name = "RunningSupplies", .pos = kRunningAt});
  auto* badges = holder->add<RunningSupplies>();
  int index = 0;
  for (const RunningSupply& s : runningSupplies()) {
    // A tap on a badge says which supply it is and how long it runs on.
    eng::GameObject* badge = &ui::button(w, holder,
                                         {.name = s.name,
                                          .size = kBadgeSize,
                                          .sprite = "UI/counter_well",
                                          .target = holder->ref(),
                                          .op = "Explain",
                                          .arg = index++})
                                  ->gameObject();
    ui::image(w, badge,
              {.name = "Icon", .pos = {-83, 0, 0}, .size = {56, 56}, .sprite = "supplies/" + std::to_string(s.supply)});
    ui::text(w, badge,
             {.name = "Text",
              .pos = {29, 0, 0},
              .size = {156, 50},
              .fontSize = 30,
              .align = eng::TextAlign::Left,
              .bold = true,
              .wrap = false});
    badge->setActive(false);
    badges->badges.push_back(badge->ref());
  }
}

}  // namespace

void buildInventoryPart(eng::World& world, FishScene& scene, ShopSceneRefs& refs) {
  eng::GameObject* hud = scene.hud.get();
  if (!hud) return;
  const ShopContent& content = shopContent(world);

  buildRunningBadges(world, hud);
  eng::GameObject* root = eng::create(world, kMyItemsName, hud);
  root->transform().localPosition() = kInventoryAt;
  refs.inventory = root->ref();
  root->add<MyItemsInsite>();

  eng::GameObject* openBtn =
      &ui::button(world, root,
                  {.name = "ItemsButton", .pos = {100, -770, 0}, .size = {150, 150}, .sprite = "Icons/inventory"})
           ->gameObject();
  captionUnder(world, *openBtn, "My Items");  // the name the hints call it by
  refs.inventoryButton = openBtn->ref();
  eng::GameObject* panel =
      &ui::image(world, root,
                 {.name = "SidePanel", .pos = {585, 0, 0}, .size = kPanelSize, .sprite = "UI/panel", .takesTaps = true})
           ->gameObject();
  refs.sidePanel = panel->ref();
  const float headerY = kPanelSize.y / 2 - kPanelHeader / 2 - 10;
  ui::text(world, panel,
           {.name = "Title",
            .pos = {-30, headerY, 0},
            .size = {300, 70},
            .text = "My Items",
            .fontSize = 50,
            .bold = true,
            .wrap = false});
  ui::button(world, panel,
             {.name = "Close",
              .pos = {kPanelSize.x / 2 - 60, headerY, 0},
              .size = {90, 90},
              .sprite = "Icons/close",
              .target = openBtn->ref(),
              .op = "CloseSideButtonPanel"});
  eng::GameObject* list = eng::create(world, "Items", panel);
  list->transform().localPosition() = {0, -kPanelHeader / 2, 0};
  list->transform().size = {kPanelSize.x, kPanelSize.y - kPanelHeader - 40};
  refs.tileList = list->ref();
  auto* toggle = openBtn->add<myItemsBtm>();
  toggle->obj = panel->ref();
  openBtn->get<eng::Button>()->addHandler(openBtn->ref(), "BtnClicked");

  eng::GameObject* templates = eng::create(world, "Templates", root);
  templates->setActive(false);
  eng::GameObject* drop = makeFoodDrop(world, templates, kFoodSprites, 0);

  auto* items = root->add<MyItemsObj>();
  items->objPar = list->ref();
  eng::GameObject* food = tileTemplate(world, "Food", templates, 1, false);
  auto* feed = food->get<ObjUseDestory>();
  feed->objInst = drop->ref();
  feed->objInstPa = scene.background;
  feed->careTarget = scene.supplies;
  feed->careOps = {"FeedFishes"};
  items->suppliesObj.push_back(food->ref());

  // The egg placer, when its part was built before this one (else looked up at the tap).
  eng::GameObject* eggPlacer = nullptr;
  eng::forEachObject(world, [&](eng::GameObject& o) {
    if (!eggPlacer && o.get<StaticFuncsComponent>()) eggPlacer = &o;
  });
  const int count = content.supplies.itemCount();
  for (int n = 1; n <= count; ++n) {
    const TileUse u = useOf(n);
    eng::GameObject* tile = tileTemplate(world, "Supply" + std::to_string(n) + u.suffix, templates, n, true);
    auto* use = tile->get<ObjUseDestory>();
    use->careOps = u.ops;
    if (u.onEggPlacer) {
      use->careComponent = kEggPlacer;
      if (eggPlacer) {
        use->careTarget = eggPlacer->ref();
        if (n == kEggSupply) use->fishParent = eggPlacer->get<StaticFuncsComponent>()->eggparents;
      }
    } else {
      use->careTarget = scene.supplies;
    }
    use->isplace = !u.drops;
    if (u.drops) {
      use->objInst = drop->ref();
      use->objInstPa = scene.background;
      use->foodval = n % static_cast<int>(kFoodSprites.size());
    }
    if (u.looksAtFish) use->fishParent = scene.fishContainer;
    items->suppliesObj.push_back(tile->ref());
    items->suppliesAmount.push_back(use->amntVal);
  }
  panel->setActive(false);
}

}  // namespace gf
