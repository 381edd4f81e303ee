// The tutorial scene "Tutorail": the staged walk-through of a new player's first minute.
// A tank with a turtle guide, a shop with one fish to buy, the fish's status panel with
// a food bar, the supplies with the food bottle, and the PLAY button to the first level.
// Its objects are stand-ins (nothing is bought, saved or paid); `TutorialManager` drives
// them step by step.
#include <iterator>
#include <string>

#include "aquarium/fish_anim.h"
#include "core/fish_scene.h"
#include "core/game.h"
#include "core/sound_bank.h"
#include "core/wallet.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/modules.h"
#include "game/top_bar_layout.h"
#include "progression/tutorial_manager.h"
#include "shop/shop_scene_part.h"
#include "ui/widgets.h"

namespace gf {
namespace {

const eng::Color kInk = eng::Color::rgba8(40, 52, 70);
constexpr eng::Vec3 kFishStart{330, 60, 0};

// A speech panel with the guide's words, hidden.
eng::GameObject* speech(eng::World& w, eng::GameObject* parent, const char* name, eng::Vec3 at, const char* words) {
  ui::ImageDef def;
  def.name = name;
  def.pos = at;
  def.size = {820, 360};
  def.sprite = "UI/message_panel";
  def.shown = false;
  eng::GameObject* panel = &ui::image(w, parent, def)->gameObject();
  ui::TextDef text;
  text.name = "Text";
  text.size = {720, 300};
  text.text = words;
  text.fontSize = 44;
  text.color = kInk;
  ui::text(w, panel, text);
  return panel;
}

eng::GameObject* turtle(eng::World& w, eng::GameObject* parent, const char* name, eng::Vec3 at, eng::Vec2 size,
                        bool shown) {
  ui::ImageDef def;
  def.name = name;
  def.pos = at;
  def.size = size;
  def.sprite = "Turtle/0";
  def.shown = shown;
  eng::GameObject* t = &ui::image(w, parent, def)->gameObject();
  auto* paddle = t->add<eng::Animator>();
  paddle->states["swim"] = {{"Turtle/0", "Turtle/1", "Turtle/2", "Turtle/3"}, 4, true};
  paddle->state = "swim";
  return t;
}

// A bobbing pin that points down at what to press.
eng::GameObject* pin(eng::World& w, eng::GameObject* parent, const char* name, eng::Vec3 at) {
  ui::ImageDef def;
  def.name = name;
  def.pos = at;
  def.size = {90, 120};
  def.sprite = "Wheel/pointer";
  def.shown = false;
  eng::GameObject* p = &ui::image(w, parent, def)->gameObject();
  p->add<TutorialPointer>()->places = {{0, at}};
  return p;
}

eng::Button* button(eng::World& w, eng::GameObject* parent, const char* name, eng::Vec3 at, eng::Vec2 size,
                    const char* sprite, const char* label, eng::ObjRef manager, const char* op, bool usable = true) {
  ui::ButtonDef def;
  def.name = name;
  def.pos = at;
  def.size = size;
  def.sprite = sprite;
  def.label = label;
  def.target = manager;
  def.op = op;
  eng::Button* b = ui::button(w, parent, def);
  b->interactable = usable;
  return b;
}

eng::Image* bar(eng::World& w, eng::GameObject* parent, const char* name, eng::Vec3 at, const char* fill, float amount,
                const char* caption) {
  eng::GameObject* holder = &ui::image(w, parent, {.name = std::string(name) + "Holder", .pos = at, .size = {420, 40},
                                                   .sprite = "UI/bar_back"})->gameObject();
  ui::TextDef c;
  c.name = "Caption";
  c.pos = {-290, 0, 0};
  c.size = {140, 48};
  c.text = caption;
  c.fontSize = 34;
  ui::text(w, holder, c);
  return ui::image(w, holder, {.name = name, .size = {400, 28}, .sprite = fill, .fill = eng::FillMethod::Horizontal,
                               .fillAmount = amount});
}

// The staged top bar: what a new game shows, laid out as the aquarium's.
eng::GameObject* topBar(eng::World& w, eng::GameObject* canvas) {
  eng::GameObject* bar = buildTankTopBar(w, canvas);
  // A new game's figures, in the slots' order.
  const char* const values[] = {"50", "0", "5", "0/5", "1"};
  static_assert(std::size(values) == kTopBarSlots.size());
  for (std::size_t i = 0; i < kTopBarSlots.size(); ++i) buildTopBarGroup(w, bar, kTopBarSlots[i], values[i]);
  return bar;
}

// The staged shop: the fish tab (selected and unselected looks), its page with one fish
// tile, the preview's select button, the count and price, and the buy button.
void buildShop(eng::World& w, eng::GameObject* canvas, TutorialManager* m) {
  const eng::ObjRef mr = m->gameObject().ref();
  ui::Panel shop = ui::panel(w, canvas, {.name = "ShopOpen", .title = "Shop", .size = {1000, 1400}});
  eng::GameObject* root = shop.root;
  m->ShopOpen = root->ref();
  // Tabs: Fish (the walk-through's) and Decorations (open at first).
  eng::Button* fishTabOld = button(w, root, "FishTab", {-230, 480, 0}, {400, 120}, "UI/tab", "Fish", mr, "BtnUpper");
  fishTabOld->gameObject().get<eng::Image>()->color = eng::Color::white(0.8f);
  m->btnUpperold = fishTabOld->gameObject().ref();
  ui::ImageDef selected{.name = "FishTabSelected", .pos = {-230, 480, 0}, .size = {400, 120},
                        .sprite = "UI/tab_selected", .shown = false};
  eng::GameObject* fishTab = &ui::image(w, root, selected)->gameObject();
  ui::label(w, *fishTab, {.text = "Fish"});
  m->btnUpper = fishTab->ref();
  eng::GameObject* decoTab = &ui::image(w, root, {.name = "DecoTab", .pos = {230, 480, 0}, .size = {400, 120},
                                                  .sprite = "UI/tab_selected"})->gameObject();
  ui::label(w, *decoTab, {.text = "Decor"});

  // The page shown at first: decorations, not for sale in the walk-through.
  eng::GameObject* decoPage = ui::object(w, root, {.name = "DecoPage", .pos = {0, 0, 0}, .size = {900, 800}});
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* tile = &ui::image(w, decoPage, {.name = "Tile" + std::to_string(i), .pos = {i == 0 ? -220.0f : 220.0f, 180, 0},
                                                     .size = {360, 360}, .sprite = "UI/tile"})->gameObject();
    ui::image(w, tile, {.name = "Picture", .size = {240, 240}, .sprite = "Decoration/" + std::to_string(i + 1)});
  }
  ui::TextDef hint;
  hint.name = "Hint";
  hint.pos = {0, -150, 0};
  hint.size = {800, 120};
  hint.text = "Fish come first: open the Fish tab.";
  hint.fontSize = 40;
  ui::text(w, decoPage, hint);
  m->dataUpperOld = decoPage->ref();

