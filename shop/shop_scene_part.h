// The shop's part of the aquarium scene: the shop panel with its catalogues, tabs, lock
// covers and new-item indicators, the shop button, the unlock scan, and the supplies
// inventory with its side panel. Object paths (the runner taps them):
//
//   Canvas/HUD/ShopButton                    opens the shop (StaticFuncs.OpenShop); children Blink,
//                                            Caption ("Shop")
//   Canvas/HUD/ShopUnlock                    FishUnlock (scans when the scene wakes)
//   Canvas/Panels/Shop                       the shop panel (hidden until opened)
//     Close                                  StaticFuncs.ClosedShop
//     Tabs/FishTab|DecoTab|SupplyTab|TankTab switch Pages/<page>; each has a New indicator
//     Pages/Fish/SubTabs/Common|Rare         Rare carries RareLock (rareLock) below level 15
//     Pages/Fish/Common/Item1..Item24        PreviewImageData(n); Lock/Cover over locked ones
//     Pages/Fish/Rare/Item25..Item36, Rare/PageLock/Cover
//     Pages/Fish/Catalogue                   buyObjectShop "Fish": Preview/.., Title,
//                                            Description, Price, Currency, Buy (BuyFish)
//     Pages/Decorations/SubTabs/Decorations|Plants, Decorations/Item1..24, Plants/Item25..36,
//     Pages/Decorations/Catalogue            buyObjectShop "DecShop", Buy (BuyDecoration)
//     Pages/Supplies/Items/Item1..Item12, Pages/Supplies/Catalogue (buyObjectShop
//                                            "supplies", Buy (BuySupply), Locked in Buy's place)
//     Pages/Tanks                            the tank shop (shop/tank_shop_part.h)
//   Canvas/HUD/myItems                       MyItemsObj, MyItemsInsite
//     ItemsButton                            myItemsBtm: opens / closes SidePanel; Caption "My Items"
//     SidePanel/Title, SidePanel/Close       "My Items"; Close (also the back key) slides it shut
//     SidePanel/Items/<tile>                 Food, Supply1, Supply2, Supply3Snell, Supply4, ...
//                                            Supply8Magic, ... Supply12 (tap: use one)
//   Canvas/HUD/RunningSupplies/AutoFeeder|Snail|InstaValue|Magic
//                                            shown while that supply runs: Icon, Text (time left)
//     Templates                              hidden tile templates and the food drop
#pragma once
#include <string>
#include <vector>

#include "engine/handle.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {

struct FishScene;

// Handles to the main objects of the shop part of the running scene.
struct ShopSceneRefs {
  eng::ObjRef shopPanel, shopButton, blinkingShop, unlock;
  eng::ObjRef fishCatalogue, decorationCatalogue, supplyCatalogue;
  eng::ObjRef inventory, inventoryButton, sidePanel, tileList;
  eng::ObjRef tankPage;
  std::vector<eng::ObjRef> tabs;  // Fish, Decor, Supplies, Tanks
};
[[nodiscard]] ShopSceneRefs& shopSceneRefs(eng::World& world);

// Builds the shop, the unlock scan and the inventory into the aquarium scene.
void buildShopPart(eng::World& world, FishScene& scene);
// The inventory alone (called by buildShopPart).
void buildInventoryPart(eng::World& world, FishScene& scene, ShopSceneRefs& refs);
// A caption on a dark well under a button that stands over the tank ("Shop", "My Items").
void captionUnder(eng::World& world, eng::GameObject& button, const std::string& words);

}  // namespace gf
