// A one-time hint: the turtle, the text, the pictures, and the tap that ends it.
#include "progression/one_time_hint.h"

#include <string>

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/item_tutorials.h"
#include "ui/text_counter.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Plays one hint from its appearance to its end. Activating the object runs `OnEnable`, which
// resets it and starts the `Show` sequence; a tap reaches `isClicked`, which cancels that sequence
// and sends the turtle out, and `DactiveObj` then reopens the queue and hides the object. The
// queue stays blocked through `ItemHintState::isblock` all this time, so each way out has to clear
// that flag. `makeOneTimeHint` builds the object hidden and copies its settings from the
// definition.
constexpr float kNextCheckSeconds = 0.5f;
constexpr float kPictureSeconds = 0.05f;
constexpr float kTurtleEntrySeconds = 0.8f;
constexpr float kTurtleEntryOffset = -700;  // the turtle swims in from the left

void setImageOn(eng::GameObject& o, bool on) {
  if (auto* img = o.get<eng::Image>()) img->setEnabled(on);
}

}  // namespace

// The resting place must be read before `Show` shifts the turtle to its entry point, or the
// shifted position would be taken for home.
void OneTimeInteration::Awake() {
  if (eng::GameObject* turtle = Turtle.get()) turtleHome_ = turtle->transform().localPosition();
}

void OneTimeInteration::OnEnable() {
  leaving_ = false;
  showing_ = true;
  // `isClicked` switches this image off on leaving, so it has to come back on for another showing.
  setImageOn(gameObject(), true);
  for (eng::ObjRef r : {TextPanel, textImage1, textImage2}) setObjectShown(r, false);
  StartCoroutine(Show());
}

// The sequence is turtle, text, first picture, second picture. `_delay2` is waited only when there
// is a first picture, so a lone second picture follows the text after `_delay1` alone.
eng::Routine OneTimeInteration::Show() {
  const bool hasStore = this->hasStore();
  eng::logInfo("hints", "hint " + playerPrefName + " = " +
                            std::to_string(hasStore ? store().getInt(playerPrefName) : 0));
  if (eng::GameObject* turtle = Turtle.get()) {
    turtle->setActive(true);
    // With the turtle built at x -280, the swim starts at -980 and ends at home.
    turtle->transform().localPosition() = {turtleHome_.x + kTurtleEntryOffset, turtleHome_.y, turtleHome_.z};
    tweens().moveLocal(Turtle, turtleHome_, kTurtleEntrySeconds).setEase(eng::Ease::OutBack);
  }
  co_await eng::wait(kTurtleSeconds);
  if (eng::GameObject* panel = TextPanel.get()) panel->setActive(true);
  // Set once the text is up: a hint interrupted before the tap is not offered again.
  if (hasStore) store().setInt(playerPrefName, 1);
  co_await eng::wait(_delay1);
  if (eng::GameObject* img = textImage1.get()) {
    img->setActive(true);
    tweens().scale(textImage1, {zoom1, zoom1, 1}, kPictureSeconds);
    co_await eng::wait(_delay2);
  }
  if (eng::GameObject* img = textImage2.get()) {
    img->setActive(true);
    tweens().scale(textImage2, {zoom2, zoom2, 1}, kPictureSeconds);
  }
}

bool OneTimeInteration::OnPointerClick() {
  isClicked();
  return true;
}

void OneTimeInteration::isClicked() {
  // `leaving_` makes further taps during the exit do nothing; otherwise they would restart the
  // exit and schedule a second `DactiveObj`.
  if (leaving_ || !gameObject().activeInHierarchy()) return;
  leaving_ = true;
  // Without this, an early tap would let `Show` carry on and bring up the text or pictures during
  // the exit.
  StopAllCoroutines();
  auto& state = context<ItemHintState>();
  // `none` has no pending slot, so it is excluded before the flag is cleared.
  if (const auto n = static_cast<std::size_t>(type); type != TutorialType::none && n < state.pending.size())
    state.pending[n] = false;
  // Written here as well because a tap may come before `Show` has reached its own write.
  if (hasStore()) store().setInt(playerPrefName, 1);
  if (eng::GameObject* panel = TextPanel.get()) panel->setActive(false);
  playSound(world(), "screenMove");
  setImageOn(gameObject(), false);
  if (Turtle) {
    // A tap within the first 0.8 seconds finds the entry move still running; it is stopped so that
    // two moves do not pull at the turtle.
    tweens().stop(Turtle);
    tweens().moveLocal(Turtle, {xValue, yValue, turtleHome_.z}, _time).setEase(eng::Ease::Linear);
  }
  // Uses the same time as the exit move, so the object is hidden as the turtle arrives.
  Invoke("DactiveObj", _time);
}

