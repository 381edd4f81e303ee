// The level scene "game": the field, the catapult, the aim, the top bar, the lamps and
// boosters beside the catapult, the banners and every menu of a level.
#include "game/shooter_scene.h"

#include <string>

#include "bubbles/tutorial_pages.h"
#include "bubbles/view_space.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/modules.h"
#include "game/shooter_panels.h"
#include "game/win_menu.h"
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
#include "ui/rolling_figure.h"
#include "ui/widgets.h"

namespace bub {
namespace {

namespace ui = gf::ui;

constexpr int kBackgrounds = 5;      // "Shooter/bg/0".."4"
constexpr float kTopBarY = 880;      // the top bar covers y 800..960, above the ceiling
constexpr float kBottomRowY = -878;  // boosters and lamps, level with the waiting ball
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
  eng::GameObject* bg = ui::object(world, nullptr, {.name = "Background", .size = {1080, 1920}});
  sprite(bg, "Shooter/bg/0", view::kLayerBack, 0);
  auto* backdrop = bg->add<Background>();
  for (int i = 0; i < kBackgrounds; ++i) backdrop->pictures.push_back("Shooter/bg/" + std::to_string(i));

  // Takes every press that no control above it takes: aiming and shooting.
  eng::GameObject* aim = ui::object(world, nullptr, {.name = kAimAreaObject, .size = {1080, 1920}});
  sprite(aim, "", view::kLayerField, -10)->raycastTarget = true;
  aim->add<AimInput>();

  ui::object(world, nullptr, {.name = kFieldObject})->add<BallField>();
  ui::object(world, nullptr, {.name = kAimLineObject})->add<AimLineView>();

  const eng::Vec3 launch = toWorld(layout::kCatapult);
  eng::GameObject* catapult = ui::object(world, nullptr,
                                         {.name = kCatapultObject,
                                          .pos = {launch.x, launch.y - 15, 0},
                                          .size = {view::kCatapultSize, view::kCatapultSize}});
  sprite(catapult, "Bubbles/catapult", view::kLayerField, 1)->raycastTarget = true;
  catapult->add<Catapult>();

