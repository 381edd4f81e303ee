// The aquarium scene "fishscene", built in code: the tank with its wide background, the
// fish container, the fish template and figures, the supplies holder, the decoration
// store, the screen canvas with the status panel's frame, and the sound bank. The
// other modules add their parts through buildFishSceneParts.
#include <string>

#include "aquarium/coin_mark.h"
#include "aquarium/fish_anim.h"
#include "aquarium/fish_figure.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/fish_tables.h"
#include "aquarium/tank_pan.h"
#include "core/fish_scene.h"
#include "core/keys.h"
#include "core/sound_bank.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/modules.h"
#include "ui/shop_scene_ui.h"

namespace gf {
namespace {

constexpr eng::Vec2 kScreen{1080, 1920};
constexpr eng::Vec2 kTankSize{3240, 1920};    // the wide background, three screens
constexpr eng::Vec2 kFishTapSize{220, 140};   // a fish's own image: its tap area
constexpr eng::Vec3 kTemplatePosition{0, 83, 0};
constexpr eng::Vec3 kSwimMin = kFishSwimMin;
constexpr eng::Vec3 kSwimMax = kFishSwimMax;

// A line of the status panel: white on the panel's blue, as wide as the panel's middle.
eng::GameObject* text(eng::World& w, const char* name, eng::GameObject* parent, eng::Vec3 at, float size) {
  return shopui::text(w, name, parent, "", at, {600, size * 1.4f}, size);
}

// A labelled button of the status panel.
eng::GameObject* button(eng::World& w, const char* name, eng::GameObject* parent, eng::Vec3 at, const char* sprite,
                        const char* label) {
  eng::GameObject* o = shopui::button(w, name, parent, sprite, at, {220, 100});
  shopui::text(w, "Label", o, label, {0, 2, 0}, {210, 90}, 40)->get<eng::Text>()->bold = true;
  return o;
}

// The panel the fish fills with its state; its behaviour comes with the status panel.
eng::GameObject* buildStatusPanel(eng::World& w, eng::GameObject& parent) {
  eng::GameObject* panel = w.create("StatusPanel", &parent);
  panel->transform().localPosition = {0, -620, 0};
  panel->transform().size = {1000, 560};
  eng::GameObject* bg = w.create("StatusBg", panel);
  bg->transform().size = {1000, 560};
  bg->add<eng::Image>()->sprite = "UI/status_bg_normal";
  text(w, "FishName", panel, {0, 220, 0}, 52)->get<eng::Text>()->bold = true;
  text(w, "FishType", panel, {-300, 150, 0}, 40);
  text(w, "Status", panel, {300, 150, 0}, 40);
  text(w, "SellPriceText", panel, {320, -40, 0}, 44);
  shopui::image(w, "PriceCoin", panel, "Icons/coin", {250, -40, 0}, {56, 56});
  for (const char* name : {"LifeBar", "FeedBar"}) {
    const bool life = std::string(name) == "LifeBar";
    eng::GameObject* holder = w.create(std::string(name) + "Holder", panel);
    holder->transform().localPosition = {20, life ? 60.0f : -20.0f, 0};
    holder->transform().size = {420, 40};
    holder->add<eng::Image>()->sprite = "UI/bar_back";
    eng::GameObject* caption = text(w, "Caption", holder, {-280, 0, 0}, 34);
    caption->transform().size = {130, 48};
    caption->get<eng::Text>()->text = life ? "Life" : "Food";
    eng::GameObject* bar = w.create(name, holder);
    bar->transform().size = {400, 28};
    auto* img = bar->add<eng::Image>();
    img->sprite = life ? "UI/bar_fill_life" : "UI/bar_fill_feed";
    img->fillMethod = eng::FillMethod::Horizontal;
  }
  button(w, "sellBtn", panel, {-360, -180, 0}, "UI/button_green", "Sell");
  button(w, "cureBtn", panel, {-120, -180, 0}, "UI/button_blue", "Cure");
  button(w, "fungal", panel, {120, -180, 0}, "UI/button", "Clean");
  button(w, "deleteBtn", panel, {-360, -180, 0}, "UI/button_red", "Remove");
  button(w, "retriveBtn", panel, {360, -180, 0}, "UI/button_green", "Revive");
  panel->setActive(false);
  return panel;
}

// The fish template: own image (tap area), selection and coin marks, swim, life, sound.
eng::GameObject* buildFishTemplate(eng::World& w, eng::GameObject& parent, const FishScene& scene,
                                   eng::GameObject& panel) {
  eng::GameObject* fish = w.create("FishToInst", &parent);
  fish->transform().localPosition = kTemplatePosition;
  fish->transform().size = kFishTapSize;
  auto* img = fish->add<eng::Image>();
  img->color = eng::Color::white(1.0f / 255.0f);
  eng::GameObject* mark = w.create("SelectionMark", fish);
  mark->transform().localPosition = {0, -60, 0};
  mark->transform().size = {240, 90};
  auto* markImg = mark->add<eng::Image>();
  markImg->sprite = "UI/selection_mark";
  markImg->raycastTarget = false;
  mark->setActive(false);
  eng::GameObject* coin = w.create("CoinMark", fish);
  coin->transform().localPosition = {0, 110, 0};
  coin->transform().size = {80, 80};
  auto* coinImg = coin->add<eng::Image>();
  coinImg->sprite = "UI/coin_mark";
  coinImg->raycastTarget = false;
  coin->add<CoinMark>();
  coin->setActive(false);

  auto* anim = fish->add<FishAnim>();
  anim->min = kSwimMin;
  anim->max = kSwimMax;
  anim->Bg = scene.background;

  auto* f = fish->add<FishPropertiesTembry>();
  f->ParentOfFish = scene.fishContainer;
  f->deadFish = "Sounds/alert";
  f->clickBtn = "Sounds/CommonClick";
  auto find = [&](const char* path) { return panel.find(path); };
  auto textRef = [&](const char* path) {
    eng::GameObject* o = find(path);
    return eng::CompRef<eng::Text>(o ? o->ref() : eng::ObjRef{});
  };
  auto imageRef = [&](const char* path) {
    eng::GameObject* o = find(path);
    return eng::CompRef<eng::Image>(o ? o->ref() : eng::ObjRef{});
  };
  auto objRef = [&](const char* path) {
    eng::GameObject* o = find(path);
    return o ? o->ref() : eng::ObjRef{};
  };
  f->LifeBar = imageRef("LifeBarHolder/LifeBar");
  f->FeedBar = imageRef("FeedBarHolder/FeedBar");
  f->SpriteForDeadBg = "UI/status_bg_dead";
  f->NrmlSpriteBg = "UI/status_bg_normal";
  f->SellPriceText = textRef("SellPriceText");
  f->FishName = textRef("FishName");
  f->FishType = textRef("FishType");
  f->Status = textRef("Status");
  f->deleteBtn = objRef("deleteBtn");
  f->cureBtn = objRef("cureBtn");
  f->fungal = objRef("fungal");
  f->sellBtn = objRef("sellBtn");
  f->retriveBtn = objRef("retriveBtn");
  f->StatusPanel = panel.ref();
  f->StatusBg = objRef("StatusBg");
  f->BgForMovement = scene.background;

  auto* audio = fish->add<eng::AudioSource>();
  audio->clip = "Sounds/fishSound";
  fish->setActive(false);
  return fish;
}

}  // namespace

void buildFishScene(eng::World& world) {
  world.sortingLayers = {"Default", "Background", "small", "medium", "full", "Deco", "UI"};
  const FishTables& tables = eng::context<FishTables>(world);
  FishScene scene;

  // The tank: a world canvas whose wide background scrolls; fish and decorations live
  // on the background so they scroll with it.
  eng::GameObject* tank = world.create("Tank");
  tank->add<eng::Canvas>()->sortingLayer = "Background";
  scene.tank = tank->ref();
  eng::GameObject* bg = world.create("BgForMovement", tank);
  bg->transform().size = kTankSize;
  bg->add<eng::Image>()->sprite = "Tank/" + std::to_string(world.store().getInt(key::bgvalue));
  bg->add<TankPan>();
  scene.background = bg->ref();
  eng::GameObject* container = world.create("fishInstiator", bg);
  world.create("FishSpace", container);  // child 0: not a fish
  scene.fishContainer = container->ref();
  eng::GameObject* decorations = world.create("DecoBackup", bg);
  world.create("DecoSpace", decorations);  // child 0: not a decoration
  scene.decorations = decorations->ref();
  scene.supplies = world.create("SuppliesBackup", bg)->ref();

  // The screen: HUD below the pop-up panels.
  eng::GameObject* canvas = world.create("Canvas");
  auto* c = canvas->add<eng::Canvas>();
  c->sortingLayer = "UI";
  canvas->add<eng::CanvasScaler>();
  canvas->transform().size = kScreen;
  scene.canvas = canvas->ref();
  scene.hud = world.create("HUD", canvas)->ref();
  eng::GameObject* panels = world.create("Panels", canvas);
  scene.panels = panels->ref();
  eng::GameObject* statusPanel = buildStatusPanel(world, *panels);
  scene.statusPanel = statusPanel->ref();

  eng::GameObject* sounds = world.create("SoundBank");
  sounds->add<SoundCaling>();
  scene.soundBank = sounds->ref();

  eng::GameObject* figures = world.create("FishAnimes", tank);
  for (int t = 1; t <= tables.typeCount(); ++t) buildFigureTemplate(world, *figures, t);
  figures->setActive(false);
  scene.figures = figures->ref();
  eng::GameObject* fishTemplate = buildFishTemplate(world, *tank, scene, *statusPanel);
  scene.fishTemplate = fishTemplate->ref();

  auto* producer = container->add<FishProducter>();
  producer->namesFish = tables.namesFish;
  producer->FeedLevelFishes = tables.FeedLevelFishes;
  producer->LifeFishes = tables.LifeFishes;
  producer->CoinsAmountProduce = tables.CoinsAmountProduce;
  producer->SellPriceFishes = tables.SellPriceFishes;
  producer->FishToInst = scene.fishTemplate;
  producer->BabyFish = "BabyFish";
  producer->DeadFish = "DeadFish";
  producer->FishAnimes = scene.figures;
  producer->SuppliesBackup = scene.supplies;
  producer->DecoBackup = scene.decorations;
  producer->CatFish = "Sounds/fishSound";

  buildFishSceneParts(world, scene);
}

}  // namespace gf
