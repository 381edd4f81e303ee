// Delayed activators and the alert player.
#include "ui/delayed_activators.h"

#include "core/sound_bank.h"
#include "engine/object.h"

namespace gf {

void DelayedShow::Start() { Invoke("Activate", _time); }

void DelayedShow::Activate() {
  if (eng::GameObject* o = obj.get()) o->setActive(true);
}

void DelayedHide::Start() {
  if (!obj) obj = object();  // no target named: its own object
  Invoke("Deactivate", _delay);
}

void DelayedHide::Deactivate() {
  if (eng::GameObject* o = obj.get()) o->setActive(false);
}

void SoundPlayer::OnEnable() { playSound(world(), "alert"); }

}  // namespace gf