  // The fish page.
  eng::GameObject* fishPage = ui::object(w, root, {.name = "FishPage", .size = {900, 800}, .shown = false});
  m->dataUpper = fishPage->ref();
  eng::Button* tile = button(w, fishPage, "GoldfishTile", {-220, 180, 0}, {360, 360}, "UI/tile", "", mr, "BtnTap");
  ui::image(w, &tile->gameObject(), {.name = "Picture", .pos = {0, 30, 0}, .size = {260, 170}, .sprite = "Fish/1"});
  ui::TextDef name;
  name.name = "Name";
  name.pos = {0, -120, 0};
  name.size = {340, 70};
  name.text = "Goldfish";
  name.fontSize = 42;
  name.bold = true;
  ui::text(w, &tile->gameObject(), name);
  m->btnBuyOn = button(w, fishPage, "SelectBtn", {220, 180, 0}, {340, 130}, "UI/button_blue", "Select", mr,
                       "FishClicked", false)->gameObject().ref();
  ui::TextDef count;
  count.name = "FishCount";
  count.pos = {-200, -130, 0};
  count.size = {300, 80};
  count.text = "";
  count.fontSize = 50;
  count.bold = true;
  m->fishNmber = ui::text(w, fishPage, count)->gameObject().ref();
  ui::image(w, fishPage, {.name = "PriceCoin", .pos = {110, -130, 0}, .size = {70, 70}, .sprite = "Icons/coin"});
  ui::TextDef price = count;
  price.name = "Price";
  price.pos = {230, -130, 0};
  price.size = {160, 80};
  m->fishCoin = ui::text(w, fishPage, price)->gameObject().ref();
  m->btnBuyLast = button(w, fishPage, "BuyBtn", {0, -330, 0}, {420, 140}, "UI/button_green", "Buy", mr, "ShopOff",
                         false)->gameObject().ref();

