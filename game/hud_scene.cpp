// The aquarium's top bar: the counters and their icons.
#include <string>

#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shop/shop_content.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

constexpr float kBarY = 860;  // the top bar's centre, screen units from the middle
constexpr float kIconSize = 84;
constexpr float kTextFont = 46;
const eng::Color kCounterColor = eng::Color::white();

eng::GameObject* icon(eng::World& w, const char* name, eng::GameObject* parent, const char* sprite, float x) {
  eng::GameObject* o = w.create(name, parent);
  o->transform().localPosition = {x, 0, 0};
  o->transform().size = {kIconSize, kIconSize};
  auto* img = o->add<eng::Image>();
  img->sprite = sprite;
  img->raycastTarget = false;
  return o;
}

eng::GameObject* counterText(eng::World& w, const char* name, eng::GameObject* parent, float x, float width) {
  eng::GameObject* o = w.create(name, parent);
  o->transform().localPosition = {x, 0, 0};
  o->transform().size = {width, 64};
  auto* t = o->add<eng::Text>();
  t->fontSize = kTextFont;
  t->bold = true;
  t->color = kCounterColor;
  t->align = eng::TextAlign::Left;
  t->wrap = false;
  return o;
}

// An icon and its number, grouped under one object at `x` along the bar.
eng::GameObject* counter(eng::World& w, const char* name, eng::GameObject* bar, const char* sprite, float x) {
  eng::GameObject* group = w.create(name, bar);
  group->transform().localPosition = {x, 0, 0};
  group->transform().size = {200, 90};
  icon(w, "Icon", group, sprite, -60);
  counterText(w, "Text", group, 50, 140);
  return group;
}

}  // namespace

void buildHudPart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  if (!hud) return;
  eng::GameObject* bar = world.create("TopBar", hud);
  bar->transform().localPosition = {0, kBarY, 0};
  bar->transform().size = {1080, 170};
  auto* barImg = bar->add<eng::Image>();
  barImg->sprite = "UI/hud_bar";
  barImg->color = eng::Color::rgba8(20, 60, 100, 200);
  barImg->raycastTarget = false;

  eng::GameObject* coins = counter(world, "Coins", bar, "Icons/coin", -400);
  eng::GameObject* gems = counter(world, "Gems", bar, "Icons/gem", -180);
  // Lives: the heart and the number, or the refill sign with its countdown.
  eng::GameObject* lives = world.create("Lives", bar);
  lives->transform().localPosition = {40, 0, 0};
  lives->transform().size = {200, 90};
  eng::GameObject* heart = icon(world, "Heart", lives, "Icons/life", -60);
  eng::GameObject* livesText = counterText(world, "Text", lives, 50, 140);
  eng::GameObject* refill = icon(world, "Refill", lives, "Icons/refill", -60);
  counterText(world, "Text", refill, 110, 140);  // the countdown, written by the supply routine
  refill->setActive(false);
  eng::GameObject* fish = counter(world, "Fish", bar, "Fish/1", 260);
  eng::GameObject* level = counter(world, "Level", bar, "Icons/level", 440);

  eng::GameObject* counters = world.create("Counters", hud);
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
