// SDL events into a running game: taps by mouse and by finger through the hit test,
// drags that are not taps, the back key, and the app notices for focus, minimising and
// closing. Events are made by hand; no window is needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/input.h"
#include "engine/clock.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/assembly.h"

namespace {

// Sends hand-made SDL events through one InputRouter into a real game and reads the effects back.
// Taps show in a counter raised by a button's handler, application notices in a journal written by
// a listening component, and keys and the held pointer in the game's input state. The router
// remembers presses and the background state between events, so the order of the calls within a
// test matters. Frames run only where a test asks for one.
class Notices : public eng::ComponentT<Notices> {
 public:
  static constexpr const char* kTypeName = "Notices";
  explicit Notices(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
  void OnApplicationPause(bool paused) override { journal_->push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { journal_->push_back(focused ? "focus" : "blur"); }

 private:
  std::vector<std::string>* journal_;
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gf::GameConfig config;
    config.wallClock = &clock_;
    std::string error;
    game_ = gf::createGame(config, &error);
    ASSERT_TRUE(game_) << error;
    eng::World& w = game_->world();
    eng::GameObject* button = eng::create(w, "FeedBtn");
    // In canvas units about the canvas centre; at the window's half scale the button covers x 195
    // to 345 and y 430 to 530.
    button->transform().size = {300, 200};
    button->add<eng::Image>();
    button->add<eng::Button>()->addHandler([this] { ++taps_; });
    eng::create(w, "Listener")->add<Notices>(&journal_);
  }

  void send(SDL_Event e) { router_.handle(e, box_, *game_); }
  // The last argument is the mouse's id, which tells a real mouse from the one SDL makes up for
  // touches.
  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the member filled in has to be the one that belongs to the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    send(e);
  }
  void click(int x, int y, Uint32 which = 0) {
    mouse(SDL_MOUSEBUTTONDOWN, x, y, which);
    mouse(SDL_MOUSEBUTTONUP, x, y, which);
  }
  // SDL gives finger positions as fractions of the window, so (0.5, 0.5) is the same place as a
  // click at (270, 480).
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    send(e);
  }
  void window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    send(e);
  }
  void key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    send(e);
  }

  // The game's config points at this clock, so it is declared before the game and outlives it.
  eng::ManualWallClock clock_{1'700'000'000'000'000};
  std::unique_ptr<gf::Game> game_;
  app::InputRouter router_;
  // A 540 x 960 point window on a twice-as-dense screen.
  app::Letterbox box_ = app::Letterbox::fit(1080, 1920, 540, 960);
  int taps_ = 0;
  std::vector<std::string> journal_;
};

TEST_F(InputTest, MouseAndFingerTapsReachTheButtonOnce) {
  click(270, 480);  // the window's middle is the button's centre
  EXPECT_EQ(taps_, 1);
  click(10, 10);
  EXPECT_EQ(taps_, 1) << "a click beside the button";
  // The mouse events SDL makes up from a touch are dropped; the finger events count.
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  // This arrives while finger 7 is still down; were it counted, the total below would be 3.
  click(270, 480, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger is ignored
  // Lifting the second finger must not end or cancel the first one's press.
  finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
  finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  EXPECT_EQ(taps_, 2);
}

TEST_F(InputTest, ADragIsNotATap) {
  mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  // 130 points to the right of the press, past the button's edge at 345.
  mouse(SDL_MOUSEMOTION, 400, 480);
  EXPECT_TRUE(eng::inputOf(game_->world()).pointerHeld());
  // Coming back puts the release on the button again, so only the movement in between can deny the
  // tap.
  mouse(SDL_MOUSEMOTION, 270, 480);
  mouse(SDL_MOUSEBUTTONUP, 270, 480);
  EXPECT_EQ(taps_, 0);
  EXPECT_FALSE(eng::inputOf(game_->world()).pointerHeld());
}

TEST_F(InputTest, EscapeIsTheBackKeyOncePerPress) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  EXPECT_TRUE(eng::inputOf(game_->world()).backPressed());
  // The frame uses up the first press; without it the check after the repeat would still see that
  // one.
  game_->frame(0.02f);
  key(SDL_KEYDOWN, SDLK_ESCAPE, /*repeat=*/true);
  EXPECT_FALSE(eng::inputOf(game_->world()).backPressed()) << "holding the key is not another press";
  key(SDL_KEYUP, SDLK_ESCAPE);
  EXPECT_FALSE(eng::inputOf(game_->world()).keyHeld(eng::Key::Back));
}

TEST_F(InputTest, LeavingAndComingBackSendTheNoticesOnceAndCloseQuits) {
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_MINIMIZED);  // already in the background
  EXPECT_TRUE(router_.paused());
  click(270, 480);
  EXPECT_EQ(taps_, 0) << "no taps while in the background";
  window(SDL_WINDOWEVENT_RESTORED);
  // Each way sends two window events, yet the journal may hold one pair of notices for it.
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(router_.paused());
  // The pairs mirror each other: focus is lost before the pause and regained after the resume.
  EXPECT_EQ(journal_, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_FALSE(router_.quitRequested());
  window(SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(router_.quitRequested());
}

}  // namespace

namespace {

TEST_F(InputTest, TypedTextBackspaceAndEnterGoToTheFieldBeingEdited) {
  eng::World& w = game_->world();
  eng::GameObject* o = eng::create(w, "NameField");
  o->transform().localPosition() = {0, 600, 0};
  o->transform().size = {600, 100};
  o->add<eng::Image>();
  auto* field = o->add<eng::InputField>();
  std::string kept;
  // kept stays empty until editing ends, so its later value shows both that the event ran and what
  // the text was at that moment.
  field->onEndEdit.push_back({{}, {}, {}, [&] { kept = field->text; }});
  game_->frame(0.02f);
  auto text = [&](const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event carries its text in a small fixed array, so a typed piece has to fit there;
    // strlcpy cuts a longer one and still ends it with a null.
    SDL_strlcpy(e.text.text, typed, sizeof e.text.text);
    send(e);
  };
  text("ignored");  // no field is being edited
  EXPECT_EQ(field->text, "");
  click(270, 180);  // the field: 600 canvas units up is 300 points up
  ASSERT_EQ(eng::focusedInputField(w), field);
  text("Nem");
  text("ox");
  key(SDL_KEYDOWN, SDLK_BACKSPACE);
  key(SDL_KEYDOWN, SDLK_SPACE);  // typing keys are the field's, not the game's
  EXPECT_FALSE(eng::inputOf(w).keyHeld(eng::Key::Space));
  key(SDL_KEYDOWN, SDLK_RETURN);
  // "Nem" and "ox" make "Nemox" and backspace takes the x. The space key added nothing, since
  // characters come from text events and not from key presses.
  EXPECT_EQ(kept, "Nemo");
  EXPECT_EQ(eng::focusedInputField(w), nullptr);
  key(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_TRUE(eng::inputOf(w).keyHeld(eng::Key::Enter)) << "after the edit Enter is the game's again";
}

}  // namespace
