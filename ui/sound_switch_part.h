// The music and sound switches on the aquarium's screen, at its right edge below the wheel:
//
//   Canvas/HUD/MusicSwitch   `musicOnOff`: On (tap: music off), Off (tap: music on)
//   Canvas/HUD/SoundSwitch   `SOUNDBTN`: On (tap: sound off), Off (tap: sound on)
#pragma once

namespace eng {
class World;
}

namespace gf {
struct FishScene;

void buildSoundSwitchesPart(eng::World& world, FishScene& scene);

}  // namespace gf
