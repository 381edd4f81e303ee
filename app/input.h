// SDL events into engine calls: mouse and touch become pointer presses, drags and taps in
// world units; Escape and the Android back key are the back key; focus loss and
// minimising pause the game, coming back resumes it, closing the window quits it. While
// a text field is being edited, typed text, Backspace and Enter go to it.
#pragma once
#include <cstdint>
#include <optional>

#include "app/letterbox.h"
#include "engine/input.h"

union SDL_Event;

namespace gf {
class Game;
}

namespace app {

// The engine key of an SDL key code, if the game uses it.
[[nodiscard]] std::optional<eng::Key> keyFor(std::int32_t sdlKeycode);

class InputRouter {
 public:
  // Feeds one event to the game.
  void handle(const SDL_Event& event, const Letterbox& box, gf::Game& game);
  // Keyboard text goes to the game's focused text field: SDL's text input runs while
  // one is being edited (called once a frame, after the events).
  void syncTextInput(gf::Game& game);
  // The player closed the window (or the system asked the app to end).
  [[nodiscard]] bool quitRequested() const { return quit_; }
  // The app is in the background: the game got the pause notice and is not stepped.
  [[nodiscard]] bool paused() const { return paused_; }

 private:
  void setPaused(bool paused, gf::Game& game);
  void pointer(int phase, eng::Vec2 world, gf::Game& game);

  bool quit_ = false;
  bool paused_ = false;
  bool mouseDown_ = false;
  bool textInput_ = true;  // SDL starts with text input on; the first sync turns it off
  std::optional<std::int64_t> finger_;  // the finger that drives the pointer
};

}  // namespace app
