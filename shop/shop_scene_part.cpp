// The shop panel of the aquarium scene: tabs, catalogues with their previews, item grids
// with level lock covers, the new-item indicators and the unlock scan.
#include "shop/shop_scene_part.h"

#include <string>
#include <vector>

#include "aquarium/static_funcs.h"
#include "core/fish_scene.h"
#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/btns_function_caller.h"
#include "shop/buy_object_shop.h"
#include "shop/deaactive_lower.h"
#include "shop/fish_unlock.h"
#include "shop/highliter.h"
#include "shop/locker_levler.h"
#include "shop/shop_content.h"
#include "shop/tank_shop_part.h"
#include "shop/tap_function.h"
#include "ui/panel_layers.h"
#include "ui/sprite_on_off.h"
#include "ui/toast.h"
#include "ui/widgets.h"

namespace gf {
namespace {

constexpr eng::Vec3 kShopAt{0, -60, 0};
constexpr eng::Vec2 kShopSize{1040, 1560};
constexpr float kFrameExtraBelow = 110;  // the frame's bottom at y -950, 10 above the screen's foot
constexpr float kTabsY = 690;
constexpr float kSubTabsY = 180;
constexpr eng::Vec2 kTabSize{240, 100};
constexpr eng::Vec2 kSubTabSize{360, 90};
constexpr eng::Vec2 kItemSize{150, 150};
constexpr float kItemStep = 160;
constexpr int kGridColumns = 6;
constexpr float kGridTop = 40;
constexpr float kPreviewScale = 0.8f;  // fits a plant at 1.5 times its size into the preview area
constexpr const char* kTabSprite = "UI/tab";
constexpr const char* kTabSelectedSprite = "UI/tab_selected";
constexpr const char* kStaticFuncsType = "StaticFuncs";
const eng::Color kShade{0.05f, 0.08f, 0.15f, 0.3f};

eng::GameObject* indicator(eng::World& w, eng::GameObject* parent, eng::Vec2 parentSize) {
  return &ui::image(w, parent,
                    {.name = "New",
                     .pos = {parentSize.x / 2 - 24, parentSize.y / 2 - 20, 0},
                     .size = {56, 56},
                     .sprite = "Icons/new",
                     .shown = false})
              ->gameObject();
}

// A top tab or a sub tab: base image, the selected mark (sub tabs), label, New indicator.
eng::GameObject* tab(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& label,
                     eng::Vec3 at, eng::Vec2 size, bool withMark) {
  eng::GameObject* t =
      &ui::button(w, parent, {.name = name, .pos = at, .size = size, .sprite = kTabSprite})->gameObject();
  if (withMark) {
    ui::image(w, t, {.name = "Selected", .size = size, .sprite = kTabSelectedSprite, .shown = false});
  }
  ui::text(w, t, {.name = "Label", .size = size, .text = label, .fontSize = 40, .bold = true});
  indicator(w, t, size);
  return t;
}

// Shows page `index` among `pages` (a sub tab press) and hides its tab's New badge.
void wireTabs(eng::World& w, const std::vector<eng::GameObject*>& tabs, const std::vector<eng::GameObject*>& pages) {
  std::vector<eng::ObjRef> tabRefs, pageRefs;
  for (auto* t : tabs) tabRefs.push_back(t->ref());
  for (auto* p : pages) pageRefs.push_back(p->ref());
  eng::World* world = &w;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabs[i]->get<eng::Button>()->addHandler([world, tabRefs, pageRefs, i] {
      playSound(*world, "BtnTab");
      for (std::size_t k = 0; k < pageRefs.size(); ++k)
        if (k != i) ui::show(pageRefs[k].get(), false);
      ui::show(pageRefs[i].get(), true);
      if (eng::GameObject* t = tabRefs[i].get()) ui::show(t->find("New"), false);
    });
  }
}

struct Catalogue {
  eng::GameObject* root = nullptr;
  buyObjectShop* shop = nullptr;
};

// The preview area and buy button of a catalogue.
Catalogue buildCatalogue(eng::World& w, eng::GameObject* page, const char* path, const ShopCatalogue& table,
                         const char* buyOp) {
  Catalogue c;
  c.root = eng::create(w, "Catalogue", page);
  c.shop = c.root->add<buyObjectShop>();
  buyObjectShop& s = *c.shop;
  s.path = path;
  s.Titles = table.Titles;
  s.textPreview = table.textPreview;
  s.prices = table.prices;
  s.tapSound = "itemClick";

  eng::GameObject* holder = eng::create(w, "Preview", c.root);
  holder->transform().localPosition() = {-320, 410, 0};
  holder->transform().localScale = {kPreviewScale, kPreviewScale, 1};
  // The fish preview keeps this size (the fish pictures share it); the others take their
  // picture's natural size.
  s.previewImg = ui::image(w, holder, {.name = "Image", .size = {220, 140}})->gameObject().ref();
  s.title =
      ui::text(w, c.root, {.name = "Title", .pos = {140, 520, 0}, .size = {600, 70}, .fontSize = 50, .bold = true})
          ->gameObject()
          .ref();
  s.previewText = ui::text(w, c.root,
                           {.name = "Description",
                            .pos = {140, 410, 0},
                            .size = {600, 150},
                            .fontSize = 28,
                            .align = eng::TextAlign::Left})
                      ->gameObject()
                      .ref();
  s.HolderImage =
      ui::image(w, c.root, {.name = "Currency", .pos = {40, 300, 0}, .size = {70, 70}, .sprite = s.coinsImage})
          ->gameObject()
          .ref();
  s.priceText = ui::text(w, c.root, {.name = "Price", .pos = {150, 300, 0}, .size = {160, 70}, .fontSize = 46})
                    ->gameObject()
                    .ref();
  eng::GameObject* buy =
      &ui::button(w, c.root,
                  {.name = kBuyButtonName, .pos = {380, 300, 0}, .size = {220, 100}, .sprite = "UI/button_green"})
           ->gameObject();
  ui::text(w, buy, {.name = "Label", .size = {220, 100}, .text = "BUY", .fontSize = 44, .bold = true});
  buy->get<eng::Button>()->addHandler(c.root->ref(), buyOp);
  return c;
}

// A tap on a lock says what opens it, rather than doing nothing.
void sayUnlockLevel(eng::World& w, eng::GameObject& cover, int level) {
  eng::World* world = &w;
  const std::string words = "Reach level " + std::to_string(level) + " to unlock this";
  cover.get<eng::Button>()->addHandler([world, words] {
    playSound(*world, "unAbleToSell");
    showToast(*world, words);
  });
}

// A level lock cover over an item: the shade (made see-through when unlocked) and the
// cover that takes the taps and names the level while locked.
void lockCover(eng::World& w, eng::GameObject* parent, int unlockLevel, eng::Vec2 size, bool shade) {
  eng::GameObject* lock = eng::create(w, "Lock", parent);
  if (shade) ui::image(w, lock, {.name = "Shade", .size = size, .color = kShade});
  eng::GameObject* cover = &ui::tapBlocker(w, lock, {.name = "Cover", .size = size})->gameObject();
  ui::text(w, cover,
           {.name = "Label",
            .pos = {0, -size.y / 2 + 30, 0},
            .size = {size.x, 44},
            .text = "Level " + std::to_string(unlockLevel),
            .fontSize = 30});
  ui::image(w, cover, {.name = "Icon", .pos = {0, 14, 0}, .size = {64, 64}, .sprite = "Icons/lock"});
  sayUnlockLevel(w, *cover, unlockLevel);
  auto* locker = lock->add<LockerLevler>();
  locker->unLockAt = unlockLevel;
  locker->bg = true;
  locker->Caller = !shade;
  locker->buyBtn = cover->ref();
}

// A grid page of items first..last of a catalogue; `unlock` gives each item's level (an
// empty table: no locks). The page previews `first` when shown.
eng::GameObject* gridPage(eng::World& w, const std::string& name, eng::GameObject* parent, const Catalogue& c,
                          int first, int last, const std::vector<int>& unlock, float top) {
  eng::GameObject* page = eng::create(w, name, parent);
  auto* tf = page->add<tapFunction>();
  tf->obj1 = c.root->ref();
  tf->val = first;
  eng::GameObject* highlight = &ui::image(w, page,
                                          {.name = "Highlight",
                                           .size = {kItemSize.x + 10, kItemSize.y + 10},
                                           .sprite = "UI/highlight",
                                           .shown = false})
                                    ->gameObject();
  tf->higlighter = highlight->ref();
  // The frame moves onto the pressed item; a tip points it at item first + val.
  auto* frame = page->add<highliter>();
  frame->Hglt = highlight->ref();
  const std::string& path = c.shop->path;
  for (int n = first; n <= last; ++n) {
    const int i = n - first;
    const eng::Vec3 at{-400 + kItemStep * static_cast<float>(i % kGridColumns),
                       top - kItemStep * static_cast<float>(i / kGridColumns), 0};
    eng::GameObject* item =
        &ui::button(w, page, {.name = "Item" + std::to_string(n), .pos = at, .size = kItemSize, .sprite = "UI/tile"})
             ->gameObject();
    const std::string sprite = path + "/" + std::to_string(n);
    eng::Vec2 icon{120, 120};
    if (path == kFishCatalogue) icon = {130, 83};
    if (path == kDecorationCatalogue && n >= kFirstPlantItem) icon = {75, 120};
    ui::image(w, item, {.name = "Icon", .size = icon, .sprite = sprite});
    auto* b = item->get<eng::Button>();
    b->addHandler(c.root->ref(), "PreviewImageData", n);
    b->addHandler(c.root->ref(), "TapDataSound");
    b->addHandler(page->ref(), "Clicked");
    frame->highPos.push_back(item->ref());
    const auto k = static_cast<std::size_t>(i);
    if (k < unlock.size() && unlock[k] > 1) lockCover(w, item, unlock[k], kItemSize, true);
  }
  return page;
}

// The sub tabs of a page with two grids; each grid's page marks its own tab.
void subTabs(eng::World& w, eng::GameObject* page, const char* leftName, const char* rightName,
             eng::GameObject* leftGrid, eng::GameObject* rightGrid, eng::GameObject** leftTab,
             eng::GameObject** rightTab) {
  eng::GameObject* bar = eng::create(w, "SubTabs", page);
  *leftTab = tab(w, leftName, bar, leftName, {-200, kSubTabsY, 0}, kSubTabSize, true);
  *rightTab = tab(w, rightName, bar, rightName, {200, kSubTabsY, 0}, kSubTabSize, true);
  auto* l = leftGrid->get<tapFunction>();
  l->tap1 = (*leftTab)->find("Selected")->ref();
  l->tap2 = (*rightTab)->find("Selected")->ref();
  auto* r = rightGrid->get<tapFunction>();
  r->tap1 = (*rightTab)->find("Selected")->ref();
  r->tap2 = (*leftTab)->find("Selected")->ref();
  wireTabs(w, {*leftTab, *rightTab}, {leftGrid, rightGrid});
  rightGrid->setActive(false);
}

void buildFishPage(eng::World& w, eng::GameObject* page, const ShopContent& content, const FishScene& scene,
                   ShopSceneRefs& refs, FishUnlock& unlock) {
  Catalogue c = buildCatalogue(w, page, kFishCatalogue, content.fish, "BuyFish");
  c.shop->SendMsg = scene.fishContainer;
  c.shop->fishContainer = scene.fishContainer;
  c.shop->fishesInAq = content.fishesInAq;
  refs.fishCatalogue = c.root->ref();
  const int last = content.fish.itemCount();
  eng::GameObject* common =
      gridPage(w, "Common", page, c, 1, kCommonFishItems, content.unlock.levelsFish, kGridTop);
  eng::GameObject* rare = gridPage(w, "Rare", page, c, kFirstRareFishItem, last, content.unlock.levelsRare, kGridTop);

  // The rare page stays covered below level 15, and so does its tab.
  eng::GameObject* pageLock = eng::create(w, "PageLock", rare);
  eng::GameObject* cover =
      &ui::tapBlocker(w, pageLock, {.name = "Cover", .pos = {0, -200, 0}, .size = {1000, 520}})->gameObject();
  ui::text(w, cover,
           {.name = "Label",
            .pos = {0, -80, 0},
            .size = {600, 70},
            .text = "Level " + std::to_string(kRareLockLevel),
            .fontSize = 48});
  ui::image(w, cover, {.name = "Icon", .pos = {0, 40, 0}, .size = {120, 120}, .sprite = "Icons/lock"});
  sayUnlockLevel(w, *cover, kRareLockLevel);
  auto* pageLocker = pageLock->add<LockerLevler>();
  pageLocker->unLockAt = kRareLockLevel;
  pageLocker->bg = true;
  pageLocker->Caller = true;
  pageLocker->buyBtn = cover->ref();
  rare->get<tapFunction>()->islock = pageLock->ref();

  eng::GameObject *commonTab = nullptr, *rareTab = nullptr;
  subTabs(w, page, "Common", "Rare", common, rare, &commonTab, &rareTab);
  eng::GameObject* rareCover =
      &ui::image(w, rareTab, {.name = "RareLock", .size = kSubTabSize, .sprite = kTabSprite, .takesTaps = true})
           ->gameObject();
  // Locked, the tab still names its page, with the level that opens it.
  ui::image(w, rareCover, {.name = "Icon", .pos = {-135, 0, 0}, .size = {56, 56}, .sprite = "Icons/lock"});
  ui::text(w, rareCover,
           {.name = "Label",
            .pos = {25, 0, 0},
            .size = {270, 60},
            .text = "Rare: level " + std::to_string(kRareLockLevel),
            .fontSize = 32,
            .bold = true,
            .wrap = false});
  rareCover->add<rareLock>();
  unlock.cFishIndactor = commonTab->find("New")->ref();
  unlock.rFishIndactor = rareTab->find("New")->ref();
}

void buildDecorationPage(eng::World& w, eng::GameObject* page, const ShopContent& content, const FishScene& scene,
                         ShopSceneRefs& refs, FishUnlock& unlock) {
  Catalogue c = buildCatalogue(w, page, kDecorationCatalogue, content.decorations, "BuyDecoration");
  c.shop->SendMsg = scene.decorations;
  c.shop->fishContainer = scene.fishContainer;
  refs.decorationCatalogue = c.root->ref();
  eng::GameObject* decorations =
      gridPage(w, "Decorations", page, c, 1, kDecorationItems, content.unlock.levelDecoration, kGridTop);
  eng::GameObject* plants = gridPage(w, "Plants", page, c, kFirstPlantItem, content.decorations.itemCount(),
                                     content.unlock.levelPlant, kGridTop);
  eng::GameObject *decoTab = nullptr, *plantTab = nullptr;
  subTabs(w, page, "Decorations", "Plants", decorations, plants, &decoTab, &plantTab);
  unlock.decIndactor = decoTab->find("New")->ref();
  unlock.plantIndactor = plantTab->find("New")->ref();
}

void buildSupplyPage(eng::World& w, eng::GameObject* page, const ShopContent& content, const FishScene& scene,
                     ShopSceneRefs& refs) {
  Catalogue c = buildCatalogue(w, page, kSupplyCatalogue, content.supplies, "BuySupply");
  c.shop->fishContainer = scene.fishContainer;
  refs.supplyCatalogue = c.root->ref();
  // The rare egg's lock in the buy button's place below level 15: a grey button that says
  // the level (the BUY under it is hidden while it shows).
  eng::GameObject* locked =
      &ui::tapBlocker(w, c.root, {.name = "Locked", .pos = {380, 300, 0}, .size = {220, 100}})->gameObject();
  ui::image(w, locked, {.name = "Face", .size = {220, 100}, .sprite = "UI/button_grey"});
  ui::image(w, locked, {.name = "Icon", .pos = {-70, 2, 0}, .size = {52, 52}, .sprite = "Icons/lock"});
  ui::text(w, locked,
           {.name = "Label",
            .pos = {35, 2, 0},
            .size = {150, 50},
            .text = "Level " + std::to_string(kRareLockLevel),
            .fontSize = 28,
            .bold = true,
            .wrap = false});
  sayUnlockLevel(w, *locked, kRareLockLevel);
  locked->setActive(false);
  c.shop->locked = locked->ref();
  gridPage(w, "Items", page, c, 1, content.supplies.itemCount(), {}, kGridTop + 120);
}

// The shop button opens the shop through StaticFuncs (found by its type name: the eggs'
// part may be built after this one); when it has no shop panel wired, or there is none,
// the button shows the panel itself, and the close button hides it.
void wireOpenClose(eng::World& w, const ShopSceneRefs& refs, eng::GameObject* openBtn, eng::GameObject* closeBtn) {
  eng::World* world = &w;
  const eng::ObjRef panel = refs.shopPanel, blink = refs.blinkingShop;
  auto staticFuncs = [world]() -> eng::GameObject* {
    eng::GameObject* found = nullptr;
    eng::forEachObject(*world, [&](eng::GameObject& o) {
      if (!found && !o.destroyPending() && o.findComponent(kStaticFuncsType)) found = &o;
    });
    return found;
  };
  openBtn->get<eng::Button>()->addHandler([world, panel, blink, staticFuncs] {
    playSound(*world, "shopBtn");
    if (eng::GameObject* funcs = staticFuncs()) (void)eng::callOperation(*world, *funcs, "OpenShop");
    if (eng::GameObject* p = panel.get(); p && !p->activeSelf()) {
      p->setActive(true);
      ui::show(blink.get(), false);
    }
  });
  closeBtn->get<eng::Button>()->addHandler([world, panel, staticFuncs] {
    eng::GameObject* funcs = staticFuncs();
    if (funcs) (void)eng::callOperation(*world, *funcs, "ClosedShop");
    if (eng::GameObject* p = panel.get(); p && p->activeSelf()) {
      if (!funcs) playSound(*world, "popClose");
      p->setActive(false);
    }
    // The shop covers the tank: closing it lets the fish bought meanwhile swim.
    if (eng::GameObject* p = panel.get())
      if (auto* cover = p->get<DeaactiveLower>()) cover->ResumeTank();
  });
  // A StaticFuncs built before this part gets the shop panel and the blinking button.
  if (eng::GameObject* funcs = staticFuncs())
    if (auto* f = funcs->get<StaticFuncsComponent>()) {
      if (!f->ShopObj) f->ShopObj = panel;
      if (!f->blinkingShopBtn) f->blinkingShopBtn = blink;
    }
}

}  // namespace

