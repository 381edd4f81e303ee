// The aquarium's top bar: the counters and their icons (laid out by game/top_bar_layout).
#include <string>

#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/top_bar_layout.h"
#include "shop/shop_content.h"
#include "ui/text_counter.h"
#include "ui/widgets.h"

namespace gf {

void buildHudPart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  if (!hud) return;
  eng::GameObject* bar = &ui::image(world, hud,
                                    {.name = "TopBar",
                                     .pos = {0, kTopBarY, 0},
                                     .size = {1080, 170},
                                     .sprite = "UI/top_bar",
                                     .color = eng::Color::rgba8(20, 60, 100, 200)})
                              ->gameObject();

  eng::GameObject* coins = buildTopBarGroup(world, bar, topBarSlot("Coins"), "Icons/coin", "");
  eng::GameObject* gems = buildTopBarGroup(world, bar, topBarSlot("Gems"), "Icons/gem", "");
  // Lives: the heart and the number, or the refill sign with its countdown in the same place.
  const TopBarSlot& livesSlot = topBarSlot("Lives");
  eng::GameObject* lives = buildTopBarGroup(world, bar, livesSlot, "Icons/life", "");
  eng::GameObject* heart = lives->find("Icon");
  heart->setName("Heart");
  eng::GameObject* livesText = lives->find("Text");
  eng::GameObject* refill = &ui::image(world, lives,
                                       {.name = "Refill",
                                        .pos = {topBarIconX(livesSlot), 0, 0},
                                        .size = {kTopBarIconSize, kTopBarIconSize},
                                        .sprite = "Icons/refill"})
                                 ->gameObject();
  const eng::Vec2 box = topBarTextBox(livesSlot);
  // The countdown, written by the supply routine.
  ui::text(world, refill,
           {.name = "Text",
            .pos = {box.x - topBarIconX(livesSlot), 0, 0},
            .size = {box.y, 56},
            .fontSize = kTopBarClockFont,
            .color = eng::Color::white(),
            .align = eng::TextAlign::Left,
            .bold = true,
            .wrap = false});
  refill->setActive(false);
  eng::GameObject* fish = buildTopBarGroup(world, bar, topBarSlot("Fish"), "Fish/1", "");
  eng::GameObject* level = buildTopBarGroup(world, bar, topBarSlot("Level"), "Icons/level", "");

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
