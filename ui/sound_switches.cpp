// The music and sound switches, kept in the save.
#include "ui/sound_switches.h"

#include <string>

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/sound_switch_state.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// A missing key gives 2, not 1. Both states test only against 0, so 2 still counts as on: on() is
// true and volume() is 1.
int readSwitch(eng::Store& s, const char* key) {
  if (!s.hasKey(key)) return 2;
  const int v = s.getInt(key);
  if (v == 0 || v == 1) return v;
  eng::logWarn("sound", std::string(key) + " holds " + std::to_string(v) + ", not 0 or 1; the switch reads as on");
  return 1;
}

void showState(eng::ObjRef offBtn, eng::ObjRef onBtn, bool on) {
  ui::show(onBtn, on);
  ui::show(offBtn, !on);
}

// Does nothing when the object or its AudioSource is missing, so a scene may fill only one of the
// two music fields.
void muteMusic(eng::ObjRef o, bool mute) {
  if (eng::GameObject* g = o.get())
    if (auto* source = g->get<eng::AudioSource>()) source->mute = mute;
}

}  // namespace

void loadSoundSwitches(eng::World& world) {
  // Without a store both states keep the values they have, and the global volume is left alone.
  if (!eng::hasStore(world)) return;
  eng::Store& s = eng::storeOf(world);
  eng::context<MusicSwitchState>(world).val = readSwitch(s, kMusicSwitchKey);
  auto& sound = eng::context<SoundSwitchState>(world);
  sound.val = readSwitch(s, kSoundSwitchKey);
  eng::audioVolume(world) = sound.volume();
}

bool musicMuted(eng::World& world) { return !eng::context<MusicSwitchState>(world).on(); }

void musicOnOff::apply() {
  // The shared state decides, not the buttons, so a switch built in a later scene comes up as the
  // player left it.
  const bool on = context<MusicSwitchState>().on();
  muteMusic(musicAud, !on);
  muteMusic(musicAud1, !on);
  showState(soundOffBtn, soundOnBtn, on);
}

void musicOnOff::Start() { apply(); }

void musicOnOff::SoundOff() {
  // The state has to change before apply(), which reads it back to set the mutes and the buttons.
  context<MusicSwitchState>().val = 0;
  store().setInt(kMusicSwitchKey, 0);
  apply();
}

void musicOnOff::SoundOn() {
  context<MusicSwitchState>().val = 1;
  store().setInt(kMusicSwitchKey, 1);
  apply();
}

void SOUNDBTN::apply() {
  auto& state = context<SoundSwitchState>();
  eng::audioVolume(world()) = state.volume();
  showState(soundOffBtn, soundOnBtn, state.val != 0);
}

void SOUNDBTN::Start() { apply(); }

void SOUNDBTN::SoundOff() {
  context<SoundSwitchState>().val = 0;
  store().setInt(kSoundSwitchKey, 0);
  apply();
}

void SOUNDBTN::SoundOn() {
  context<SoundSwitchState>().val = 1;
  store().setInt(kSoundSwitchKey, 1);
  // Lifts the global volume from 0 to 1 first; the click must come after it.
  apply();
  playSound(world(), "Btn");  // heard now that the sound is back
}

}  // namespace gf