  // The pointer inside the shop: at the Fish tab, the tile, the select and buy buttons.
  eng::GameObject* pointer = pin(w, root, "indicator1", {-230, 600, 0});
  pointer->add<eng::Animator>();
  pointer->get<TutorialPointer>()->places = {
      {0, {-230, 600, 0}}, {1, {-220, 420, 0}}, {2, {220, 310, 0}}, {3, {0, -190, 0}}};
  m->indicator1 = pointer->ref();
}

// The fish's staged status panel and the supplies' food bottle.
void buildStatus(eng::World& w, eng::GameObject* canvas, TutorialManager* m) {
  const eng::ObjRef mr = m->gameObject().ref();
  eng::GameObject* panel = &ui::image(w, canvas, {.name = "statusPanel", .pos = {0, -560, 0}, .size = {1000, 520},
                                                  .sprite = "UI/status_bg_normal", .shown = false})->gameObject();
  m->statusPanel = panel->ref();
  ui::TextDef name;
  name.name = "FishName";
  name.pos = {0, 190, 0};
  name.size = {600, 70};
  name.text = "Goldfish";
  name.fontSize = 52;
  name.bold = true;
  ui::text(w, panel, name);
  ui::TextDef status = name;
  status.name = "Status";
  status.pos = {0, 120, 0};
  status.text = "Hungry";
  status.fontSize = 40;
  status.bold = false;
  ui::text(w, panel, status);
  // The bars end left of the food bottle that opens over the panel's right side.
  bar(w, panel, "LifeBar", {-45, 40, 0}, "UI/bar_fill_life", 1, "Life");
  m->barfed = bar(w, panel, "FeedBar", {-45, -30, 0}, "UI/bar_fill_feed", 0.15f, "Food")->gameObject().ref();

  // The supplies: the food bottle opens on the status panel and goes with it.
  eng::GameObject* bottle = &ui::image(w, panel, {.name = "fedBottle", .pos = {330, 0, 0}, .size = {300, 360},
                                                   .sprite = "UI/tile", .shown = false})->gameObject();
  m->fedBottle = bottle->ref();
  eng::Button* feed = button(w, bottle, "FeedBtn", {0, -110, 0}, {240, 110}, "UI/button_green", "Feed", mr,
                             "FeedBtnClick");
  (void)feed;
  ui::image(w, bottle, {.name = "Food", .pos = {0, 60, 0}, .size = {150, 150}, .sprite = "supplies/1"});
  m->feedLevel = ui::image(w, bottle, {.name = "FoodLevel", .pos = {0, -30, 0}, .size = {220, 24},
                                       .sprite = "UI/bar_fill_feed", .fill = eng::FillMethod::Horizontal,
                                       .fillAmount = 0})->gameObject().ref();
}

}  // namespace

