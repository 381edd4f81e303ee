// Scene part of the play button.
#include "shooter/level_entry_part.h"

#include "core/fish_scene.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "shooter/level_entry.h"
#include "ui/shop_scene_ui.h"

namespace gf {

void buildPlayPart(eng::World& world, FishScene& scene) {
  using namespace shopui;
  eng::GameObject* hud = scene.hud.get();
  eng::GameObject* panels = scene.panels.get();
  if (!hud || !panels) {
    eng::logError("shooter", "the aquarium scene has no HUD or panels root; no play button built");
    return;
  }
  eng::GameObject* play = button(world, "PlayButton", hud, "UI/button_green", {0, -840, 0}, {340, 140});
  auto* label = text(world, "Label", play, "PLAY", {0, 4, 0}, {320, 120}, 64)->get<eng::Text>();
  label->bold = true;
  label->color = eng::Color::white();

  // The loading panel: a dim cover that takes every tap while the level loads.
  eng::GameObject* loading = tapBlocker(world, "Loading", panels, {}, {1080, 1920});
  loading->get<eng::Image>()->color = {0.02f, 0.08f, 0.16f, 0.78f};
  text(world, "Text", loading, "Loading level...", {0, 0, 0}, {900, 160}, 72)->get<eng::Text>()->color =
      eng::Color::white();
  loading->setActive(false);

  eng::GameObject* lives = world.create("LifePanel", panels);
  tapBlocker(world, "Dim", lives, {}, {1080, 1920})->get<eng::Image>()->color = {0, 0, 0, 0.55f};
  image(world, "Frame", lives, "UI/message_panel", {}, {800, 420}, true);
  text(world, "Title", lives, "No lives left", {0, 120, 0}, {700, 90}, 60)->get<eng::Text>()->bold = true;
  text(world, "Text", lives, "Lives come back one hour after they run out.", {0, 10, 0}, {680, 140}, 44);
  eng::GameObject* close = button(world, "Close", lives, "UI/button_blue", {0, -130, 0}, {300, 110});
  text(world, "Label", close, "OK", {0, 2, 0}, {280, 100}, 52)->get<eng::Text>()->color = eng::Color::white();
  lives->setActive(false);

  auto* entry = play->add<playShooter>();
  entry->lifePanel = lives->ref();
  entry->loading = loading->ref();
  entry->SaveToDb = scene.fishContainer;
  play->get<eng::Button>()->addHandler(play->ref(), "PlayGame");
  close->get<eng::Button>()->addHandler(play->ref(), "CloseLifePanel");
}

}  // namespace gf
