// Background music by tank.
#include "ui/sound_off.h"

#include "ui/sound_switches.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"

namespace gf {

// Each time the object is enabled, picks the clip of the stored tank and plays it looped, with the
// player's mute setting applied before it starts.
void SoundOff::OnEnable() {
  auto* source = gameObject().get<eng::AudioSource>();
  if (!source || bg.empty()) return;
  const int n = hasStore() ? store().getInt("bgvalue") : 0;
  // With six clips the valid numbers are 0 to 5; a stored 6 or -1 gets the first clip instead of
  // indexing outside the list.
  if (n < 0 || n >= static_cast<int>(bg.size())) {
    eng::logWarn("music", "no music for tank " + std::to_string(n) + "; playing the first tank's");
    source->clip = bg.front();
  } else {
    source->clip = bg[static_cast<std::size_t>(n)];
  }
  source->music = true;
  source->mute = musicMuted(world());  // the player's music switch, from the first frame
  source->loop = true;
  source->Play();
}

void SoundOff::dd() { gameObject().setActive(false); }

}  // namespace gf
