// The demo tank's objects. Sprites come from the generated art; a sprite the art does
// not have yet simply draws nothing, so the scene works with any asset folder.
#include "app/demo_scene.h"

#include <numbers>
#include <string>

#include "app/demo_swim.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprites.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "ui/widgets.h"

namespace app {
namespace {

namespace ui = gf::ui;

// Builds a sample tank with swimming fish, decorations, bubbles and a working HUD. addDemoScene
// registers a builder with the world; when the scene is loaded, buildDemoTank creates the tank
// first, then the objects that hang from it, then the canvas. Positions, sizes and speeds are
// drawn from the world's own random generator, so the order of creation and of the draws decides
// what a given seed looks like.
constexpr int kFishTypes = 36;
constexpr int kDecorationTypes = 36;
// Half of 3 x 1080, the width of the HUD bar. Fish turn this into a range 120 units short of each
// edge, decorations into one 80 short.
constexpr float kTankHalfWidth = 1620;  // the background is three screens wide
constexpr float kSandTop = -690;        // where the sand starts in the tank pictures
constexpr float kDecorationHeight = 600;  // Decoration/<n> pictures stand on their bottom edge

void addFish(eng::World& w, eng::GameObject* tank, int index) {
  eng::Random& rnd = w.random();
  // Types count from 1 and wrap: index 0 is type 1, index 35 is type 36 and index 36 is type 1
  // again.
  const int type = 1 + index % kFishTypes;
  const std::string base = "FishAnim/" + std::to_string(type);
  eng::GameObject* fish = w.create("Fish" + std::to_string(index), tank);
  const float size = rnd.value();  // babies, young and grown fish, as in the tank
  const bool baby = size < 0.2f;
  // A draw of 0.1 is a baby, 0.4 a young fish at 0.7 and 0.9 a grown one at 1. Babies keep scale 1
  // because they have a picture of their own instead of a shrunken adult.
  const float scale = baby ? 1.0f : size < 0.6f ? 0.7f : 1.0f;
  fish->transform().localScale = {scale, scale, 1};
  auto* sr = fish->add<eng::SpriteRenderer>();
  sr->sortingLayer = "Fish";
  // A distinct order per fish keeps overlapping fish from swapping places. Bubbles use 1000 and
  // food 2000 in the same layer, so both stay in front while there are no more than 1000 fish.
  sr->sortingOrder = index;
  if (baby) {
    sr->sprite = base + "/baby";
  } else {
    sr->sprite = base + "/0";
    auto* anim = fish->add<eng::Animator>();
    eng::Animator::State swim;
    for (int f = 0; f < 4; ++f) swim.frames.push_back(base + "/" + std::to_string(f));
    // Four frames at 5 to 9 a second make a cycle of 0.8 to 0.44 seconds. Babies skip this draw,
    // so changing who is a baby shifts the later draws too.
    swim.framesPerSecond = rnd.range(5.0f, 9.0f);
    anim->states["swim"] = swim;
    anim->play("swim");
  }
  auto* s = fish->add<DemoSwim>();
  // The sign is drawn apart from the size, so a fish goes either way but is never slower than 35.
  s->speed = rnd.range(35.0f, 110.0f) * (rnd.value() < 0.5f ? -1 : 1);
  s->minX = -kTankHalfWidth + 120;
  s->maxX = kTankHalfWidth - 120;
  s->baseY = rnd.range(-560.0f, 640.0f);
  s->bobAmplitude = rnd.range(6.0f, 22.0f);
  // A phase from the whole circle keeps the fish from bobbing in step.
  s->bobPhase = rnd.range(0.0f, 2 * std::numbers::pi_v<float>);
  // Reads minX, maxX and baseY, so it has to follow their assignments.
  fish->transform().localPosition() = {rnd.range(s->minX, s->maxX), s->baseY, 0};
}

void addDecoration(eng::World& w, eng::GameObject* tank, int index) {
  eng::Random& rnd = w.random();
  eng::GameObject* dec = w.create("Decoration" + std::to_string(index), tank);
  const float scale = rnd.range(0.26f, 0.42f);
  // Between -905 and -700, so the foot is always below the top of the sand. With scale 0.3 and
  // bottom -800 the centre lands at -800 + 300 * 0.3 = -710.
  const float bottom = rnd.range(-905.0f, kSandTop - 10);
  // Drawn centred: lift by half the picture so it stands on `bottom`.
  dec->transform().localPosition() = {rnd.range(-kTankHalfWidth + 80, kTankHalfWidth - 80),
                                    bottom + kDecorationHeight / 2 * scale, 0};
  dec->transform().localScale = {scale, scale, 1};
  auto* sr = dec->add<eng::SpriteRenderer>();
  sr->sprite = "Decoration/" + std::to_string(1 + index % kDecorationTypes);
  sr->sortingOrder = static_cast<int>(-bottom);  // nearer the front glass, drawn later
}

void addBubbles(eng::World& w, eng::GameObject* tank, float x) {
  eng::GameObject* o = w.create("Bubbles", tank);
  // 30 units below the top of the sand, so the bubbles seem to come out of it.
  o->transform().localPosition() = {x, -720, 0};
  auto* ps = o->add<eng::ParticleSystem>();
  ps->sprite = w.sprites().find("Effects/bubble") ? "Effects/bubble" : "";
  ps->color = {0.85f, 0.95f, 1, 0.55f};
  ps->sortingLayer = "Fish";
  ps->sortingOrder = 1000;
  ps->loop = true;
  ps->playOnAwake = true;
  ps->rate = 5;
  // With a rate of 5 this keeps about 55 bubbles alive per column; raising either number raises
  // the drawing cost in proportion.
  ps->lifetime = 11;
  ps->speedRange = {110, 170};
  ps->sizeRange = {10, 30};
  ps->spreadDegrees = 6;
  ps->emitBox = {30, 0};
}

void addHud(eng::World& w) {
  eng::GameObject* canvas = w.create("Canvas");
  auto* c = canvas->add<eng::Canvas>();
  c->sortingLayer = "UI";
  canvas->add<eng::CanvasScaler>();
  ui::image(w, canvas,
            {.name = "HudBar",
             .pos = {0, 878, 0},
             .size = {1080, 164},
             .color = eng::Color::rgba8(6, 28, 58, 150),
             .takesTaps = true});
  ui::image(w, canvas,
            {.name = "CoinIcon", .pos = {-470, 880, 0}, .size = {96, 96}, .sprite = "Icons/coin", .takesTaps = true});
  eng::Text* coins = ui::text(w, canvas,
                              {.name = "Coins",
                               .pos = {-300, 880, 0},
                               .size = {220, 80},
                               .text = "12,400",
                               .fontSize = 50,
                               .align = eng::TextAlign::Left,
                               .bold = true});
  ui::image(w, canvas,
            {.name = "GemIcon", .pos = {-120, 880, 0}, .size = {96, 96}, .sprite = "Icons/gem", .takesTaps = true});
  ui::text(w, canvas,
           {.name = "Gems",
            .pos = {-10, 880, 0},
            .size = {110, 80},
            .text = "35",
            .fontSize = 50,
            .align = eng::TextAlign::Left,
            .bold = true});
  ui::image(
      w, canvas,
      {.name = "LevelIcon", .pos = {170, 880, 0}, .size = {110, 110}, .sprite = "Icons/level", .takesTaps = true});
  ui::text(w, canvas,
           {.name = "Level", .pos = {170, 876, 0}, .size = {110, 110}, .text = "7", .fontSize = 44, .bold = true});
  ui::image(w, canvas,
            {.name = "ExpBack",
             .pos = {380, 880, 0},
             .size = {260, 36},
             .color = eng::Color::rgba8(0, 0, 0, 110),
             .takesTaps = true});
  // 250 x 26 inside the 260 x 36 back leaves a rim of 5 units all round. The object is kept so
  // that DemoHud can be given its image below.
  eng::GameObject* exp = &ui::image(w, canvas,
                                    {.name = "ExpFill",
                                     .pos = {380, 880, 0},
                                     .size = {250, 26},
                                     .color = eng::Color::rgba8(255, 200, 60),
                                     .takesTaps = true})
                              ->gameObject();
  exp->get<eng::Image>()->fillMethod = eng::FillMethod::Horizontal;
  ui::text(w, canvas,
           {.name = "ExpLabel",
            .pos = {380, 830, 0},
            .size = {260, 40},
            .text = "experience",
            .fontSize = 26,
            .color = eng::Color::white(0.85f)});

  // The feeding timer: the icon dimmed, with its lit part as a pie over it.
  ui::image(w, canvas,
            {.name = "TimerBack",
             .pos = {-430, -810, 0},
             .size = {140, 140},
             .sprite = "Icons/refill",
             .color = eng::Color{1, 1, 1, 0.3f},
             .takesTaps = true});
  // Same place, size and sprite as TimerBack; change both together or the lit part no longer lies
  // on the dimmed one.
  eng::GameObject* timer =
      &ui::image(
           w, canvas,
           {.name = "Timer", .pos = {-430, -810, 0}, .size = {140, 140}, .sprite = "Icons/refill", .takesTaps = true})
           ->gameObject();
  timer->get<eng::Image>()->fillMethod = eng::FillMethod::Radial360;

  ui::image(w, canvas,
            {.name = "Panel",
             .pos = {0, 640, 0},
             .size = {900, 230},
             .color = eng::Color::rgba8(255, 252, 240, 240),
             .takesTaps = true});
  eng::Text* message = ui::text(w, canvas,
                                {.name = "Message",
                                 .pos = {0, 640, 0},
                                 .size = {840, 200},
                                 .text = "Welcome to Glimmerfin! Feed your fish twice a day, keep the water clean, "
                                         "and they will grow up and earn you coins.",
                                 .fontSize = 40,
                                 .color = eng::Color::rgba8(24, 44, 70),
                                 .align = eng::TextAlign::Left});

  eng::GameObject* feed = &ui::image(w, canvas,
                                     {.name = "FeedBtn",
                                      .pos = {0, -820, 0},
                                      .size = {420, 130},
                                      .color = eng::Color::rgba8(250, 140, 40),
                                      .takesTaps = true})
                               ->gameObject();
  // A child of the button, so its position is relative and the label moves with it.
  ui::text(w, feed,
           {.name = "FeedLabel",
            .pos = {0, 0, 0},
            .size = {420, 130},
            .text = "Feed the fish",
            .fontSize = 48,
            .bold = true});
  // Created without a parent, so it is part of neither the canvas nor the tank.
  eng::GameObject* food = w.create("Food");
  food->transform().localPosition() = {0, 560, 0};
  auto* ps = food->add<eng::ParticleSystem>();
  ps->color = eng::Color::rgba8(150, 90, 40);
  ps->sortingLayer = "Fish";
  ps->sortingOrder = 2000;
  // With rate 0 the burst is the only source of particles: 60 for each Play.
  ps->burst = 60;
  ps->duration = 0.1f;
  ps->rate = 0;
  ps->lifetime = 6;
  ps->speedRange = {10, 60};
  ps->sizeRange = {12, 20};
  ps->spreadDegrees = 180;
  ps->gravity = -45;
  ps->emitBox = {800, 40};
  // The handler holds a reference instead of a pointer, since the food object could be destroyed
  // while the button remains. A tap then finds null and does nothing.
  const eng::ObjRef foodRef = food->ref();
  feed->add<eng::Button>()->addHandler([foodRef] {
    if (eng::GameObject* f = foodRef.get())
      if (auto* p = f->get<eng::ParticleSystem>()) p->Play();
  });

  // Added last because it needs the four widgets made above. The gem count and the level are not
  // handed over, so they are plain text as far as the HUD component goes.
  auto* hud = canvas->add<DemoHud>();
  hud->coins = eng::CompRef<eng::Text>(coins->object());
  hud->message = eng::CompRef<eng::Text>(message->object());
  hud->experience = eng::CompRef<eng::Image>(exp->ref());
  hud->timer = eng::CompRef<eng::Image>(timer->ref());
}

}  // namespace

void buildDemoTank(eng::World& w, const DemoTankDef& def) {
  // Listed from back to front. The names have to match the sortingLayer strings set in the
  // functions above.
  w.sortingLayers = {"Background", "Default", "Fish", "UI"};
  eng::GameObject* tank = w.create("Tank");
  auto* bg = tank->add<eng::SpriteRenderer>();
  bg->sprite = "Tank/" + std::to_string(def.tank);
  bg->sortingLayer = "Background";
  // Decorations, fish and bubbles are children of the tank, so moving it carries them all along.
  tank->add<DemoDrift>();
  // Decorations draw from the generator before the fish, so another decoration count also changes
  // the fish for the same seed.
  for (int i = 0; i < def.decorations; ++i) addDecoration(w, tank, i);
  for (int i = 0; i < def.fish; ++i) addFish(w, tank, i);
  if (def.bubbles)
    for (float x : {-1100.0f, -380.0f, 260.0f, 1240.0f}) addBubbles(w, tank, x);
  if (def.hud) addHud(w);
}

void addDemoScene(eng::World& world, const DemoTankDef& def) {
  // Nothing is built until the scene is loaded, so this has to come before the launch that names
  // kDemoScene. The lambda copies def because the caller's object may be a temporary that is gone
  // by then.
  world.scenes().add(kDemoScene, [def](eng::World& w) { buildDemoTank(w, def); });
}

}  // namespace app