// The order matters: the flag is cleared before the check, since `ItemTutorials::Check` gives up
// at once while the queue is blocked.
void OneTimeInteration::DactiveObj() {
  endShowing();
  context<ItemHintState>().isblock = false;
  if (ItemTutorials* queue = itemTutorials(world())) queue->CheckStatus(kNextCheckSeconds);
  gameObject().setActive(false);
}

// Once this is false, `OnDestroy` leaves the queue alone. Otherwise destroying a finished hint
// could unblock the queue while another hint holds it.
void OneTimeInteration::endShowing() { showing_ = false; }

void OneTimeInteration::OnDestroy() {
  // A hint that goes away while up (its scene ended) has ended too: the queue opens.
  if (!showing_) return;
  endShowing();
  context<ItemHintState>().isblock = false;
}

eng::GameObject* makeOneTimeHint(eng::World& world, eng::GameObject* parent, const OneTimeHintDef& def) {
  eng::beginBatch(world);
  // A light dim over the whole screen: it takes the tap that moves the hint on.
  eng::GameObject* hint =
      &ui::image(world, parent,
                 {.name = def.name, .size = {1080, 1920}, .color = {0, 0, 0, 0.3f}, .takesTaps = true, .shown = false})
           ->gameObject();

  eng::GameObject* turtle =
      &ui::image(world, hint, {.name = "Turtle", .pos = {-280, -560, 0}, .size = {360, 300}, .sprite = "Turtle/0"})
           ->gameObject();
  auto* paddle = turtle->add<eng::Animator>();
  paddle->states["swim"] = {{"Turtle/0", "Turtle/1", "Turtle/2", "Turtle/3"}, 4, true};
  paddle->state = "swim";
  // Hidden until `Show` has moved it to its entry point.
  turtle->setActive(false);

  eng::GameObject* panel = &ui::image(world, hint,
                                      {.name = "TextPanel",
                                       .pos = {100, -200, 0},
                                       .size = {800, 420},
                                       .sprite = "UI/message_panel",
                                       .shown = false})
                                ->gameObject();
  ui::text(world, panel,
           {.name = "Text",
            .pos = {0, 30, 0},
            .size = {700, 290},
            .text = def.text,
            .fontSize = 42,
            .color = eng::Color::rgba8(40, 52, 70)});
  // The hint holds the screen until a tap: it says so, with the words.
  ui::text(world, panel,
           {.name = "TapToContinue",
            .pos = {0, -160, 0},
            .size = {700, 50},
            .text = kTapToContinue,
            .fontSize = 32,
            .color = eng::Color::rgba8(150, 90, 20),
            .bold = true,
            .wrap = false});

  // Gives null for an empty sprite name; the component's reference then stays empty and `Show`
  // skips that picture.
  auto picture = [&](const char* name, const std::string& sprite, float x) -> eng::GameObject* {
    if (sprite.empty()) return nullptr;
    eng::GameObject* img =
        &ui::image(world, hint,
                   {.name = name, .pos = {x, 260, 0}, .size = {600, 600}, .sprite = sprite, .shown = false})
             ->gameObject();
    img->transform().localScale = {0, 0, 1};  // pops up to its zoom
    return img;
  };
  // A single picture is centred, while a pair moves 220 to either side. At zoom 0.7 each is 420
  // wide, so the left one spans -430 to -10 and clears the right one.
  const bool two = !def.image1.empty() && !def.image2.empty();
  eng::GameObject* image1 = picture("Image1", def.image1, two ? -220.0f : 0.0f);
  eng::GameObject* image2 = picture("Image2", def.image2, two ? 220.0f : 0.0f);

  auto* c = hint->add<OneTimeInteration>();
  // This must be the key the feature passes to `raiseItemHint`, or a hint already seen would be
  // raised again.
  c->playerPrefName = def.key;
  c->type = def.type;
  c->Turtle = turtle->ref();
  c->TextPanel = panel->ref();
  if (image1) c->textImage1 = image1->ref();
  if (image2) c->textImage2 = image2->ref();
  c->_delay1 = def.delay1;
  c->_delay2 = def.delay2;
  c->zoom1 = def.zoom1;
  c->zoom2 = def.zoom2;
  c->xValue = def.turtleExit.x;
  c->yValue = def.turtleExit.y;
  c->_time = def.exitSeconds;
  eng::endBatch(world);
  return hint;
}

}  // namespace gf