void buildTutorialScene(eng::World& world) {
  eng::sortingLayers(world) = {"Default", "Background", "small", "medium", "full", "Deco", "UI"};
  if (eng::hasStore(world)) seedNewGame(eng::storeOf(world));
  eng::create(world, "SoundBank")->add<SoundCaling>();
  eng::GameObject* music = eng::create(world, "bgSound");
  auto* audio = music->add<eng::AudioSource>();
  audio->clip = "Music/0";
  audio->music = true;
  audio->loop = true;
  audio->volume = 0.6f;
  audio->playOnAwake = true;

  // The tank, with the staged fish and its copy shown with the status panel.
  eng::GameObject* tank = eng::create(world, "Tank");
  tank->add<eng::Canvas>()->sortingLayer = "Background";
  eng::GameObject* bg = eng::create(world, "BgForMovement", tank);
  bg->transform().size = {3240, 1920};
  bg->add<eng::Image>()->sprite = "Tank/0";
  auto fishCopy = [&](const char* name) {
    ui::ImageDef def{.name = name, .pos = kFishStart, .size = {260, 170}, .sprite = "Fish/1", .takesTaps = true,
                     .shown = false};
    return &ui::image(world, bg, def)->gameObject();
  };
  eng::GameObject* fish = fishCopy("fish");
  eng::GameObject* fish2 = fishCopy("fish2");
  auto* swim = fish->add<FishAnim>();
  swim->min = kFishSwimMin;
  swim->max = kFishSwimMax;
  swim->time = 1;  // wanders at once
  swim->Bg = bg->ref();

  eng::GameObject* canvas = eng::create(world, "Canvas");
  auto* c = canvas->add<eng::Canvas>();
  c->sortingLayer = "UI";
  canvas->add<eng::CanvasScaler>();
  canvas->transform().size = {1080, 1920};

  eng::GameObject* managerObject = eng::create(world, "TutorialManager");
  auto* m = managerObject->add<TutorialManager>();
  const eng::ObjRef mr = managerObject->ref();
  m->bg = bg->ref();
  m->fish = fish->ref();
  m->fish2 = fish2->ref();
  m->bgSound = music->ref();
  {
    auto* tap = fish->add<eng::Button>();
    tap->interactable = false;
    tap->addHandler(mr, "statusPanelShow");
  }

  // The touch layer over the tank: it keeps the tank still until the fish may be tapped.
  m->bgDrag = ui::image(world, canvas, {.name = "bgDrag", .size = {1080, 1920}, .color = eng::Color::white(0),
                                        .takesTaps = true})->gameObject().ref();
  if (eng::GameObject* count = topBar(world, canvas)->find("Fish/Text")) m->tankCount = count->ref();
  m->StoreBtn = button(world, canvas, "StoreBtn", {-430, -830, 0}, {150, 150}, "Icons/shop", "", mr, "ShopOpenFun")
                    ->gameObject().ref();
  m->myBtn = button(world, canvas, "myBtn", {430, -830, 0}, {150, 150}, "Icons/inventory", "", mr, "myButtonISCLicked",
                    false)->gameObject().ref();
  // Named as in the aquarium, where the hints call the chest "My Items".
  if (eng::GameObject* store = m->StoreBtn.get()) captionUnder(world, *store, "Shop");
  if (eng::GameObject* items = m->myBtn.get()) captionUnder(world, *items, "My Items");
  m->playShooterBtn = button(world, canvas, "playShooterBtn", {0, -830, 0}, {420, 150}, "UI/button_green", "PLAY", mr,
                             "PlayShooter", false)->gameObject().ref();
  m->indicator = pin(world, canvas, "indicator", {-430, -660, 0})->ref();
  m->fishInd = pin(world, canvas, "fishInd", {0, kFishStart.y + 170, 0})->ref();
  m->indCoins = pin(world, canvas, "indCoins", {0, -670, 0})->ref();

  buildStatus(world, canvas, m);
  eng::GameObject* feedPointer = pin(world, canvas, "fedInd", {430, -660, 0});
  for (const char* part : {"Glow", "Dot", "Shade"})
    ui::object(world, feedPointer, {.name = part, .size = {10, 10}});
  ui::TextDef tapHere;
  tapHere.name = "TapHere";
  tapHere.pos = {0, 110, 0};
  tapHere.size = {260, 60};
  tapHere.text = "Your supplies";
  tapHere.fontSize = 34;
  tapHere.bold = true;
  ui::text(world, feedPointer, tapHere);  // the fourth child, hidden once the supplies open
  feedPointer->add<eng::Animator>();
  auto* feedPlaces = feedPointer->get<TutorialPointer>();
  feedPlaces->byBool = true;
  feedPlaces->places = {{0, {430, -660, 0}}, {1, {330, -280, 0}}};
  feedPlaces->showWhenTrue = m->fedBottle;
  m->fedInd = feedPointer->ref();

  buildShop(world, canvas, m);

  // The guide and the words of each step.
  m->turtleOut = turtle(world, canvas, "turtleOut", {-300, -300, 0}, {420, 350}, true)->ref();
  m->TextPanel = speech(world, canvas, "TextPanel", {120, 180, 0},
                        "Welcome to your own aquarium! I am your guide. Let's get your first fish: tap the shop.")
                     ->ref();
  eng::GameObject* tapMsg = ui::object(world, canvas, {.name = "tapMsg", .pos = {-300, 136, 0}, .size = {420, 350},
                                                       .shown = false});
  turtle(world, tapMsg, "Turtle", {}, {420, 350}, true);
  m->tapMsg = tapMsg->ref();
  m->tapMsgPanel = speech(world, canvas, "tapMsgPanel", {120, 520, 0},
                          "Here comes your new fish! Tap it to see how it is doing.")->ref();
  // The turtle of the feeding step is drawn at its first child's scale: it shrinks to
  // 150 and slides to the corner.
  eng::GameObject* fedMsg = ui::object(world, canvas, {.name = "fedMsg", .pos = {300, 600, 0}, .size = {420, 350},
                                                       .shown = false});
  eng::GameObject* fedTurtle = turtle(world, fedMsg, "Turtle", {-120, -380, 0}, {2.4f, 2.0f}, true);
  fedTurtle->transform().localScale = {200, 200, 1};
  m->fedMsg = fedMsg->ref();
  m->fedMsgPanel = speech(world, canvas, "fedMsgPanel", {120, 260, 0},
                          "Your fish is hungry. Open My Items and feed it.")->ref();
  eng::GameObject* coins = turtle(world, canvas, "turtleCoins", {-900, -640, 0}, {360, 300}, false);
  ui::image(world, coins, {.name = "Coins", .pos = {150, 90, 0}, .size = {110, 110}, .sprite = "Icons/coin"});
  m->turtleCoins = coins->ref();
  m->msgPanel = speech(world, canvas, "msgPanel", {120, 180, 0},
                       "A well fed fish earns coins, even while you are away. Now play a level to win more!")
                    ->ref();

  ui::Panel loading = ui::panel(world, canvas, {.name = "loading", .title = "Loading...", .size = {700, 300},
                                                .dim = 0.75f});
  m->loading = loading.root->ref();
}

}  // namespace gf
