// The aquarium scene "fishscene", built in code: the tank with its wide background, the
// fish container, the fish template and figures, the supplies holder, the decoration
// store, the screen canvas with the status panel's frame, and the sound bank. The
// other modules add their parts through buildFishSceneParts.
#include "core/fish_scene.h"

#include <string>

#include "aquarium/coin_mark.h"
#include "aquarium/fish_anim.h"
#include "aquarium/fish_figure.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/fish_tables.h"
#include "aquarium/tank_pan.h"
#include "core/keys.h"
#include "core/sound_bank.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/modules.h"
#include "ui/widgets.h"

namespace gf {
namespace {

constexpr eng::Vec2 kScreen{1080, 1920};
constexpr eng::Vec2 kTankSize{3240, 1920};    // the wide background, three screens
// A fish's own image, its tap area: a margin wider than its 220 x 140 picture all round,
// so a tap where the swimming fish was a moment ago still finds it.
constexpr eng::Vec2 kFishTapSize{290, 200};
constexpr eng::Vec3 kTemplatePosition{0, 83, 0};
constexpr eng::Vec3 kSwimMin = kFishSwimMin;
constexpr eng::Vec3 kSwimMax = kFishSwimMax;

// A line of the status panel: white on the panel's blue, as wide as the panel's middle.
ui::TextDef line(const char* name, eng::Vec3 at, float size) {
  return {.name = name, .pos = at, .size = {600, size * 1.4f}, .fontSize = size};
}

// The panel the fish fills with its state; its behaviour comes with the status panel.
eng::GameObject* buildStatusPanel(eng::World& w, eng::GameObject& parent) {
  eng::GameObject* panel = ui::object(w, &parent, {.name = "StatusPanel", .pos = {0, -620, 0}, .size = {1000, 560}});
  // The background and the bars take taps, so a tap on the panel never reaches the tank.
  ui::image(w, panel, {.name = "StatusBg", .size = {1000, 560}, .sprite = "UI/status_bg_normal", .takesTaps = true});
  ui::TextDef name = line("FishName", {0, 220, 0}, 52);
  name.bold = true;
  ui::text(w, panel, name);
  ui::text(w, panel, line("FishType", {-300, 150, 0}, 40));
  ui::text(w, panel, line("Status", {300, 150, 0}, 40));
  // The price of a sale, with its caption above it (a bare number beside the food bar
  // read as another bar's value).
  ui::TextDef priceCaption = line("SellPriceCaption", {305, 10, 0}, 30);
  priceCaption.size = {150, 44};
  priceCaption.text = "Sells for";
  ui::text(w, panel, priceCaption);
  ui::text(w, panel, line("SellPriceText", {320, -40, 0}, 44));
  ui::image(w, panel, {.name = "PriceCoin", .pos = {250, -40, 0}, .size = {56, 56}, .sprite = "Icons/coin"});
  for (const bool life : {true, false}) {
    const std::string bar = life ? "LifeBar" : "FeedBar";
    eng::GameObject* holder = &ui::image(w, panel,
                                         {.name = bar + "Holder",
                                          .pos = {20, life ? 60.0f : -20.0f, 0},
                                          .size = {420, 40},
                                          .sprite = "UI/bar_back",
                                          .takesTaps = true})
                                   ->gameObject();
    ui::TextDef caption = line("Caption", {-280, 0, 0}, 34);
    caption.size = {130, 48};
    caption.text = life ? "Life" : "Food";
    ui::text(w, holder, caption);
    ui::image(w, holder,
              {.name = bar,
               .size = {400, 28},
               .sprite = life ? "UI/bar_fill_life" : "UI/bar_fill_feed",
               .fill = eng::FillMethod::Horizontal,
               .takesTaps = true});
  }
  // The buttons; the status panel part wires what they do. Remove and Revive (dead fish)
  // take the places of Sell and Clean.
  const struct {
    const char* name;
    float x;
    const char* sprite;
    const char* label;
  } buttons[] = {{"sellBtn", -360, "UI/button_green", "Sell"},
                 {"cureBtn", -120, "UI/button_blue", "Cure"},
                 {"fungal", 120, "UI/button", "Clean"},
                 {"deleteBtn", -360, "UI/button_red", "Remove"},
                 {"retriveBtn", 360, "UI/button_green", "Revive"}};
  for (const auto& b : buttons)
    ui::button(w, panel,
               {.name = b.name,
                .pos = {b.x, -180, 0},
                .size = {220, 100},
                .sprite = b.sprite,
                .label = b.label,
                .labelSize = 40,
                .labelOffset = {0, 2, 0},
                .labelBox = {210, 90}});
  ui::hide(panel);
  return panel;
}

// The fish template: own image (tap area), selection and coin marks, swim, life, sound.
eng::GameObject* buildFishTemplate(eng::World& w, eng::GameObject& parent, const FishScene& scene,
                                   eng::GameObject& panel) {
  // The fish's own image is all but see-through: it is the tap area, not the picture.
  eng::GameObject* fish = &ui::image(w, &parent,
                                     {.name = "FishToInst",
                                      .pos = kTemplatePosition,
                                      .size = kFishTapSize,
                                      .color = eng::Color::white(1.0f / 255.0f),
                                      .takesTaps = true})
                               ->gameObject();
  ui::image(
      w, fish,
      {.name = "SelectionMark", .pos = {0, -60, 0}, .size = {240, 90}, .sprite = "UI/selection_mark", .shown = false});
  eng::GameObject* coin =
      &ui::image(w, fish, {.name = "CoinMark", .pos = {0, 110, 0}, .size = {80, 80}, .sprite = "UI/coin_mark"})
           ->gameObject();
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
  f->PriceCoin = objRef("PriceCoin");
  f->SellPriceCaption = objRef("SellPriceCaption");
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
  eng::sortingLayers(world) = {"Default", "Background", "small", "medium", "full", "Deco", "UI"};
  const FishTables& tables = eng::context<FishTables>(world);
  FishScene scene;

  // The tank: a world canvas whose wide background scrolls; fish and decorations live
  // on the background so they scroll with it.
  eng::GameObject* tank = eng::create(world, "Tank");
  tank->add<eng::Canvas>()->sortingLayer = "Background";
  scene.tank = tank->ref();
  eng::GameObject* bg = eng::create(world, "BgForMovement", tank);
  bg->transform().size = kTankSize;
  bg->add<eng::Image>()->sprite = "Tank/" + std::to_string(eng::storeOf(world).getInt(key::bgvalue));
  bg->add<TankPan>();
  scene.background = bg->ref();
  eng::GameObject* container = eng::create(world, "fishInstiator", bg);
  eng::create(world, "FishSpace", container);  // child 0: not a fish
  scene.fishContainer = container->ref();
  eng::GameObject* decorations = eng::create(world, "DecoBackup", bg);
  eng::create(world, "DecoSpace", decorations);  // child 0: not a decoration
  scene.decorations = decorations->ref();
  scene.supplies = eng::create(world, "SuppliesBackup", bg)->ref();

  // The screen: HUD below the pop-up panels.
  eng::GameObject* canvas = eng::create(world, "Canvas");
  auto* c = canvas->add<eng::Canvas>();
  c->sortingLayer = "UI";
  canvas->add<eng::CanvasScaler>();
  canvas->transform().size = kScreen;
  scene.canvas = canvas->ref();
  scene.hud = eng::create(world, "HUD", canvas)->ref();
  eng::GameObject* panels = eng::create(world, "Panels", canvas);
  scene.panels = panels->ref();
  eng::GameObject* statusPanel = buildStatusPanel(world, *panels);
  scene.statusPanel = statusPanel->ref();

  eng::GameObject* sounds = eng::create(world, "SoundBank");
  sounds->add<SoundCaling>();
  scene.soundBank = sounds->ref();

  eng::GameObject* figures = eng::create(world, "FishAnimes", tank);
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
