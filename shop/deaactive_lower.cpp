// The covering panel.
#include "engine/tween.h"
#include "shop/deaactive_lower.h"

#include "aquarium/fish_anim.h"
#include "aquarium/tank_pan.h"
#include "core/sound_bank.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace gf {

void DeaactiveLower::OnEnable() {
  if (eng::GameObject* panel = statusPanel.get(); panel && panel->activeSelf())
    (void)world().callOperation(*panel, "Close");
  if (eng::GameObject* music = bgMusic.get()) music->setActive(false);
  stopFollowingFish(world());  // the view stays home while the tank is covered
  if (eng::GameObject* b = bg.get()) b->transform().localPosition().x = 0;
}

void DeaactiveLower::CloseBtn() {
  playSound(world(), "popClose");
  gameObject().setActive(false);
  ResumeTank();
}

void DeaactiveLower::ResumeTank() {
  if (eng::GameObject* music = bgMusic.get()) music->setActive(true);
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
