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
  eng::GameObject* bar = buildTankTopBar(world, hud);

  eng::GameObject* coins = buildTopBarGroup(world, bar, topBarSlot("Coins"), "");
  eng::GameObject* gems = buildTopBarGroup(world, bar, topBarSlot("Gems"), "");
  // Lives: the heart and the number, or the refill sign with its countdown in the same place.
  const TopBarSlot& livesSlot = topBarSlot("Lives");
  eng::GameObject* lives = buildTopBarGroup(world, bar, livesSlot, "");
  eng::GameObject* heart = lives->find("Icon");
  heart->setName("Heart");
  eng::GameObject* livesText = lives->find("Text");
  eng::GameObject* refill = &ui::image(world, lives,
                                       {.name = "Refill",
                                        .pos = {topBarIconX(livesSlot), 0, 0},
                                        .size = {kTopBarIconSize, kTopBarIconSize},
                                        .sprite = "Icons/refill"})
                                 ->gameObject();
  // The countdown, written by the supply routine.
  buildTopBarText(world, refill, livesSlot, topBarTextBox(livesSlot).x - topBarIconX(livesSlot), kTopBarClockFont, "");
  refill->setActive(false);
  eng::GameObject* fish = buildTopBarGroup(world, bar, topBarSlot("Fish"), "");
  eng::GameObject* level = buildTopBarGroup(world, bar, topBarSlot("Level"), "");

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
