// The status panel's care buttons: a held supply, or the shop page that sells it.
#include "shop/supply_care.h"

#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "shop/buy_object_shop.h"
#include "shop/my_items_obj.h"
#include "shop/obj_use_destory.h"
#include "shop/shop_scene_part.h"
#include "shop/upper_panel_opener.h"

namespace gf {

// Cares for the fish with a held supply, and failing that brings the player to where it is sold.
// careWithSupply tries useHeldSupply first and goes on to openSupplyShop when that returns false.
// The tile's own CheckToDestory does the spending, so a count above zero is not enough: a supply
// without a usable tile also ends in the shop.
bool useHeldSupply(eng::World& world, int n) {
  if (supplyCount(world, n) <= 0) return false;
  MyItemsObj* list = myItemsList(world);
  eng::GameObject* tile = list ? list->tileOf(n) : nullptr;
  auto* use = tile ? tile->get<ObjUseDestory>() : nullptr;
  if (!use) {
    eng::logWarn("care", "supply " + std::to_string(n) + " is held but has no tile; the shop opens instead");
    return false;
  }
  use->CheckToDestory();
  return true;
}

void openSupplyShop(eng::World& world, int n) {
  const ShopSceneRefs& refs = shopSceneRefs(world);
  eng::GameObject* shop = refs.shopPanel.get();
  eng::GameObject* pages = shop ? shop->find("Pages") : nullptr;
  eng::GameObject* page = pages ? pages->find("Supplies") : nullptr;
  // Checked before the opener is created, so a missing shop, Pages or Supplies object leaves the
  // scene as it was.
  if (!page) {
    eng::logError("care", "no supplies page in the shop; nothing opens");
    return;
  }
  // A short-lived opener: the shop opens the usual way, on the supplies tab.
  eng::GameObject* holder = eng::create(world, "SupplyShopOpener", shop);
  auto* opener = holder->add<UpperPanelOpener>();
  opener->panelActive = refs.shopPanel;
  opener->opener = refs.shopButton;
  opener->data = page->ref();
  opener->dataParent = pages->ref();
  opener->btns = refs.tabs;
  opener->Shop();
  eng::destroy(world, holder);
  // Comes after Shop, since a tab page with a tapFunction previews its own val when it is shown
  // and could replace n.
  if (eng::GameObject* catalogue = refs.supplyCatalogue.get())
    if (auto* c = catalogue->get<buyObjectShop>()) c->PreviewImageData(n);
}

void careWithSupply(eng::World& world, int n) {
  if (!useHeldSupply(world, n)) openSupplyShop(world, n);
}

}  // namespace gf
