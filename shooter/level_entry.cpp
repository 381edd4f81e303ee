// Entering a shooter level from the aquarium.
#include "shooter/level_entry.h"

#include "core/game.h"
#include "core/keys.h"
#include "core/sound_bank.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"

namespace gf {

void playShooter::PlayGame() {
  // The level takes its own copy of the coin balance from "Gems" when it starts.
  playSound(world(), playSnd);
  if (store().getInt(key::Lifes) < 1) {
    if (eng::GameObject* panel = lifePanel.get()) panel->setActive(true);
  } else {
    if (auto* button = gameObject().get<eng::Button>()) button->interactable = false;
    if (eng::GameObject* panel = loading.get()) panel->setActive(true);
    Invoke("CAllScne", kLoadDelaySeconds);
  }
  if (eng::GameObject* tank = SaveToDb.get()) (void)eng::callOperation(world(), *tank, "StoreToDb");
}

void playShooter::CAllScne() { eng::loadScene(world(), kShooterScene); }

void playShooter::CloseLifePanel() {
  playSound(world(), "popClose");
  if (eng::GameObject* panel = lifePanel.get()) panel->setActive(false);
}

}  // namespace gf
