// Building the music and sound switches.
#include "ui/sound_switch_part.h"

#include <string>

#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "ui/sound_switches.h"
#include "ui/widgets.h"

namespace gf {
namespace {

constexpr float kSwitchX = 470;
constexpr eng::Vec2 kSwitchSize{110, 110};

// The on and off faces of a switch; each press runs the switch's operation.
void faces(eng::World& w, eng::GameObject& sw, const std::string& icon, eng::ObjRef* onBtn, eng::ObjRef* offBtn) {
  ui::ButtonDef on;
  on.name = "On";
  on.sprite = "Icons/" + icon + "_on";
  on.size = kSwitchSize;
  on.target = sw.ref();
  on.op = "SoundOff";
  *onBtn = ui::button(w, &sw, on)->gameObject().ref();
  ui::ButtonDef off = on;
  off.name = "Off";
  off.sprite = "Icons/" + icon + "_off";
  off.op = "SoundOn";
  off.shown = false;
  *offBtn = ui::button(w, &sw, off)->gameObject().ref();
}

}  // namespace

void buildSoundSwitchesPart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  if (!hud) return;
  ui::ObjectDef holder;
  holder.name = "MusicSwitch";
  holder.pos = {kSwitchX, 480, 0};
  holder.size = kSwitchSize;
  eng::GameObject* music = ui::object(world, hud, holder);
  auto* m = music->add<musicOnOff>();
  faces(world, *music, "music", &m->soundOnBtn, &m->soundOffBtn);
  m->musicAud = scene.music;

  holder.name = "SoundSwitch";
  holder.pos = {kSwitchX, 360, 0};
  eng::GameObject* sound = ui::object(world, hud, holder);
  auto* s = sound->add<SOUNDBTN>();
  faces(world, *sound, "sound", &s->soundOnBtn, &s->soundOffBtn);
  // Under the rest of the screen's controls: the side panel of My Items slides over them.
  sound->setSiblingIndex(0);
  music->setSiblingIndex(0);
}

}  // namespace gf
