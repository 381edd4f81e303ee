// The care part of the aquarium: supply visuals, the fungus on the glass, and the
// temporary care buttons.
#include <string>
#include <vector>

#include "aquarium/feed_anim.h"
#include "aquarium/fungus_timer.h"
#include "aquarium/snail_movement.h"
#include "aquarium/soultion_center.h"
#include "aquarium/static_functions_tembry.h"
#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Builds the visuals and buttons for the tank's care and wires them to one `StaticFunctionsTembry`
// component on the supplies object. `buildCarePart` is the entry: it hangs the snail, feeder and
// magic from the background, puts the glass and the fungus timer under the tank, and then stores
// references to the visuals in the component. The buttons reach the supplies object by operation
// name, not by a direct call. The component has to exist before the welcome part is built, since
// that part looks it up on the same object.
constexpr int kGlassSortingOrder = -10;  // in front of the tank, behind the HUD
// The snail's and the magic's places are given on the floor's scale: local y -190 is on
// the sand of the wide background when their holder sits this far down.
constexpr eng::Vec3 kFloorHolder{0, -550, 0};
constexpr float kCareBarY = -860;
// Has to stay below the step of 130 in `buildCareBar`, or neighbouring buttons overlap; 116 leaves
// a gap of 14.
constexpr float kCareButtonSize = 116;
const std::vector<std::string> kFoodSprites = {"Food/0", "Food/1", "Food/2", "Food/3"};

eng::GameObject* buildFeeder(eng::World& w, eng::GameObject* bg) {
  eng::GameObject* feeder =
      &ui::image(w, bg, {.name = "AutoFeeder", .pos = {300, 700, 0}, .size = {220, 240}, .sprite = "Visual/autofeeder"})
           ->gameObject();
  // `buildCarePart` finds this child by its name and uses the result at once, so a rename has to
  // be made in both places.
  eng::GameObject* particles = eng::create(w, "FeederParticles", feeder);
  particles->transform().localPosition() = {0, -110, 0};
  auto* ps = particles->add<eng::ParticleSystem>();
  ps->sprite = "Effects/food_pellet";
  ps->duration = 2;
  ps->burst = 6;
  ps->rate = 8;
  ps->lifetime = 3;
  ps->speedRange = {20, 60};
  ps->spreadDegrees = 160;
  ps->gravity = -120;
  ps->emitBox = {80, 10};
  ps->maxParticles = 40;
  feeder->setActive(false);
  return feeder;
}

// Gives two results: the overlay is returned, and the effect object goes out through `effectOut`,
// which must not be null.
eng::GameObject* buildGlass(eng::World& w, eng::GameObject* tank, eng::GameObject** effectOut) {
  eng::GameObject* glass = eng::create(w, "FungusGlass", tank);
  auto* canvas = glass->add<eng::Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kGlassSortingOrder;
  eng::GameObject* overlay =
      &ui::image(w, glass, {.name = "fungusObj", .size = {1080, 1920}, .sprite = "Visual/fungus"})->gameObject();
  auto* img = overlay->get<eng::Image>();
  img->fillMethod = eng::FillMethod::Vertical;
  // At fill 0 nothing of the fungus shows, so the overlay can be active from the start, unlike the
  // effect below.
  img->setFillAmount(0);

  eng::GameObject* effect = eng::create(w, "visualEffect", glass);
  effect->transform().size = {1080, 1920};
  auto* anim = effect->add<eng::Animator>();
  anim->states["grow"] = {{"Visual/fungus"}, 1, true};
  anim->states["clear"] = {{"Visual/fungus"}, 1, false};
  anim->state = "grow";
  effect->add<fungusDeactive>();
  auto* spores = effect->add<eng::ParticleSystem>();
  spores->sprite = "Effects/bubble";
  spores->color = eng::Color::rgba8(120, 170, 60, 160);
  spores->loop = true;
  spores->playOnAwake = true;
  spores->rate = 2;
  spores->lifetime = 4;
  spores->emitBox = {1000, 1800};
  spores->speedRange = {5, 15};
  spores->maxParticles = 12;
  // The welcome part hands this object to `WelcomeBack::fungusObj`, and `DD` holds the greeting
  // back while it shows, so it has to start hidden.
  effect->setActive(false);
  *effectOut = effect;
  return overlay;
}

