// The level scene "game": the field, the catapult, the aim, the top bar, the lamps and
// boosters beside the catapult, the banners and every menu of a level.
#include <string>

#include "bubbles/tutorial_pages.h"
#include "bubbles/view_space.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/modules.h"
#include "game/shooter_panels.h"
#include "game/win_menu.h"
#include "game/shooter_scene.h"
#include "services/ad_placements.h"
#include "shooter/aim_view.h"
#include "shooter/background.h"
#include "shooter/ball_behaviour.h"
#include "shooter/ball_field.h"
#include "shooter/catapult.h"
#include "shooter/level_caption.h"
#include "shooter/level_flow.h"
#include "shooter/shooter_hud.h"
#include "shooter/shooter_level.h"
#include "shooter/shooter_menus.h"
#include "shooter/shooter_sounds.h"
#include "shooter/shooter_status.h"
#include "shooter/star_and_coins.h"
#include "shooter/ui_parts.h"
#include "ui/rolling_figure.h"

namespace bub {
namespace {

constexpr int kBackgrounds = 5;       // "Shooter/bg/0".."4"
constexpr float kTopBarY = 880;       // the top bar covers y 800..960, above the ceiling
constexpr float kBottomRowY = -878;   // boosters and lamps, level with the waiting ball
const eng::Color kDim{1, 1, 1, 0.35f};
// The lamps' colours in words, as the bubbles of colours 0..2 look.
constexpr const char* kLampColourNames[3] = {"red", "yellow", "green"};

eng::SpriteRenderer* sprite(eng::GameObject* o, const std::string& path, const char* layer, int order) {
  auto* sr = o->add<eng::SpriteRenderer>();
  sr->sprite = path;
  sr->sortingLayer = layer;
  sr->sortingOrder = order;
  return sr;
}

void buildField(eng::World& world) {
  eng::GameObject* bg = ui::object(world, nullptr, "Background", {}, {1080, 1920});
  sprite(bg, "Shooter/bg/0", view::kLayerBack, 0);
  auto* backdrop = bg->add<Background>();
  for (int i = 0; i < kBackgrounds; ++i) backdrop->pictures.push_back("Shooter/bg/" + std::to_string(i));

  // Takes every press that no control above it takes: aiming and shooting.
  eng::GameObject* aim = ui::object(world, nullptr, kAimAreaObject, {}, {1080, 1920});
  sprite(aim, "", view::kLayerField, -10)->raycastTarget = true;
  aim->add<AimInput>();

  ui::object(world, nullptr, kFieldObject)->add<BallField>();
  ui::object(world, nullptr, kAimLineObject)->add<AimLineView>();

  const eng::Vec3 launch = toWorld(layout::kCatapult);
  eng::GameObject* catapult = ui::object(world, nullptr, kCatapultObject, {launch.x, launch.y - 15, 0},
                                         {view::kCatapultSize, view::kCatapultSize});
  sprite(catapult, "Bubbles/catapult", view::kLayerField, 1)->raycastTarget = true;
  catapult->add<Catapult>();

  ui::object(world, nullptr, kFlyingObject);
  eng::GameObject* effects = ui::object(world, nullptr, kEffectsObject);
  effects->add<eng::Canvas>()->sortingLayer = view::kLayerEffects;  // pop-up texts draw over the balls
  ui::object(world, nullptr, "Sounds")->add<ShooterSounds>();
}

void buildTopBar(eng::World& world, eng::GameObject* canvas) {
  // The bar's picture takes taps so a tap on the counters never shoots.
  eng::GameObject* bar = &ui::image(world, canvas, "TopBar", "UI/hud_bar", {0, kTopBarY, 0}, {1080, 160},
                                    eng::Color::white(), true)->gameObject();
  bar->add<ShooterHud>();
  ui::text(world, bar, "Level", "Level 1", {-400, 32, 0}, {240, 56}, {40, eng::Color::white(), true});
  ui::text(world, bar, "Target", "", {-400, -28, 0}, {240, 56}, {40});
  ui::image(world, bar, "CoinIcon", "Icons/coin", {-232, 0, 0}, {56, 56});
  ui::text(world, bar, "Coins", "", {-160, 0, 0}, {110, 56}, {36});
  ui::text(world, bar, "MovesLabel", "MOVES", {0, 50, 0}, {200, 40}, {28});
  ui::text(world, bar, "Moves", "", {0, -12, 0}, {200, 90}, {76, eng::Color::white(), true});
  ui::text(world, bar, "Score", "0", {270, 34, 0}, {260, 56}, {42, eng::Color::white(), true});
  eng::GameObject* stars = ui::object(world, bar, "StarBar", {270, -32, 0}, {240, 32});
  ui::image(world, stars, "Back", "UI/bar_back", {}, {240, 32});
  ui::image(world, stars, "Fill", "UI/bar_fill_feed", {}, {240, 32})->fillMethod = eng::FillMethod::Horizontal;
  stars->find("Fill")->get<eng::Image>()->setFillAmount(0);
  for (int i = 0; i < 3; ++i)
    ui::image(world, stars, "Star" + std::to_string(i + 1), "Icons/star_empty", {-60.0f + 90 * i, 0, 0}, {44, 44});
  ui::button(world, bar, "PauseBtn", "", {478, 0, 0}, canvas->ref(), "PauseGame", {},
             {"Icons/settings", {112, 112}, 40});
}

void buildBottomRow(eng::World& world, eng::GameObject* canvas) {
  eng::GameObject* boosters = ui::object(world, canvas, "Boosters");
  // Tiles with a picture of what the booster does; the prices are the level's.
  const char* pictures[kBoostTypeCount] = {"Bubbles/4", "Shooter/booster/2", ""};
  const char* labels[kBoostTypeCount] = {"+1", "", "AIM"};
  const ShooterLevelDef prices;
  for (int t = 0; t < kBoostTypeCount; ++t) {
    eng::Image* tile = ui::image(world, boosters, "Boost" + std::to_string(t), "UI/tile",
                                 {-482.0f + 98 * t, kBottomRowY + 12, 0}, {96, 96}, eng::Color::white(), true);
    eng::GameObject* b = &tile->gameObject();
    b->add<BoosterButton>()->type = t;
    if (pictures[t][0]) ui::image(world, b, "Picture", pictures[t], {0, 4, 0}, {64, 64});
    if (labels[t][0]) ui::text(world, b, "Label", labels[t], {0, 4, 0}, {90, 50}, {30, eng::Color::white(), true});
    ui::text(world, b, "Price", std::to_string(prices.boostPrices[static_cast<std::size_t>(t)]), {0, -62, 0}, {96, 34},
             {28, eng::Color::rgba8(255, 224, 120), true});
    eng::GameObject* armed = &ui::image(world, b, "Armed", "UI/highlight", {}, {118, 118},
                                        eng::Color::white(0.7f))->gameObject();
    armed->setActive(false);
  }
  eng::GameObject* lamps = ui::object(world, canvas, "Lamps");
  for (int i = 0; i < 3; ++i) {
    eng::Image* base = ui::image(world, lamps, "Lamp" + std::to_string(i + 1), "Shooter/lamp",
                                 {300.0f + 92 * i, kBottomRowY, 0}, {84, 112}, kDim, true);
    eng::GameObject* lamp = &base->gameObject();
    auto* l = lamp->add<LampButton>();
    l->color = i;
    l->power = i + 1;
    eng::Image* fill = ui::image(world, lamp, "Fill", "Shooter/lamp", {}, {84, 112}, ballColor(i));
    fill->fillMethod = eng::FillMethod::Vertical;
    fill->setFillAmount(0);
    eng::GameObject* light = &ui::image(world, lamp, "Light", "UI/highlight", {}, {130, 150},
                                        eng::Color::white(0.8f))->gameObject();
    light->setActive(false);
    ui::image(world, lamp, "Lightning", "Effects/sparkle", {0, 10, 0}, {120, 120})->gameObject().setActive(false);
    // The first full charge says what a full lamp does; the hints sit side by side above
    // the lamps, inside the screen.
    const float lampX = 300.0f + 92 * i;
    eng::GameObject* hint = &ui::image(world, lamp, "Hint", "UI/message_panel", {380 - lampX, 170, 0}, {300, 130})
                                 ->gameObject();
    ui::text(world, hint, "Text", "Lamp full!\nLoad a " + std::string(kLampColourNames[i]) + " bubble, tap the lamp",
             {}, {280, 120}, {26, eng::Color::rgba8(150, 70, 20), true});
    hint->setActive(false);
  }
}

eng::GameObject* banner(eng::World& world, eng::GameObject* canvas, const std::string& name, const std::string& text) {
  eng::GameObject* b = &ui::image(world, canvas, name, "UI/message_panel", {0, 120, 0}, {820, 300})->gameObject();
  ui::text(world, b, "Text", text, {0, 0, 0}, {760, 200}, {72, eng::Color::rgba8(150, 70, 20), true});
  b->setActive(false);
  return b;
}

eng::GameObject* infoMenu(eng::World& world, eng::GameObject* canvas, const std::string& name, const PanelText& t,
                          const std::string& closeOp) {
  eng::GameObject* m = ui::modal(world, canvas, name, std::string(t.title));
  ui::image(world, m, "Picture", std::string(t.picture), {0, 250, 0}, {240, 240});
  ui::text(world, m, "Label", std::string(t.text), {0, -40, 0}, {800, 300}, {40});
  ui::button(world, m, "OkBtn", "OK", {0, -380, 0}, canvas->ref(), closeOp);
  return m;
}

void buildMenus(eng::World& world, eng::GameObject* canvas) {
  const eng::ObjRef c = canvas->ref();
  eng::GameObject* pre = ui::object(world, canvas, "PreTutorial", {0, -560, 0}, {900, 160});
  ui::text(world, pre, "Text", "Drag to aim, let go to shoot.\nTap the catapult to swap bubbles.", {}, {900, 160},
           {42, eng::Color::white(), true});
  pre->setActive(false);
  banner(world, canvas, "OutOfMoves", "Out of moves!");
  banner(world, canvas, "LevelCleared", "Level cleared!");

  eng::GameObject* play = ui::modal(world, canvas, "PlayMenu", "Level");
  ui::text(world, play, "Target", "", {0, 180, 0}, {780, 200}, {50});
  ui::text(world, play, "Range", "", {0, 330, 0}, {700, 60}, {38, eng::Color::rgba8(255, 224, 120), true})
      ->gameObject()
      .add<gf::textLevel>();
  ui::button(world, play, "PlayBtn", "PLAY", {0, -110, 0}, c, "Play", {}, {"UI/button_green", {460, 150}, 60});
  ui::button(world, play, "MapBtn", "LEVELS", {0, -290, 0}, c, "OpenMap", {}, {"UI/button_blue", {400, 130}, 46});
  ui::button(world, play, "HomeBtn", "BACK", {0, -440, 0}, c, "LeaveToTank", {}, {"UI/button_red", {320, 120}, 42});

  eng::GameObject* target = ui::modal(world, canvas, "TargetPanel", "Level", {"UI/panel_small", {820, 500}, {0, 0, 0}});
  ui::text(world, target, "Target", "", {0, -20, 0}, {740, 120}, {52, eng::Color::white(), true});
  ui::text(world, target, "Coins", "", {0, -150, 0}, {740, 70}, {40, eng::Color::rgba8(255, 224, 120)})
      ->gameObject()
      .add<gf::TargetCoinsPanel>();
  target->add<eng::Button>()->addHandler(c, "CloseTargetPanel");  // a tap anywhere closes it

  eng::GameObject* pages = ui::modal(world, canvas, "TutorialPages", "TIP");
  ui::image(world, pages, "Picture", "", {0, 250, 0}, {240, 240});
  ui::text(world, pages, "Label", "", {0, -40, 0}, {800, 300}, {42});
  ui::button(world, pages, "OkBtn", "OK", {0, -380, 0}, c, "CloseTutorialPage");

  infoMenu(world, canvas, "TutorialMenu", howToPlay(), "CloseTutorial");
  for (int n = 1; n <= kBoosterTutorialCount; ++n)
    infoMenu(world, canvas, "BoosterTutorial" + std::to_string(n), *boosterTutorial(n), "CloseTutorial");

  eng::GameObject* pause = ui::modal(world, canvas, "PauseMenu", "PAUSED", {"UI/panel", {860, 900}, {0, 0, 0}});
  ui::button(world, pause, "ResumeBtn", "RESUME", {0, 110, 0}, c, "Resume");
  ui::button(world, pause, "QuitBtn", "GIVE UP", {0, -90, 0}, c, "GiveUp", {}, {"UI/button_red", {400, 130}, 46});
  ui::text(world, pause, "Note", "Giving up costs a life", {0, -230, 0}, {760, 60}, {34});

  eng::GameObject* cont = ui::modal(world, canvas, "ContinueMenu", "OUT OF MOVES");
  ui::image(world, cont, "Icon", "Shooter/booster/3", {0, 250, 0}, {180, 180});
  ui::text(world, cont, "Text", "", {0, 20, 0}, {800, 240}, {44});
  ui::button(world, cont, "ContinueBtn", "CONTINUE", {0, -210, 0}, c, "AcceptContinue");
  ui::button(world, cont, "NoBtn", "NO THANKS", {0, -370, 0}, c, "DeclineContinue", {}, {"UI/button_red", {400, 130}, 44});
  ui::text(world, cont, "Note", "", {0, -470, 0}, {760, 60}, {38, eng::Color::rgba8(255, 140, 120), true});

  eng::GameObject* failed = ui::modal(world, canvas, "FailedMenu", "LEVEL FAILED", {"UI/panel", {860, 900}, {0, 0, 0}});
  ui::text(world, failed, "Text", "", {0, 60, 0}, {760, 200}, {48});
  ui::button(world, failed, "CloseBtn", "OK", {0, -240, 0}, c, "CloseFailed");

  buildWinMenu(world, canvas);

  eng::GameObject* congrats = ui::modal(world, canvas, "Congratulations", "CONGRATULATIONS!");
  ui::text(world, congrats, "Text", "You have played every level!\nFrom now on the game picks levels for you.",
           {0, 40, 0}, {800, 300}, {44});
  ui::button(world, congrats, "OkBtn", "OK", {0, -300, 0}, c, "CloseCongratulations");

  eng::GameObject* loading = ui::modal(world, canvas, "Loading", "", {"UI/panel_small", {700, 300}, {0, 0, 0}, 0.85f});
  ui::text(world, loading, "Text", "Loading...", {}, {600, 120}, {60, eng::Color::white(), true});
}

}  // namespace

void buildShooterLevelScene(eng::World& world, const ShooterSceneDef& def) {
  world.sortingLayers = {view::kLayerBack, view::kLayerField, view::kLayerEffects, view::kLayerUi};
  // The state holder and the level first: everything else finds them when it wakes.
  ui::object(world, nullptr, "LevelState")->add<ShooterStatus>();
  ui::object(world, nullptr, "LevelManager")->add<ShooterLevel>();
  if (def.defaultFlow) ui::object(world, nullptr, "DefaultFlow")->add<DefaultLevelFlow>();
  buildField(world);

  eng::GameObject* canvas = ui::object(world, nullptr, "Canvas", {}, {1080, 1920});
  canvas->add<eng::Canvas>()->sortingLayer = view::kLayerUi;
  canvas->add<eng::CanvasScaler>();
  canvas->add<ShooterMenus>();
  canvas->add<BackButton>()->manager = canvas->ref();
  // The menu layer's start is the level's one interstitial; the loads start with it.
  canvas->add<gf::Ads_Initialization>();
  canvas->add<gf::LevelInterstitial>();
  buildTopBar(world, canvas);
  buildBottomRow(world, canvas);
  buildMenus(world, canvas);
  buildBoostShop(world, canvas);
  buildBoosterOffer(world, canvas);
}

}  // namespace bub

namespace gf {
void buildShooterScene(eng::World& world) { bub::buildShooterLevelScene(world); }
}  // namespace gf
