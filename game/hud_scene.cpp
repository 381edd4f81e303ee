// The aquarium's top bar: the counters and their icons.
#include <string>

#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/shop_content.h"
#include "ui/text_counter.h"
#include "ui/widgets.h"

namespace gf {
namespace {

constexpr float kBarY = 860;  // the top bar's centre, screen units from the middle
constexpr float kIconSize = 84;
constexpr float kTextFont = 46;
const eng::Color kCounterColor = eng::Color::white();

ui::ImageDef icon(const char* name, const char* sprite, float x) {
  return {.name = name, .pos = {x, 0, 0}, .size = {kIconSize, kIconSize}, .sprite = sprite};
}

// A counter's number, left-aligned beside its icon, on one line.
ui::TextDef counterText(const char* name, float x, float width) {
  return {.name = name,
          .pos = {x, 0, 0},
          .size = {width, 64},
          .fontSize = kTextFont,
          .color = kCounterColor,
          .align = eng::TextAlign::Left,
          .bold = true,
          .wrap = false};
}

// An icon and its number, grouped under one object at `x` along the bar.
eng::GameObject* counter(eng::World& w, const char* name, eng::GameObject* bar, const char* sprite, float x) {
  eng::GameObject* group = ui::object(w, bar, {.name = name, .pos = {x, 0, 0}, .size = {200, 90}});
  ui::image(w, group, icon("Icon", sprite, -60));
  ui::text(w, group, counterText("Text", 50, 140));
  return group;
}

}  // namespace

void buildHudPart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  if (!hud) return;
  eng::GameObject* bar = &ui::image(world, hud,
                                    {.name = "TopBar",
                                     .pos = {0, kBarY, 0},
                                     .size = {1080, 170},
                                     .sprite = "UI/hud_bar",
                                     .color = eng::Color::rgba8(20, 60, 100, 200)})
                              ->gameObject();

  eng::GameObject* coins = counter(world, "Coins", bar, "Icons/coin", -400);
  eng::GameObject* gems = counter(world, "Gems", bar, "Icons/gem", -180);
  // Lives: the heart and the number, or the refill sign with its countdown.
  eng::GameObject* lives = ui::object(world, bar, {.name = "Lives", .pos = {40, 0, 0}, .size = {200, 90}});
  eng::GameObject* heart = &ui::image(world, lives, icon("Heart", "Icons/life", -60))->gameObject();
  eng::GameObject* livesText = &ui::text(world, lives, counterText("Text", 50, 140))->gameObject();
  eng::GameObject* refill = &ui::image(world, lives, icon("Refill", "Icons/refill", -60))->gameObject();
  ui::text(world, refill, counterText("Text", 110, 140));  // the countdown, written by the supply routine
  refill->setActive(false);
  eng::GameObject* fish = counter(world, "Fish", bar, "Fish/1", 260);
  eng::GameObject* level = counter(world, "Level", bar, "Icons/level", 440);

  eng::GameObject* counters = eng::create(world, "Counters", hud);
  auto* tc = counters->add<TextCounter>();
  tc->fishScene = true;
  tc->coinsText = coins->find("Text")->ref();
  tc->gemText = gems->find("Text")->ref();
  tc->lifeText = livesText->ref();
  tc->lifeImg = heart->ref();
  tc->refill = refill->ref();
  tc->fishesNumber = fish->find("Text")->ref();
  tc->levelNoTxt = level->find("Text")->ref();
  tc->fishParent = scene.fishContainer;
  tc->firstFish = scene.fishContainer;
  // The one capacity table of the game, held by the shop catalogue.
  tc->fishesInAq = eng::context<ShopContent>(world).fishesInAq;
}

}  // namespace gf
