// The covering panel.
#include "engine/tween.h"
#include "shop/deaactive_lower.h"

#include "aquarium/fish_anim.h"
#include "aquarium/tank_pan.h"
#include "core/sound_bank.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"

namespace gf {

void DeaactiveLower::OnEnable() {
  if (eng::GameObject* panel = statusPanel.get(); panel && panel->activeSelf())
    (void)eng::callOperation(world(), *panel, "Close");
  // The music holds where it is while the tank is covered, and goes on from there.
  if (auto* source = musicSource()) {
    source->Pause();
    pausedClip_ = source->clip;
  }
  stopFollowingFish(world());  // the view stays home while the tank is covered
  if (eng::GameObject* b = bg.get()) b->transform().localPosition().x = 0;
}

void DeaactiveLower::CloseBtn() {
  playSound(world(), "popClose");
  gameObject().setActive(false);
  ResumeTank();
}

eng::AudioSource* DeaactiveLower::musicSource() const {
  eng::GameObject* music = bgMusic.get();
  return music ? music->get<eng::AudioSource>() : nullptr;
}

void DeaactiveLower::ResumeTank() {
  if (auto* source = musicSource()) {
    // A tank put on show meanwhile brings its own music from the start.
    if (source->clip != pausedClip_ || !source->isPlaying())
      source->Play();
    else
      source->UnPause();
  }
  if (eng::GameObject* container = fishes.get())
    for (int i = 1; i < container->childCount(); ++i) {
      eng::GameObject* fish = container->child(i);
      if (auto* sound = fish->get<eng::AudioSource>()) sound->setEnabled(true);
      if (auto* swim = fish->get<FishAnim>()) swim->setEnabled(true);
    }
  if (eng::GameObject* store = decoration.get())
    for (int i = 1; i < store->childCount(); ++i) {
      eng::GameObject* deco = store->child(i);
      if (auto* sound = deco->get<eng::AudioSource>()) sound->setEnabled(true);
      tweens().resume(deco->ref());
    }
}

}  // namespace gf
