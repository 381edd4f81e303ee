// The music and sound switches, kept in the save.
#include "ui/sound_switches.h"

#include <string>

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "ui/sound_switch_state.h"
#include "ui/widgets.h"

namespace gf {
namespace {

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

void muteMusic(eng::ObjRef o, bool mute) {
  if (eng::GameObject* g = o.get())
    if (auto* source = g->get<eng::AudioSource>()) source->mute = mute;
}

}  // namespace

void loadSoundSwitches(eng::World& world) {
  if (!world.hasStore()) return;
  eng::Store& s = world.store();
  world.context<MusicSwitchState>().val = readSwitch(s, kMusicSwitchKey);
  auto& sound = world.context<SoundSwitchState>();
  sound.val = readSwitch(s, kSoundSwitchKey);
  world.audioVolume = sound.volume();
}

bool musicMuted(eng::World& world) { return !world.context<MusicSwitchState>().on(); }

void musicOnOff::apply() {
  const bool on = world().context<MusicSwitchState>().on();
  muteMusic(musicAud, !on);
  muteMusic(musicAud1, !on);
  showState(soundOffBtn, soundOnBtn, on);
}

void musicOnOff::Start() { apply(); }

void musicOnOff::SoundOff() {
  world().context<MusicSwitchState>().val = 0;
  world().store().setInt(kMusicSwitchKey, 0);
  apply();
}

void musicOnOff::SoundOn() {
  world().context<MusicSwitchState>().val = 1;
  world().store().setInt(kMusicSwitchKey, 1);
  apply();
}

void SOUNDBTN::apply() {
  auto& state = world().context<SoundSwitchState>();
  world().audioVolume = state.volume();
  showState(soundOffBtn, soundOnBtn, state.val != 0);
}

void SOUNDBTN::Start() { apply(); }

void SOUNDBTN::SoundOff() {
  world().context<SoundSwitchState>().val = 0;
  world().store().setInt(kSoundSwitchKey, 0);
  apply();
}

void SOUNDBTN::SoundOn() {
  world().context<SoundSwitchState>().val = 1;
  world().store().setInt(kSoundSwitchKey, 1);
  apply();
  playSound(world(), "Btn");  // heard now that the sound is back
}

}  // namespace gf
