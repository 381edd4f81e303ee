// Building the top bar's openers, the lives panel and the messages' shop pages.
#include "shop/top_bar_part.h"

#include <string>
#include <utility>

#include "core/fish_scene.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/shop_scene_part.h"
#include "shop/upper_panel_opener.h"
#include "ui/delayed_activators.h"
#include "ui/msgs_panel.h"
#include "ui/panel_layers.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// The shop page each message's Shop button opens.
constexpr std::pair<const char*, const char*> kMessagePages[] = {{"capictyFull", "Tanks"}, {"noAqurium", "Tanks"}};

// An opener of the shop on `page` (a child of the shop's Pages), added to `holder`.
UpperPanelOpener* shopOpener(eng::GameObject& holder, const ShopSceneRefs& refs, eng::GameObject* page) {
  auto* o = holder.add<UpperPanelOpener>();
  o->panelActive = refs.shopPanel;
  o->opener = refs.shopButton;
  o->data = page ? page->ref() : eng::ObjRef{};
  o->dataParent = page && page->parent() ? page->parent()->ref() : eng::ObjRef{};
  o->btns = refs.tabs;
  return o;
}

// Makes a top bar group pressable: a see-through face over it and a button.
eng::Button* pressable(eng::GameObject& group) {
  auto* img = group.get<eng::Image>() ? group.get<eng::Image>() : group.add<eng::Image>();
  img->color = eng::Color::white(0.01f);
  img->raycastTarget = true;
  return group.get<eng::Button>() ? group.get<eng::Button>() : group.add<eng::Button>();
}

eng::GameObject* buildLivesPanel(eng::World& w, eng::GameObject* panels) {
  ui::PanelDef def;
  def.name = "LivesPanel";
  def.title = "More lives";
  def.size = {860, 900};
  ui::Panel p = ui::panel(w, panels, def);
  p.root->add<UpperPanelOpener>();  // the buy buttons' BuyLife
  // Opened from the top bar over the shop or a message's panel: always in front.
  auto* layers = p.root->add<PanelLAyers>();
  layers->parentAfter = panels->ref();
  layers->showInFront = true;
  ui::TextDef say;
  say.name = "Text";
  say.text = "A lost level costs a life, and lives come back an hour after they run out. Or buy some now:";
  say.pos = {0, 200, 0};
  say.size = {720, 200};
  say.fontSize = 40;
  ui::text(w, p.root, say);
  float y = 0;
  for (const LifeOffer& offer : kLifeOffers) {
    ui::ButtonDef b;
    b.name = "Buy" + std::to_string(offer.lives);
    b.label = std::to_string(offer.lives) + " lives for " + std::to_string(offer.gems);
    b.labelSize = 42;
    b.labelOffset = {-30, 4, 0};
    b.pos = {0, y, 0};
    b.size = {600, 130};
    b.target = p.root->ref();
    b.op = "BuyLife";
    b.arg = offer.gems;
    eng::Button* button = ui::button(w, p.root, b);
    ui::ImageDef gem;
    gem.name = "Gem";
    gem.sprite = "Icons/gem";
    gem.pos = {240, 0, 0};
    gem.size = {70, 70};
    ui::image(w, &button->gameObject(), gem);
    y -= 170;
  }
  ui::ButtonDef close;
  close.name = "Close";
  close.label = "Close";
  close.sprite = "UI/button_blue";
  close.pos = {0, -340, 0};
  close.size = {320, 120};
  const eng::ObjRef root = p.root->ref();
  close.onTap = [root] { ui::hide(root); };
  ui::button(w, p.root, close);
  return p.root;
}

}  // namespace

void buildTopBarPart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  eng::GameObject* panels = scene.panels.get();
  const ShopSceneRefs& refs = shopSceneRefs(world);
  eng::GameObject* tanks = refs.tankPage.get();
  if (!hud || !panels || !refs.shopPanel) {
    eng::logError("shop", "no HUD, panels or shop in the aquarium scene; no top bar openers");
    return;
  }
  eng::GameObject* lives = buildLivesPanel(world, panels);

  if (eng::GameObject* group = hud->find("TopBar/Lives")) {
    auto* o = group->add<UpperPanelOpener>();
    o->panelActive = lives->ref();
    pressable(*group)->addHandler(group->ref(), "LifePanel");
  }
  if (eng::GameObject* group = hud->find("TopBar/Fish")) {
    shopOpener(*group, refs, tanks);
    pressable(*group)->addHandler(group->ref(), "Shop");
  }

  MsgsPanel* messages = msgsPanel(world);
  eng::GameObject* root = panels->find("MsgsPanel");
  if (root && !messages) messages = root->get<MsgsPanel>();
  if (!root || !messages) return;
  // The panel's own opener shows the shop as it was last left (its first page at start).
  eng::GameObject* shopPages = tanks ? tanks->parent() : nullptr;
  eng::GameObject* first = shopPages && shopPages->childCount() > 0 ? shopPages->child(0) : nullptr;
  eng::GameObject* opener = eng::create(world, "ShopOpener", root);
  shopOpener(*opener, refs, first);
  messages->shopPanel = opener->ref();
  // A refusal is heard as well as read.
  for (const char* name : {"noCoins", "noGems", "capictyFull"})
    if (eng::GameObject* msg = root->find(name)) msg->add<SoundPlayer>();
  for (const auto& [name, pageName] : kMessagePages)
    if (eng::GameObject* msg = root->find(name))
      if (shopPages) shopOpener(*msg, refs, shopPages->find(pageName));
}

}  // namespace gf