ShopSceneRefs& shopSceneRefs(eng::World& world) { return eng::context<ShopSceneRefs>(world); }

void captionUnder(eng::World& world, eng::GameObject& button, const std::string& words) {
  const float below = -button.transform().size.y / 2 + 6;
  eng::GameObject* well =
      &ui::image(world, &button,
                 {.name = "Caption", .pos = {0, below, 0}, .size = {190, 52}, .sprite = "UI/counter_well"})
           ->gameObject();
  ui::text(world, well,
           {.name = "Text", .size = {180, 48}, .text = words, .fontSize = 32, .bold = true, .wrap = false});
}

void buildShopPart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  eng::GameObject* panels = scene.panels.get();
  if (!hud || !panels) {
    eng::logError("shop", "the aquarium scene has no HUD or panels root; no shop built");
    return;
  }
  const ShopContent& content = shopContent(world);
  ShopSceneRefs& refs = shopSceneRefs(world);
  refs = {};

  eng::GameObject* shopButton =
      &ui::button(world, hud,
                  {.name = "ShopButton", .pos = {-430, -830, 0}, .size = {150, 150}, .sprite = "Icons/shop"})
           ->gameObject();
  eng::GameObject* blink = indicator(world, shopButton, {150, 150});
  blink->setName("Blink");
  blink->add<SpriteOnOff>();
  captionUnder(world, *shopButton, "Shop");
  refs.shopButton = shopButton->ref();
  refs.blinkingShop = blink->ref();

  eng::GameObject* shop = eng::create(world, "Shop", panels);
  shop->transform().localPosition() = kShopAt;
  shop->transform().size = kShopSize;
  // Behind the frame, the tank and the buttons at the foot of the screen are dimmed and
  // take no taps; the top bar above stays as it is (its counters open their panels over
  // the shop).
  constexpr float kTopBarFoot = 775;
  ui::image(world, shop,
            {.name = "Dim",
             .pos = {0, (kTopBarFoot - 960) / 2 - kShopAt.y, 0},
             .size = {1080, kTopBarFoot + 960},
             .color = {0, 0, 0, 0.45f},
             .takesTaps = true});
  // The frame reaches down to the screen's foot, so the buttons under the shop (PLAY, the
  // bag and the chest) do not show beneath its edge.
  ui::image(world, shop,
            {.name = "Frame",
             .pos = {0, -kFrameExtraBelow / 2, 0},
             .size = {kShopSize.x, kShopSize.y + kFrameExtraBelow},
             .sprite = "UI/panel",
             .takesTaps = true});
  refs.shopPanel = shop->ref();
  eng::GameObject* close =
      &ui::button(world, shop, {.name = "Close", .pos = {470, 740, 0}, .size = {96, 96}, .sprite = "Icons/close"})
           ->gameObject();
  // Opened from a message, the shop comes in front of the panel that raised it.
  shop->add<PanelLAyers>()->parentAfter = panels->ref();
  auto* cover = shop->add<DeaactiveLower>();
  cover->fishes = scene.fishContainer;
  cover->decoration = scene.decorations;
  cover->bg = scene.background;
  cover->bgMusic = scene.music;
  cover->statusPanel = scene.statusPanel;

  eng::GameObject* unlockObject = eng::create(world, "ShopUnlock", hud);
  refs.unlock = unlockObject->ref();
  // The scan wakes with the scene: add the component once its indicators are wired.
  FishUnlock unlock;

  eng::GameObject* tabs = eng::create(world, "Tabs", shop);
  eng::GameObject* fishTab = tab(world, "FishTab", tabs, "Fish", {-375, kTabsY, 0}, kTabSize, false);
  eng::GameObject* decoTab = tab(world, "DecoTab", tabs, "Decor", {-125, kTabsY, 0}, kTabSize, false);
  eng::GameObject* supplyTab = tab(world, "SupplyTab", tabs, "Supplies", {125, kTabsY, 0}, kTabSize, false);
  eng::GameObject* tankTab = tab(world, "TankTab", tabs, "Tanks", {375, kTabsY, 0}, kTabSize, false);
  fishTab->get<eng::Image>()->sprite = kTabSelectedSprite;

  eng::GameObject* pages = eng::create(world, "Pages", shop);
  eng::GameObject* fishPage = eng::create(world, "Fish", pages);
  eng::GameObject* decoPage = eng::create(world, "Decorations", pages);
  eng::GameObject* supplyPage = eng::create(world, "Supplies", pages);
  buildFishPage(world, fishPage, content, scene, refs, unlock);
  buildDecorationPage(world, decoPage, content, scene, refs, unlock);
  buildSupplyPage(world, supplyPage, content, scene, refs);
  eng::GameObject* tankPage = eng::create(world, "Tanks", pages);
  buildTankPage(world, *tankPage, content, scene);
  refs.tankPage = tankPage->ref();
  refs.tabs = {fishTab->ref(), decoTab->ref(), supplyTab->ref(), tankTab->ref()};
  // The supplies page is one grid: it previews its first item when shown.
  // The top tabs: the tab bar shows a page and lights its tab; a press also puts the
  // tab's New badge away.
  auto* bar = tabs->add<BtnsFunctionCaller>();
  bar->btnObjParent = pages->ref();
  bar->btnBack = refs.tabs;
  bar->tabOn = kTabSelectedSprite;
  bar->tabOff = kTabSprite;
  int index = 0;
  for (eng::GameObject* t : {fishTab, decoTab, supplyTab, tankTab}) {
    eng::Button* b = t->get<eng::Button>();
    b->addHandler(tabs->ref(), "ActiveClickedItem", index++);
    const eng::ObjRef badge = t->find("New")->ref();
    b->addHandler([badge] { ui::hide(badge); });
  }
  decoPage->setActive(false);
  supplyPage->setActive(false);
  tankPage->setActive(false);

  buildInventoryPart(world, scene, refs);
  if (eng::GameObject* list = refs.inventory.get())
    refs.supplyCatalogue->get<buyObjectShop>()->SendMsg = list->ref();

  unlock.levelsFish = content.unlock.levelsFish;
  unlock.levelsRare = content.unlock.levelsRare;
  unlock.levelDecoration = content.unlock.levelDecoration;
  unlock.levelPlant = content.unlock.levelPlant;
  unlock.levelstank = content.unlock.levelstank;
  unlock.levelsupplies = content.unlock.levelsupplies;
  unlock.blinkingShop = blink->ref();
  unlock.mainFishTap = fishTab->find("New")->ref();
  unlock.maindecoTap = decoTab->find("New")->ref();
  unlock.supplyIndactor = supplyTab->find("New")->ref();
  unlock.tankIndactor = tankTab->find("New")->ref();
  unlockObject->add<FishUnlock>(unlock);

  wireOpenClose(world, refs, shopButton, close);
  // The close button overlaps the tab row's corner: it draws (and takes taps) on top.
  close->setSiblingIndex(shop->childCount() - 1);
  shop->setActive(false);
}

}  // namespace gf
