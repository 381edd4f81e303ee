// Builds the status panel's behaviour and buttons, the revival panel, the eggs' parent and
// templates and the `StaticFuncs` object of the aquarium scene.
#include "shop/status_panel_part.h"

#include <string>

#include "aquarium/egg.h"
#include "aquarium/egg_content.h"
#include "aquarium/fish_tables.h"
#include "aquarium/static_funcs.h"
#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/fish_status_back_next.h"
#include "shop/fish_status_panel.h"
#include "ui/confirm_question.h"
#include "ui/widgets.h"

namespace gf {
namespace {

constexpr eng::Vec2 kRevivalPanelSize{900, 1200};
constexpr eng::Vec2 kEggSize{120, 150};
constexpr float kEggDropFromY = 760;  // local y of a template: a placed egg falls from here

// The ink of the revival panel's texts: white, as on every blue panel of the game.
constexpr eng::Color kInk = eng::Color::white();

// A line of the revival panel, as wide as the panel's middle.
ui::TextDef line(const char* name, eng::Vec3 at, float font) {
  return {.name = name, .pos = at, .size = {760, font * 1.4f}, .fontSize = font, .color = kInk};
}

// A picture of the panels. It takes taps, so a tap on it never reaches the tank.
ui::ImageDef picture(const char* name, const std::string& sprite, eng::Vec3 at, eng::Vec2 size) {
  return {.name = name, .pos = at, .size = size, .sprite = sprite, .takesTaps = true};
}

// A button running `op` on `target`; an existing object of that name gets the handler.
eng::GameObject* wire(eng::World& w, eng::GameObject& parent, const char* name, const std::string& sprite,
                      eng::Vec3 at, eng::ObjRef target, const char* op, const char* caption = "") {
  eng::GameObject* o = parent.find(name);
  if (!o)
    return &ui::button(w, &parent,
                       {.name = name,
                        .pos = at,
                        .size = *caption ? eng::Vec2{260, 120} : eng::Vec2{200, 110},
                        .sprite = sprite,
                        .target = target,
                        .op = op,
                        .label = caption,
                        .labelSize = 44})
                ->gameObject();
  auto* b = o->get<eng::Button>();
  if (!b) b = o->add<eng::Button>();
  b->addHandler(target, op);
  return o;
}

void completeStatusPanel(eng::World& w, const FishScene& scene, eng::GameObject& status, eng::ObjRef revival,
                         eng::ObjRef question) {
  auto* panel = status.add<FishStatusBackNext>();
  panel->confirm = question;
  panel->parentFish = scene.fishContainer;
  panel->panel = revival;
  panel->docParent = scene.decorations;
  const eng::ObjRef self = status.ref();
  wire(w, status, "sellBtn", "UI/button_green", {-360, -180, 0}, self, "AskSale");
  wire(w, status, "deleteBtn", "UI/button_red", {-360, -180, 0}, self, "AskDelete");
  wire(w, status, "retriveBtn", "UI/button_blue", {360, -180, 0}, self, "AutoSpy");
  wire(w, status, "cureBtn", "UI/button", {-120, -180, 0}, self, "Cure");
  wire(w, status, "fungal", "UI/button", {120, -180, 0}, self, "Clean");
  wire(w, status, "NextBtn", "Icons/next", {440, 40, 0}, self, "Next");
  wire(w, status, "BackBtn", "Icons/back", {-440, 40, 0}, self, "Back");
  eng::GameObject* close = wire(w, status, "CloseBtn", "Icons/close", {440, 230, 0}, self, "CloseSound");
  close->get<eng::Button>()->addHandler(self, "Close");
}

eng::GameObject* buildRevivalPanel(eng::World& w, const FishScene& scene, eng::GameObject& parent) {
  // The panel's picture takes the taps that miss its buttons.
  eng::GameObject* root =
      &ui::image(w, &parent, picture("RevivalPanel", "UI/panel", {}, kRevivalPanelSize))->gameObject();
  auto* p = root->add<FishStatusPanel>();
  p->FishesParents = scene.fishContainer;
  const int types = eng::context<FishTables>(w).typeCount();
  for (int t = 1; t <= types; ++t) p->fishes.push_back("Fish/" + std::to_string(t));
  p->coinsImg = "Icons/coin";
  p->gemImg = "Icons/gem";
  // The dead fish and, beside it, the fish it comes back as.
  p->fishSeklton = ui::image(w, root, picture("Skeleton", "DeadFish", {-165, 330, 0}, {240, 148}))->object();
  ui::text(w, root, {.name = "Becomes", .pos = {0, 330, 0}, .size = {80, 80}, .text = "\u2192", .fontSize = 64,
                     .color = kInk, .bold = true});
  p->fishHolder = ui::image(w, root, picture("FishHolder", "", {165, 330, 0}, {220, 148}))->object();
  p->fishName = ui::text(w, root, line("FishName", {0, 490, 0}, 56))->object();
  p->fishAmount = ui::text(w, root, line("FishAmount", {0, 170, 0}, 40))->object();
  // What each loss of health came from, captioned on its left.
  auto loss = [&](const char* name, const char* caption, float y) {
    ui::TextDef c = line((std::string(name) + "Caption").c_str(), {-190, y, 0}, 40);
    c.name = std::string(name) + "Caption";
    c.size = {360, 56};
    c.text = caption;
    c.align = eng::TextAlign::Right;
    ui::text(w, root, c);
    ui::TextDef v = line(name, {190, y, 0}, 40);
    v.size = {360, 56};
    v.align = eng::TextAlign::Left;
    return ui::text(w, root, v)->object();
  };
  p->healthAmountDisease = loss("HealthDisease", "Illness:", 60);
  p->healthAmountFeed = loss("HealthFeed", "Hunger:", -20);
  p->healthAmountFungus = loss("HealthFungus", "Fungus:", -100);
  p->revieValue = ui::text(w, root, line("RevieValue", {40, -230, 0}, 52))->object();
  p->currenncyHolder = ui::image(w, root, picture("CurrencyHolder", "Icons/coin", {-100, -230, 0}, {80, 80}))->object();
  const eng::ObjRef self = root->ref();
  wire(w, *root, "NextBtn", "Icons/next", {380, 330, 0}, self, "next");
  wire(w, *root, "BackBtn", "Icons/back", {-380, 330, 0}, self, "back");
  wire(w, *root, "ReviveBtn", "UI/button_green", {-180, -420, 0}, self, "retiveFish", "Revive");
  wire(w, *root, "DeleteBtn", "UI/button_red", {180, -420, 0}, self, "AskDelete", "Remove");
  wire(w, *root, "CloseBtn", "Icons/close", {390, 540, 0}, self, "Close");
  root->setActive(false);
  return root;
}

eng::GameObject* buildEggTemplate(eng::World& w, eng::GameObject& holder, bool rare) {
  eng::GameObject* o = &ui::image(w, &holder,
                                  picture(rare ? "EggRare" : "EggCommon", rare ? "Egg/rare" : "Egg/common",
                                          {0, kEggDropFromY, 0}, kEggSize))
                            ->gameObject();
  o->setTag(kEggTag);
  auto* e = o->add<egg>();
  e->isRare = rare;
  e->eggFullLifeTime = eng::context<EggTuning>(w).eggFullLifeTime;
  ui::image(w, o, {.name = "Crack", .size = kEggSize, .sprite = "Egg/crack/0", .shown = false});  // child 0
  ui::TextDef time = line("TimeText", {0, 110, 0}, 36);  // child 1 (kEggTimeTextChild)
  time.size = {200, 50};
  time.bold = true;
  ui::text(w, o, time);
  o->setActive(false);
  return o;
}

}  // namespace

void buildStatusPanelPart(eng::World& world, FishScene& scene) {
  eng::GameObject* panels = scene.panels.get();
  eng::GameObject* revival = panels ? buildRevivalPanel(world, scene, *panels) : nullptr;
  // Built after the revival panel, so it is drawn over it.
  ConfirmQuestion* question = panels ? buildConfirmQuestion(world, panels, kFishQuestionName) : nullptr;
  const eng::ObjRef questionRef = question ? question->object() : eng::ObjRef{};
  if (revival) revival->get<FishStatusPanel>()->confirm = questionRef;
  if (eng::GameObject* status = scene.statusPanel.get())
    completeStatusPanel(world, scene, *status, revival ? revival->ref() : eng::ObjRef{}, questionRef);

  eng::GameObject* background = scene.background.get();
  eng::GameObject* tank = scene.tank.get();
  eng::GameObject* eggs = eng::create(world, "Eggs", background);
  eng::GameObject* templates = eng::create(world, "EggTemplates", tank);
  templates->setActive(false);  // never found among the eggs, never woken

  eng::GameObject* funcs = eng::create(world, kStaticFuncsPath);
  auto* f = funcs->add<StaticFuncsComponent>();
  f->eggparents = eggs->ref();
  f->eggPrefb = buildEggTemplate(world, *templates, false)->ref();
  f->eggPrefbRare = buildEggTemplate(world, *templates, true)->ref();
}

}  // namespace gf
