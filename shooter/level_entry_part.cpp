// Scene part of the play button.
#include "shooter/level_entry_part.h"

#include "core/fish_scene.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shooter/level_entry.h"
#include "ui/widgets.h"

namespace gf {
namespace {
// Brown on the message's paper, as on the other message panels (white did not read on it).
const eng::Color kLifePanelInk = eng::Color::rgba8(60, 40, 20);
}  // namespace

// Builds the play button and its two panels, then ties them together through one `playShooter`
// component. Both scene roots are checked before anything is created, so a missing one leaves no
// half-built part behind.
void buildPlayPart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  eng::GameObject* panels = scene.panels.get();
  if (!hud || !panels) {
    eng::logError("shooter", "the aquarium scene has no HUD or panels root; no play button built");
    return;
  }
  eng::GameObject* play = &ui::button(world, hud,
                                      {.name = "PlayButton",
                                       .pos = {0, -840, 0},
                                       .size = {340, 140},
                                       .label = "PLAY",
                                       .labelSize = 64,
                                       .labelBox = {320, 120}})
                               ->gameObject();

  // The loading panel: a dim cover that takes every tap while the level loads.
  eng::GameObject* loading =
      &ui::tapBlocker(world, panels, {.name = "Loading", .color = {0.02f, 0.08f, 0.16f, 0.78f}})->gameObject();
  ui::text(world, loading, {.name = "Text", .size = {900, 160}, .text = "Loading level...", .fontSize = 72});
  // Starts hidden; `PlayGame` shows it for the 1.9 s before the level scene is loaded.
  loading->setActive(false);

  // One parent holds the dim cover, the frame, the texts and the button, so showing or hiding this
  // object switches the whole panel.
  eng::GameObject* lives = eng::create(world, "LifePanel", panels);
  ui::tapBlocker(world, lives, {.name = "Dim", .color = {0, 0, 0, 0.55f}});
  ui::image(world, lives, {.name = "Frame", .size = {800, 420}, .sprite = "UI/message_panel", .takesTaps = true});
  ui::text(
      world, lives,
      {.name = "Title",
       .pos = {0, 120, 0},
       .size = {700, 90},
       .text = "No lives left",
       .fontSize = 60,
       .color = kLifePanelInk,
       .bold = true});
  ui::text(world, lives,
           {.name = "Text",
            .pos = {0, 10, 0},
            .size = {680, 140},
            .text = "Lives come back one hour after they run out.",
            .fontSize = 44,
            .color = kLifePanelInk});
  eng::GameObject* close =
      &ui::button(world, lives, {.name = "Close", .pos = {0, -130, 0}, .size = {300, 110}, .sprite = "UI/button_blue"})
           ->gameObject();
  ui::label(world, *close, {.text = "OK", .fontSize = 52, .bold = false, .offset = {0, 2, 0}, .size = {280, 100}});
  // `PlayGame` shows the panel when the stored life count is below 1.
  lives->setActive(false);

  // The component has to sit on the play button itself: `PlayGame` looks for a `Button` on its own
  // object to disable it, which stops a second press during the loading delay.
  auto* entry = play->add<playShooter>();
  entry->lifePanel = lives->ref();
  entry->loading = loading->ref();
  entry->SaveToDb = scene.fishContainer;
  // Handlers are bound by operation name, so these strings must match the names in
  // `playShooter::registerOps`.
  play->get<eng::Button>()->addHandler(play->ref(), "PlayGame");
  // The target is the play button, not the panel, because `playShooter` lives there.
  close->get<eng::Button>()->addHandler(play->ref(), "CloseLifePanel");
}

}  // namespace gf