// The care buttons stand in for the supply tiles of the inventory; one panel, so it
// can go as a whole when the tiles arrive.
void buildCareBar(eng::World& w, eng::GameObject* hud, eng::ObjRef supplies, eng::ObjRef background) {
  eng::GameObject* bar = &ui::image(w, hud,
                                    {.name = "CareBar",
                                     .pos = {0, kCareBarY, 0},
                                     .size = {1060, 150},
                                     .color = eng::Color::rgba8(20, 60, 100, 160)})
                              ->gameObject();
  // `name` becomes the button's object name and also picks out Feed in the loop; `op` is called by
  // name on the supplies object, so it must match an operation registered there.
  struct Entry {
    const char* name;
    const char* op;
    const char* sprite;
  };
  const Entry entries[] = {{"Feed", "FeedFishes", "supplies/1"},     {"Cure", "RecoverFromDisease", "supplies/9"},
                           {"Clean", "DeFungus", "supplies/11"},     {"Snail", "ActiveSnail", "supplies/3"},
                           {"Feeder", "FeederAuto", "supplies/2"},   {"InstaGrow", "InstaGrow", "supplies/5"},
                           {"InstaValue", "InstaValue", "supplies/7"}, {"Magic", "MagicExist", "supplies/8"}};
  const float step = 130;
  // Centres the eight buttons: x runs from -455 to -455 + 7 * 130 = 455. With half a button (58)
  // the row ends at 513, inside the bar's half width of 530. Another entry needs a new start
  // factor, and a smaller step or a wider bar.
  float x = -step * 3.5f;
  for (const Entry& e : entries) {
    auto* button = ui::button(
        w, bar, {.name = e.name, .pos = {x, 0, 0}, .size = {kCareButtonSize, kCareButtonSize}, .sprite = e.sprite});
    // Feed drops the food first, then feeds.
    if (std::string(e.name) == "Feed") {
      eng::World* world = &w;
      // The background is kept as a handle and resolved at each tap, so no food drops once it is
      // gone. The world is kept as a plain pointer and must outlive the button.
      button->addHandler([world, background] {
        if (eng::GameObject* bg = background.get()) makeFoodDrop(*world, bg, kFoodSprites, 0);
      });
    }
    button->addHandler(supplies, e.op);
    x += step;
  }
}

}  // namespace

void buildCarePart(eng::World& world, FishScene& scene) {
  eng::GameObject* supplies = scene.supplies.get();
  eng::GameObject* bg = scene.background.get();
  eng::GameObject* tank = scene.tank.get();
  // Checked before anything is created, so a scene without one of the three gets no care part at
  // all rather than half of one.
  if (!supplies || !bg || !tank) return;

  eng::GameObject* floor = eng::create(world, "SupplyVisuals", bg);
  // With the holder at y -550, the snail's -190 comes to -740 on the background. The feeder hangs
  // from the background directly and is not shifted.
  floor->transform().localPosition() = kFloorHolder;
  eng::GameObject* snail =
      &ui::image(world, floor, {.name = "Snail", .pos = {20, -190, 0}, .size = {220, 160}, .sprite = "Visual/snail"})
           ->gameObject();
  snail->add<snailMovement>();
  snail->setActive(false);
  eng::GameObject* feeder = buildFeeder(world, bg);
  eng::GameObject* magic =
      &ui::image(world, floor,
                 {.name = "Magic", .pos = {-113.7127f, -149.9842f, 0}, .size = {300, 300}, .sprite = "Visual/magic"})
           ->gameObject();
  magic->setActive(false);
  eng::GameObject* effect = nullptr;
  eng::GameObject* overlay = buildGlass(world, tank, &effect);
  eng::create(world, "FungusTimer", tank)->add<FungusTimer>();

  auto* care = supplies->add<StaticFunctionsTembry>();
  care->FishParent = scene.fishContainer;
  // This is the glass overlay; the field of the same name in `WelcomeBack` gets `visualEffect`
  // instead.
  care->fungusObj = overlay->ref();
  care->visualEffect = effect->ref();
  care->snailsVisual = snail->ref();
  care->AutoFeederVisual = feeder->ref();
  care->feederParticles = feeder->find("FeederParticles")->ref();
  care->MagicVisual = magic->ref();
  // The HUD is optional: without it the component still gets its visuals, but no life text and no
  // care bar.
  if (eng::GameObject* hud = scene.hud.get()) {
    if (eng::GameObject* text = hud->find("TopBar/Lives/Refill/Text")) care->lifeText = text->ref();
    buildCareBar(world, hud, scene.supplies, scene.background);
  }
}

}  // namespace gf
