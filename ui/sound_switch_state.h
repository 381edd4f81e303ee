// The sound switch's process-wide state (`SOUNDBTN.val`): 2 at process start, 0 when the
// player switched the sound off, 1 when back on. Anything that silences the game for a
// while (an advert) gives back this volume afterwards, not full volume.
#pragma once

namespace gf {

struct SoundSwitchState {
  int val = 2;
  [[nodiscard]] float volume() const { return val == 0 ? 0.0f : 1.0f; }
};

}  // namespace gf
