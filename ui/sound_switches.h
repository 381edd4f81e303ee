// The music switch (`musicOnOff`) and the sound switch (`SOUNDBTN`). Each shows its on
// or its off button; the music switch mutes the tank's music, the sound switch sets the
// game's global volume (which silences the music too). The player's choice is kept in the
// save ("musicOnOff", "soundOnOff": 0 off, 1 on; missing reads as on) and read when the
// process starts, so the window is silent from its first frame when it was switched off.
#pragma once
#include "core/keys.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
class AudioSource;
}  // namespace eng

namespace gf {

inline constexpr const char* kMusicSwitchKey = key::musicOnOff;
inline constexpr const char* kSoundSwitchKey = key::soundOnOff;

// `musicOnOff.val`: 2 at process start before the save is read, 0 off, 1 on.
struct MusicSwitchState {
  int val = 2;
  [[nodiscard]] bool on() const { return val != 0; }
};

// Reads both saved switches into the process state and sets the global volume. A value
// other than 0 or 1 (a damaged save) reads as on, with a log line.
void loadSoundSwitches(eng::World& world);
// Whether music sources should be muted now (the music switch is off).
[[nodiscard]] bool musicMuted(eng::World& world);

class musicOnOff : public eng::ComponentT<musicOnOff> {
 public:
  static constexpr const char* kTypeName = "musicOnOff";
  eng::ObjRef soundOffBtn, soundOnBtn;  // shown when off / on
  eng::ObjRef musicAud, musicAud1;      // objects with the music's AudioSource

  void Start() override;
  void SoundOff();
  void SoundOn();
  static void registerOps(eng::OpBuilder<musicOnOff>& b) {
    b.op("SoundOff", &musicOnOff::SoundOff).op("SoundOn", &musicOnOff::SoundOn);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    for (eng::ObjRef* r : {&soundOffBtn, &soundOnBtn, &musicAud, &musicAud1}) v(*r);
  }

 private:
  void apply();
};

class SOUNDBTN : public eng::ComponentT<SOUNDBTN> {
 public:
  static constexpr const char* kTypeName = "SOUNDBTN";
  eng::ObjRef soundOffBtn, soundOnBtn;

  void Start() override;
  void SoundOff();
  void SoundOn();
  static void registerOps(eng::OpBuilder<SOUNDBTN>& b) {
    b.op("SoundOff", &SOUNDBTN::SoundOff).op("SoundOn", &SOUNDBTN::SoundOn);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(soundOffBtn);
    v(soundOnBtn);
  }

 private:
  void apply();
};

}  // namespace gf
