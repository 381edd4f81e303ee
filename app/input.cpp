// Event translation. One pointer: the first finger down drives it and others are
// ignored; the mouse events SDL makes up from touches are dropped so a tap counts once.
#include "app/input.h"

#include <SDL.h>

#include "core/game.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {
namespace {
// Routes each SDL event to the game's world, its focused text field or the pause state. Mouse and
// finger positions are converted to world units by the letterbox and then share one press, move
// and release path. Flags kept between events decide which moves and releases belong to an
// accepted press, and whether a pause or resume is news.
enum Phase { kDown, kMove, kUp };
}

std::optional<eng::Key> keyFor(std::int32_t code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return eng::Key::Back;
    case SDLK_LEFT: return eng::Key::Left;
    case SDLK_RIGHT: return eng::Key::Right;
    case SDLK_UP: return eng::Key::Up;
    case SDLK_DOWN: return eng::Key::Down;
    case SDLK_SPACE: return eng::Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return eng::Key::Enter;
    default: return std::nullopt;
  }
}

void InputRouter::pointer(int phase, eng::Vec2 world, gf::Game& game) {
  eng::World& w = game.world();
  if (phase == kDown) w.pointerDown(world);
  else if (phase == kMove) w.pointerMove(world);
  else w.pointerUp(world);
}

void InputRouter::setPaused(bool paused, gf::Game& game) {
  // Minimising can bring both a focus loss and a minimise event; acting only on a change gives the
  // game one pause and one resume.
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    eng::logInfo("app", "to the background: pause");
    game.focus(false);
    game.pause();
  } else {
    eng::logInfo("app", "back from the background: resume");
    // Resuming mirrors pausing in reverse: focus goes first and returns last.
    game.resume();
    game.focus(true);
  }
}

void InputRouter::syncTextInput(gf::Game& game) {
  const bool editing = eng::focusedInputField(game.world()) != nullptr;
  // SDL is called only when editing begins or ends, so calling this every frame is cheap.
  if (editing == textInput_) return;
  textInput_ = editing;
  if (editing) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void InputRouter::handle(const SDL_Event& e, const Letterbox& box, gf::Game& game) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: quit_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: setPaused(true, game); break;
    case SDL_APP_DIDENTERFOREGROUND: setPaused(false, game); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setPaused(true, game); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setPaused(false, game); break;
        default: break;
      }
      break;
    case SDL_TEXTINPUT:
      if (eng::InputField* field = eng::focusedInputField(game.world())) field->type(e.text.text);
      break;
    case SDL_KEYDOWN:
      if (eng::InputField* field = eng::focusedInputField(game.world())) {
        // The field takes the keys of typing; Escape still reaches the game as back.
        const auto sym = e.key.keysym.sym;
        // Repeats are let through here, so holding Backspace keeps erasing, while a held Enter
        // ends the edit once.
        if (sym == SDLK_BACKSPACE) {
          field->erase();
          break;
        }
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
          if (!e.key.repeat) field->endEdit();
          break;
        }
        // Other keys stop here, so typing a space or moving with the arrows does not also act as a
        // game key; their characters arrive through SDL_TEXTINPUT.
        if (sym != SDLK_ESCAPE && sym != SDLK_AC_BACK) break;
      }
      if (e.key.repeat) break;  // a held Escape is one back press
      if (auto key = keyFor(e.key.keysym.sym)) game.world().input().keyDown(*key);
      break;
    case SDL_KEYUP:
      if (auto key = keyFor(e.key.keysym.sym)) game.world().input().keyUp(*key);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Presses are refused while paused, but the release below is not, so a press begun before
      // the pause can still end.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || paused_) break;
      mouseDown_ = true;
      pointer(kDown, box.windowToWorld({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}), game);
      break;
    case SDL_MOUSEMOTION:
      // Without a held button the motion is mere hovering and is not passed on.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      pointer(kMove, box.windowToWorld({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}), game);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      pointer(kUp, box.windowToWorld({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}), game);
      break;
    case SDL_FINGERDOWN:
      // A finger is already driving the pointer, so later ones are ignored until it lifts.
      if (finger_ || paused_) break;
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window, 0 to 1, not in window coordinates
      // like the mouse, hence the separate conversion.
      pointer(kDown, box.touchToWorld({e.tfinger.x, e.tfinger.y}), game);
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so this also drops motion from a finger whose press was
      // refused.
      if (finger_ != e.tfinger.fingerId) break;
      pointer(kMove, box.touchToWorld({e.tfinger.x, e.tfinger.y}), game);
      break;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) break;
      // Frees the pointer for the next finger to touch down; one already resting on the screen
      // does not take over.
      finger_.reset();
      pointer(kUp, box.touchToWorld({e.tfinger.x, e.tfinger.y}), game);
      break;
    default: break;
  }
}

}  // namespace app