  ui::object(world, nullptr, {.name = kFlyingObject});
  eng::GameObject* effects = ui::object(world, nullptr, {.name = kEffectsObject});
  effects->add<eng::Canvas>()->sortingLayer = view::kLayerEffects;  // pop-up texts draw over the balls
  ui::object(world, nullptr, {.name = "Sounds"})->add<ShooterSounds>();
}

// The top bar's counters, each group in its own well (a picture drawn at that width):
// the level and its target, the coins, the moves, the score with its star bar. The
// texts stay children of the bar (Canvas/TopBar/Moves, ...); each lies inside its well.
struct HudWell {
  const char* name;
  float x;
  int width;  // one of the widths art/ draws "Shooter/hud_well/<width>" at
};
constexpr float kWellHeight = 136;
constexpr HudWell kLevelWell{"LevelWell", -415, 230};
constexpr HudWell kCoinsWell{"CoinsWell", -190, 200};
constexpr HudWell kMovesWell{"MovesWell", 0, 160};
constexpr HudWell kScoreWell{"ScoreWell", 255, 300};

void well(eng::World& world, eng::GameObject* bar, const HudWell& w) {
  ui::image(world, bar,
            {.name = w.name,
             .pos = {w.x, 0, 0},
             .size = {static_cast<float>(w.width), kWellHeight},
             .sprite = "Shooter/hud_well/" + std::to_string(w.width)});
}

void buildTopBar(eng::World& world, eng::GameObject* canvas) {
  // The bar's picture takes taps so a tap on the counters never shoots.
  eng::GameObject* bar = &ui::image(world, canvas,
                                    {.name = "TopBar",
                                     .pos = {0, kTopBarY, 0},
                                     .size = {1080, 160},
                                     .sprite = "Shooter/top_bar",
                                     .takesTaps = true})
                              ->gameObject();
  bar->add<ShooterHud>();
  // The wells first: drawn under the texts.
  for (const HudWell& w : {kLevelWell, kCoinsWell, kMovesWell, kScoreWell}) well(world, bar, w);
  ui::text(world, bar,
           {.name = "Level",
            .pos = {kLevelWell.x, 30, 0},
            .size = {210, 50},
            .text = "Level 1",
            .fontSize = 36,
            .bold = true});
  // What the target counts (bubbles, or fish to free) in a small picture before it.
  ui::image(world, bar,
            {.name = "TargetIcon",
             .pos = {kLevelWell.x - 78, -28, 0},
             .size = {40, 40},
             .sprite = targetIcon(TargetType::ClearAll)});  // the level's own once the bar wakes
  ui::text(world, bar, {.name = "Target", .pos = {kLevelWell.x + 18, -28, 0}, .size = {170, 50}, .fontSize = 36});
  ui::image(world, bar,
            {.name = "CoinIcon", .pos = {kCoinsWell.x - 58, 0, 0}, .size = {56, 56}, .sprite = "Icons/coin"});
  ui::text(world, bar, {.name = "Coins", .pos = {kCoinsWell.x + 30, 0, 0}, .size = {120, 56}, .fontSize = 34});
  ui::text(world, bar,
           {.name = "MovesLabel", .pos = {kMovesWell.x, 44, 0}, .size = {140, 36}, .text = "MOVES", .fontSize = 26});
  ui::text(world, bar,
           {.name = "Moves", .pos = {kMovesWell.x, -14, 0}, .size = {140, 80}, .fontSize = 64, .bold = true});
  ui::text(world, bar,
           {.name = "Score",
            .pos = {kScoreWell.x, 32, 0},
            .size = {270, 50},
            .text = "0",
            .fontSize = 38,
            .bold = true});
  eng::GameObject* stars =
      ui::object(world, bar, {.name = "StarBar", .pos = {kScoreWell.x, -30, 0}, .size = {220, 30}});
  ui::image(world, stars, {.name = "Back", .size = {220, 30}, .sprite = "UI/bar_back"});
  ui::image(world, stars,
            {.name = "Fill",
             .size = {220, 30},
             .sprite = "UI/bar_fill_feed",
             .fill = eng::FillMethod::Horizontal,
             .fillAmount = 0});
  for (int i = 0; i < 3; ++i)
    ui::image(world, stars,
              {.name = "Star" + std::to_string(i + 1),
               .pos = {-60.0f + 90 * i, 0, 0},
               .size = {40, 40},
               .sprite = "Icons/star_empty"});
  ui::button(world, bar,
             {.name = "PauseBtn",
              .pos = {472, 0, 0},
              .size = {104, 104},
              .sprite = "Icons/settings",
              .target = canvas->ref(),
              .op = "PauseGame"});
}

void buildBottomRow(eng::World& world, eng::GameObject* canvas) {
  eng::GameObject* boosters = ui::object(world, canvas, {.name = "Boosters"});
  // Tiles with a picture of what the booster does; the prices are the level's.
  const char* pictures[kBoostTypeCount] = {"Shooter/booster/extra", "Shooter/booster/2", "Shooter/booster/aim"};
  const ShooterLevelDef prices;
  for (int t = 0; t < kBoostTypeCount; ++t) {
    eng::Image* tile = ui::image(world, boosters,
                                 {.name = "Boost" + std::to_string(t),
                                  .pos = {-482.0f + 98 * t, kBottomRowY + 12, 0},
                                  .size = {96, 96},
                                  .sprite = "UI/tile",
                                  .takesTaps = true});
    eng::GameObject* b = &tile->gameObject();
    b->add<BoosterButton>()->type = t;
    ui::image(world, b, {.name = "Picture", .pos = {0, 4, 0}, .size = {64, 64}, .sprite = pictures[t]});
    // The price under the tile, in coins: the coin, then the figure.
    ui::image(world, b, {.name = "Coin", .pos = {-26, -64, 0}, .size = {34, 34}, .sprite = "Icons/coin"});
    ui::text(world, b,
             {.name = "Price",
              .pos = {16, -64, 0},
              .size = {60, 34},
              .text = std::to_string(prices.boostPrices[static_cast<std::size_t>(t)]),
              .fontSize = 28,
              .color = eng::Color::rgba8(255, 224, 120),
              .bold = true});
    ui::image(world, b,
              {.name = "Armed",
               .size = {118, 118},
               .sprite = "UI/highlight",
               .color = eng::Color::white(0.7f),
               .shown = false});
  }
  eng::GameObject* lamps = ui::object(world, canvas, {.name = "Lamps"});
  for (int i = 0; i < 3; ++i) {
    eng::Image* base = ui::image(world, lamps,
                                 {.name = "Lamp" + std::to_string(i + 1),
                                  .pos = {300.0f + 92 * i, kBottomRowY, 0},
                                  .size = {84, 112},
                                  .sprite = "Shooter/lamp",
                                  .color = kDim,
                                  .takesTaps = true});
    eng::GameObject* lamp = &base->gameObject();
    auto* l = lamp->add<LampButton>();
    l->color = i;
    l->power = i + 1;
    ui::image(world, lamp,
              {.name = "Fill",
               .size = {84, 112},
               .sprite = "Shooter/lamp",
               .color = ballColor(i),
               .fill = eng::FillMethod::Vertical,
               .fillAmount = 0});
    ui::image(world, lamp,
              {.name = "Light",
               .size = {130, 150},
               .sprite = "UI/highlight",
               .color = eng::Color::white(0.8f),
               .shown = false});
    ui::image(world, lamp,
              {.name = "Lightning", .pos = {0, 10, 0}, .size = {120, 120}, .sprite = "Effects/sparkle", .shown = false});
    // The first full charge says what a full lamp does; the hints sit side by side above
    // the lamps, inside the screen.
    const float lampX = 300.0f + 92 * i;
    eng::GameObject* hint =
        &ui::image(world, lamp,
                   {.name = "Hint", .pos = {380 - lampX, 170, 0}, .size = {300, 130}, .sprite = "UI/message_panel"})
             ->gameObject();
    ui::text(world, hint,
             {.name = "Text",
              .size = {280, 120},
              .text = "Lamp full!\nLoad a " + std::string(kLampColourNames[i]) + " bubble, tap the lamp",
              .fontSize = 26,
              .color = eng::Color::rgba8(150, 70, 20),
              .bold = true});
    hint->setActive(false);
  }
}

eng::GameObject* banner(eng::World& world, eng::GameObject* canvas, const std::string& name, const std::string& text) {
  eng::GameObject* b =
      &ui::image(world, canvas, {.name = name, .pos = {0, 120, 0}, .size = {820, 300}, .sprite = "UI/message_panel"})
           ->gameObject();
  ui::text(world, b,
           {.name = "Text",
            .pos = {0, 0, 0},
            .size = {760, 200},
            .text = text,
            .fontSize = 72,
            .color = eng::Color::rgba8(150, 70, 20),
            .bold = true});
  b->setActive(false);
  return b;
}

eng::GameObject* infoMenu(eng::World& world, eng::GameObject* canvas, const std::string& name, const PanelText& t,
                          const std::string& closeOp) {
  eng::GameObject* m = ui::panel(world, canvas, {.name = name, .title = std::string(t.title)}).root;
  ui::image(world, m, {.name = "Picture", .pos = {0, 250, 0}, .size = {240, 240}, .sprite = std::string(t.picture)});
  ui::text(world, m,
           {.name = "Label", .pos = {0, -60, 0}, .size = {800, 360}, .text = std::string(t.text), .fontSize = 40});
  ui::button(world, m, {.name = "OkBtn", .pos = {0, -380, 0}, .target = canvas->ref(), .op = closeOp, .label = "OK"});
  return m;
}

void buildMenus(eng::World& world, eng::GameObject* canvas) {
  const eng::ObjRef c = canvas->ref();
  eng::GameObject* pre = ui::object(world, canvas, {.name = "PreTutorial", .pos = {0, -560, 0}, .size = {900, 160}});
  // A soft dark band under the words keeps them readable over the kelp; it takes no taps.
  ui::image(world, pre, {.name = "Back", .size = {960, 170}, .color = {0.02f, 0.08f, 0.16f, 0.5f}});
  ui::text(world, pre,
           {.name = "Text",
            .size = {900, 160},
            .text = "Drag to aim, let go to shoot.\nTap the catapult to swap bubbles.",
            .fontSize = 42,
            .bold = true});
  pre->setActive(false);
  banner(world, canvas, "OutOfMoves", "Out of moves!");
  banner(world, canvas, "LevelCleared", "Level cleared!");

  eng::GameObject* play = ui::panel(world, canvas, {.name = "PlayMenu", .title = "Level"}).root;
  ui::text(world, play, {.name = "Target", .pos = {0, 180, 0}, .size = {780, 200}, .fontSize = 50});
  ui::text(world, play,
           {.name = "Range",
            .pos = {0, 330, 0},
            .size = {700, 60},
            .fontSize = 38,
            .color = eng::Color::rgba8(255, 224, 120),
            .bold = true})
      ->gameObject()
      .add<gf::textLevel>();
  ui::button(world, play,
             {.name = "PlayBtn",
              .pos = {0, -110, 0},
              .size = {460, 150},
              .target = c,
              .op = "Play",
              .label = "PLAY",
              .labelSize = 60});
  ui::button(world, play,
             {.name = "MapBtn",
              .pos = {0, -290, 0},
              .sprite = "UI/button_blue",
              .target = c,
              .op = "OpenMap",
              .label = "LEVELS"});
  ui::button(world, play,
             {.name = "HomeBtn",
              .pos = {0, -440, 0},
              .size = {320, 120},
              .sprite = "UI/button_red",
              .target = c,
              .op = "LeaveToTank",
              .label = "BACK",
              .labelSize = 42});

  eng::GameObject* target =
      ui::panel(world, canvas,
                {.name = "TargetPanel", .title = "Level", .sprite = "UI/panel_small", .size = {820, 500}})
          .root;
  ui::text(world, target, {.name = "Target", .pos = {0, -20, 0}, .size = {740, 120}, .fontSize = 52, .bold = true});
  ui::text(world, target,
           {.name = "Coins",
            .pos = {0, -150, 0},
            .size = {740, 70},
            .fontSize = 40,
            .color = eng::Color::rgba8(255, 224, 120)})
      ->gameObject()
      .add<gf::TargetCoinsPanel>();
  target->add<eng::Button>()->addHandler(c, "CloseTargetPanel");  // a tap anywhere closes it

  eng::GameObject* pages = ui::panel(world, canvas, {.name = "TutorialPages", .title = "TIP"}).root;
  ui::image(world, pages, {.name = "Picture", .pos = {0, 250, 0}, .size = {240, 240}});
  ui::text(world, pages, {.name = "Label", .pos = {0, -40, 0}, .size = {800, 300}, .fontSize = 42});
  ui::button(world, pages,
             {.name = "OkBtn", .pos = {0, -380, 0}, .target = c, .op = "CloseTutorialPage", .label = "OK"});

  infoMenu(world, canvas, "TutorialMenu", howToPlay(), "CloseTutorial");
  for (int n = 1; n <= kBoosterTutorialCount; ++n)
    infoMenu(world, canvas, "BoosterTutorial" + std::to_string(n), *boosterTutorial(n), "CloseTutorial");

  eng::GameObject* pause = ui::panel(world, canvas, {.name = "PauseMenu", .title = "PAUSED", .size = {860, 900}}).root;
  ui::button(world, pause, {.name = "ResumeBtn", .pos = {0, 110, 0}, .target = c, .op = "Resume", .label = "RESUME"});
  ui::button(world, pause,
             {.name = "QuitBtn",
              .pos = {0, -90, 0},
              .sprite = "UI/button_red",
              .target = c,
              .op = "GiveUp",
              .label = "GIVE UP"});
  ui::text(world, pause,
           {.name = "Note", .pos = {0, -230, 0}, .size = {760, 60}, .text = "Giving up costs a life", .fontSize = 34});

  eng::GameObject* cont = ui::panel(world, canvas, {.name = "ContinueMenu", .title = "OUT OF MOVES"}).root;
  ui::image(world, cont, {.name = "Icon", .pos = {0, 250, 0}, .size = {180, 180}, .sprite = "Shooter/booster/3"});
  ui::text(world, cont, {.name = "Text", .pos = {0, 20, 0}, .size = {800, 240}, .fontSize = 44});
  ui::button(world, cont,
             {.name = "ContinueBtn", .pos = {0, -210, 0}, .target = c, .op = "AcceptContinue", .label = "CONTINUE"});
  ui::button(world, cont,
             {.name = "NoBtn",
              .pos = {0, -370, 0},
              .sprite = "UI/button_red",
              .target = c,
              .op = "DeclineContinue",
              .label = "NO THANKS",
              .labelSize = 44});
  ui::text(world, cont,
           {.name = "Note",
            .pos = {0, -470, 0},
            .size = {760, 60},
            .fontSize = 38,
            .color = eng::Color::rgba8(255, 140, 120),
            .bold = true});

  eng::GameObject* failed =
      ui::panel(world, canvas, {.name = "FailedMenu", .title = "LEVEL FAILED", .size = {860, 900}}).root;
  ui::text(world, failed, {.name = "Text", .pos = {0, 60, 0}, .size = {760, 200}, .fontSize = 48});
  ui::button(world, failed, {.name = "CloseBtn", .pos = {0, -240, 0}, .target = c, .op = "CloseFailed", .label = "OK"});

  buildWinMenu(world, canvas);

  eng::GameObject* congrats = ui::panel(world, canvas, {.name = "Congratulations", .title = "CONGRATULATIONS!"}).root;
  ui::text(world, congrats,
           {.name = "Text",
            .pos = {0, 40, 0},
            .size = {800, 300},
            .text = "You have played every level!\nFrom now on the game picks levels for you.",
            .fontSize = 44});
  ui::button(world, congrats,
             {.name = "OkBtn", .pos = {0, -300, 0}, .target = c, .op = "CloseCongratulations", .label = "OK"});

  eng::GameObject* loading =
      ui::panel(world, canvas, {.name = "Loading", .sprite = "UI/panel_small", .size = {700, 300}, .dim = 0.85f}).root;
  ui::text(world, loading, {.name = "Text", .size = {600, 120}, .text = "Loading...", .fontSize = 60, .bold = true});
}

}  // namespace

void buildShooterLevelScene(eng::World& world, const ShooterSceneDef& def) {
  eng::sortingLayers(world) = {view::kLayerBack, view::kLayerField, view::kLayerEffects, view::kLayerUi};
  // The state holder and the level first: everything else finds them when it wakes.
  ui::object(world, nullptr, {.name = "LevelState"})->add<ShooterStatus>();
  ui::object(world, nullptr, {.name = "LevelManager"})->add<ShooterLevel>();
  if (def.defaultFlow) ui::object(world, nullptr, {.name = "DefaultFlow"})->add<DefaultLevelFlow>();
  buildField(world);

  eng::GameObject* canvas = ui::object(world, nullptr, {.name = "Canvas", .size = {1080, 1920}});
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
