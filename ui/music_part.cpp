// Background music of the aquarium.
#include "ui/music_part.h"

#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/sound_off.h"

namespace gf {

// Creates the music object with a source at volume 0.6 and a SoundOff listing "Music/0" to
// "Music/5" by tank number, then records its handle in the scene.
void buildMusicPart(eng::World& world, FishScene& scene) {
  constexpr int kTankTracks = 6;
  eng::GameObject* music = eng::create(world, "BgMusic");
  music->add<eng::AudioSource>()->volume = 0.6f;
  auto* switcher = music->add<SoundOff>();
  for (int n = 0; n < kTankTracks; ++n) switcher->bg.push_back("Music/" + std::to_string(n));
  scene.music = music->ref();
}

}  // namespace gf
