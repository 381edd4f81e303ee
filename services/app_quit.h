// Quitting from inside the game (the exit panel, the back key pressed twice): the game
// asks, and the driver (window or runner) quits after the frame through the normal save.
#pragma once

namespace eng {
class World;
}

namespace gf {

struct QuitRequest {
  bool requested = false;
};

void requestQuit(eng::World& world);
[[nodiscard]] bool quitRequested(eng::World& world);

}  // namespace gf
