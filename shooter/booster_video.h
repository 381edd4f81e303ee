// The level's video offers (the booster panel and the lamp offer): one way to ask for a
// rewarded video and say on the panel's note line why nothing was granted.
#pragma once
#include <functional>
#include <string>

#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

struct BoosterVideoDef {
  const char* placement = "booster";
  eng::ObjRef note;               // the panel's line for what went wrong
  std::string closedText;         // said when the video was closed before its end
  std::function<void()> watched;  // the grant; not called when the panel has gone
};

// Plays the click, clears the note and asks for a video; without one on offer, the note
// says so at once.
void askForBoosterVideo(eng::World& world, BoosterVideoDef def);

}  // namespace gf
