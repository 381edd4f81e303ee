// The win menu and its entrance.
#include "game/win_menu.h"

#include <string>

#include "bubbles/view_space.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "shooter/star_and_coins.h"
#include "shooter/win_celebration.h"
#include "ui/rolling_figure.h"
#include "ui/tween_helpers.h"
#include "ui/widgets.h"

namespace bub {
namespace {

namespace ui = gf::ui;

// Builds the menu as a tree under one root panel and wires it into the two components on that
// root. The helpers make images and bubble sources already shown or hidden, and most of what they
// make is stored straight into a component field, so those fields are how the entrance reaches its
// pieces. The build runs once from top to bottom and keeps no state of its own. What it leaves is
// the opening picture: the panel small inside its bubble, the stars scaled to nothing, score,
// reward and gem hidden, and the slides and pointer tweens disabled.
const eng::Color kGold = eng::Color::rgba8(255, 224, 120);

// Tints the image white, so the sprite keeps its own colours and `alpha` sets just its opacity.
// Pieces start hidden unless the caller passes `shown`, which is why the ones visible from the
// start spell out their alpha too.
eng::GameObject* decoration(eng::World& world, eng::GameObject* parent, const std::string& name,
                            const std::string& sprite, eng::Vec3 pos, eng::Vec2 size, float alpha = 1,
                            bool shown = false) {
  eng::GameObject* o =
      &ui::image(world, parent,
                 {.name = name, .pos = pos, .size = size, .sprite = sprite, .color = eng::Color::white(alpha)})
           ->gameObject();
  o->setActive(shown);
  return o;
}

// Bubbles rising from a point: `looping` keeps them coming until stopped; otherwise one
// burst when shown.
eng::GameObject* bubbles(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 pos,
                         bool looping, bool shown) {
  eng::GameObject* o = ui::object(world, parent, {.name = name, .pos = pos, .size = {40, 40}});
  auto* p = o->add<eng::ParticleSystem>();
  p->sprite = "Effects/bubble";
  p->color = eng::Color::white(0.8f);
  p->sortingLayer = view::kLayerUi;
  p->loop = looping;
  // Lets a source that was created hidden begin when it is activated, with no separate play call.
  p->playOnAwake = true;
  // The two modes exclude each other: a loop has rate 6 and no burst, a one-shot has rate 0 and
  // gets all 24 bubbles from its burst.
  p->rate = looping ? 6 : 0;
  p->burst = looping ? 0 : 24;
  p->duration = looping ? 1 : 0.2f;
  // The burst is faster and spreads over 180 degrees to read as a pop, while the loop rises slowly
  // in a narrow 30 degree stream.
  p->speedRange = looping ? eng::Vec2{60, 140} : eng::Vec2{150, 420};
  p->spreadDegrees = looping ? 30 : 180;
  p->sizeRange = {14, 34};
  p->lifetime = 1.4f;
  o->setActive(shown);
  return o;
}

// Turns a null pointer into an empty reference, so results can be stored without a check at each
// call.
eng::ObjRef ref(eng::GameObject* o) { return o ? o->ref() : eng::ObjRef{}; }

}  // namespace

// `canvas` must be a real object: it is the parent of the menu and also the target of the CONTINUE
// button's operation.
void buildWinMenu(eng::World& world, eng::GameObject* canvas) {
  eng::GameObject* win = ui::panel(world, canvas, {.name = "WinMenu", .title = "Level cleared!"}).root;
  auto* show = win->add<gf::WinCelebration>();
  auto* buttons = win->add<gf::btnsWinCelebration>();
  // The name has to match the child that ui::panel makes, because the result is used at once.
  eng::GameObject* panel = win->find("Panel");
  panel->transform().localScale = {0.3f, 0.3f, 1};  // inside its bubble until it pops
  show->panel = ref(panel);
  // An object with no image, there to mark a position for the entrance.
  show->panelPos = ref(ui::object(world, win, {.name = "PanelPos"}));

  // The stars: empty slots where they come to rest, the earned ones over them.
  const eng::Vec3 starPos[3] = {{-210, 0, 0}, {0, 30, 0}, {210, 0, 0}};
  eng::GameObject* slots = ui::object(world, win, {.name = "StarSlots", .pos = {0, 220, 0}, .size = {640, 220}});
  // Has the same position and size as StarSlots, so one set of offsets puts a star exactly over
  // its slot. The middle one sits at y 220 + 30 = 250 in the menu, the outer two at 220.
  eng::GameObject* stars = ui::object(world, win, {.name = "Stars", .pos = {0, 220, 0}, .size = {640, 220}});
  stars->transform().localScale = {0, 0, 1};  // grows in with the star sequence
  eng::ObjRef star[3], place[3];
  // Slot and star share the index i, and their names count from 1, so i = 0 makes Slot1 and Star1.
  // Both references are kept for the fields set after the loop.
  for (int i = 0; i < 3; ++i) {
    place[i] = ui::image(world, slots,
                         {.name = "Slot" + std::to_string(i + 1),
                          .pos = starPos[i],
                          .size = {180, 180},
                          .sprite = "Icons/star_empty"})
                   ->gameObject()
                   .ref();
    // The Image is kept rather than the object, because the picture alone is switched off and the
    // star object stays active.
    eng::Image* img = ui::image(
        world, stars,
        {.name = "Star" + std::to_string(i + 1), .pos = starPos[i], .size = {180, 180}, .sprite = "Icons/star"});
    img->setEnabled(false);  // starAndCoins shows the earned ones
    star[i] = img->gameObject().ref();
  }
  // Child 0 is Star1, so this must come after the loop that creates it.
  stars->child(0)->add<eng::AudioSource>()->clip = "applause";
  stars->add<gf::starAndCoins>();
  show->star1 = star[0], show->star2 = star[1], show->star3 = star[2];
  show->star1pos = place[0], show->star2pos = place[1], show->star3pos = place[2];
  show->bblestar = ref(decoration(world, win, "StarBubble", "Effects/bubble", {0, 230, 0}, {700, 300}, 0.5f, true));
  // The splash is a one-shot made hidden, so it goes off when the entrance shows it; the two side
  // streams below run from the start.
  show->splashstar = ref(bubbles(world, win, "StarSplash", {0, 230, 0}, false, false));
  show->leftbble = ref(bubbles(world, win, "StarBubblesLeft", {-380, 200, 0}, true, true));
  show->rightbble = ref(bubbles(world, win, "StarBubblesRight", {380, 200, 0}, true, true));

  eng::GameObject* score =
      &ui::text(world, win, {.name = "Score", .pos = {0, -10, 0}, .size = {760, 90}, .fontSize = 56, .bold = true})
           ->gameObject();
  // Starts hidden and without text; WinCelebration holds it as `textesOn`.
  score->setActive(false);
  show->textesOn = score->ref();

  eng::GameObject* reward = ui::object(world, win, {.name = "Reward", .pos = {0, -150, 0}, .size = {600, 160}});
  ui::image(world, reward, {.name = "CoinIcon", .pos = {-110, 20, 0}, .size = {90, 90}, .sprite = "Icons/coin"});
  eng::Text* figure =
      ui::text(world, reward,
               {.name = "Coins", .pos = {40, 20, 0}, .size = {220, 90}, .fontSize = 64, .color = kGold, .bold = true});
  // The ticking sound and the rolling counter sit on the figure's own object, below Reward, so
  // they come on with it.
  auto* tick = figure->gameObject().add<eng::AudioSource>();
  tick->clip = "Spinner";
  tick->playOnAwake = true;
  figure->gameObject().add<gf::textcounterCoins>();
  ui::text(world, reward,
           {.name = "Note", .pos = {0, -50, 0}, .size = {700, 50}, .text = "paid in the aquarium", .fontSize = 32});
  // Hiding the parent hides the icon, figure and note together, and showing it through `btns`
  // brings them back in one step.
  reward->setActive(false);
  show->btns = reward->ref();
  eng::GameObject* gem = ui::object(world, win, {.name = "Gem", .pos = {0, -262, 0}, .size = {600, 80}});
  ui::image(world, gem, {.name = "GemIcon", .pos = {-120, 0, 0}, .size = {70, 70}, .sprite = "Icons/gem"});
  ui::text(world, gem,
           {.name = "Text", .pos = {30, 0, 0}, .size = {260, 70}, .text = "+1 gem", .fontSize = 44, .bold = true});
  // Neither component gets a reference to Gem here, so its name and its place under the menu
  // matter to code that looks it up.
  gem->setActive(false);

  // The panel's bubble, its burst and the sparkles that come first.
  show->bble = ref(decoration(world, win, "Bubble", "Effects/bubble", {0, 0, 0}, {460, 460}, 0.85f, true));
  show->bubblepop = ref(bubbles(world, win, "BubblePop", {0, 0, 0}, false, false));
  show->panelLeft = ref(bubbles(world, win, "PanelBubblesLeft", {-460, -300, 0}, true, true));
  show->panelRight = ref(bubbles(world, win, "PanelBubblesRight", {460, -300, 0}, true, true));
  show->lft = ref(decoration(world, win, "SparkleLeft", "Effects/sparkle", {-430, 520, 0}, {80, 80}));
  show->lft1 = ref(decoration(world, win, "SparkleLeft1", "Effects/sparkle", {-470, 380, 0}, {50, 50}));
  show->rght = ref(decoration(world, win, "SparkleRight", "Effects/sparkle", {430, 520, 0}, {80, 80}));
  show->pnlbble = ref(decoration(world, win, "PanelBubble", "Effects/bubble", {-400, -520, 0}, {70, 70}));
  show->pnlbble1 = ref(decoration(world, win, "PanelBubble1", "Effects/bubble", {420, -480, 0}, {50, 50}));
  show->NextBle = ref(decoration(world, win, "NextBubble", "Effects/bubble", {260, -360, 0}, {60, 60}));
  // Confetti that drifts down the screen behind the panel.
  for (const char* name : {"Confetti", "Confetti1"}) {
    eng::GameObject* curtain = ui::object(world, win, {.name = name});
    // The name is compared as a std::string because == on two char pointers would compare
    // addresses. Confetti goes to the left, Confetti1 to the right.
    const float side = std::string(name) == "Confetti" ? -1.0f : 1.0f;
    // Four bits step outwards and upwards: on the right, i = 0 is at (120, 900) and i = 3 at (390,
    // 1080), with the left side mirrored. Even ones are sparkles, odd ones stars.
    for (int i = 0; i < 4; ++i)
      decoration(world, curtain, "Bit" + std::to_string(i), i % 2 ? "Icons/star" : "Effects/sparkle",
                 {side * (120.0f + 90 * i), 900.0f + 60 * i, 0}, {40, 40}, 0.9f, true);
    auto* slide = curtain->add<gf::AnimDownObj>();
    slide->_delay = side < 0 ? 0.5f : 1.0f;
    // The bits are active already, so the slide is disabled to hold them above until it is
    // enabled. The different delays keep the two curtains from moving together.
    slide->setEnabled(false);
    (side < 0 ? show->mask : show->mask1) = curtain->ref();
  }

  // CONTINUE in its bubble, the glow behind it, and a pointer that says where to tap.
  eng::GameObject* glow = decoration(world, win, "Glow", "UI/highlight", {0, -400, 0}, {520, 220}, 0.6f);
  buttons->crcle = glow->ref();
  eng::GameObject* next =
      &ui::button(
           world, win,
           {.name = "NextBtn", .pos = {0, -400, 0}, .target = canvas->ref(), .op = "CloseWin", .label = "CONTINUE"})
           ->gameObject();
  buttons->btn1 = next->ref();
  // The button's own object doubles as its position marker, unlike the panel and stars, which have
  // separate ones.
  buttons->btn1Pos = next->ref();
  buttons->bble1 = ref(decoration(world, win, "NextBtnBubble", "Effects/bubble", {0, -400, 0}, {480, 200}, 0.6f, true));
  buttons->pop1 = ref(bubbles(world, win, "NextBtnPop", {0, -400, 0}, false, false));
  buttons->left = ref(bubbles(world, win, "NextBtnLeft", {-250, -420, 0}, true, true));
  buttons->right = ref(bubbles(world, win, "NextBtnRight", {250, -420, 0}, true, true));
  buttons->bblem = ref(bubbles(world, win, "NextBtnBelow", {0, -480, 0}, true, true));
  // A holder drawn with alpha 0; what can be seen is its Text child, which appears once the holder
  // is shown.
  buttons->textCall = ref(decoration(world, win, "TapToGoOn", "", {0, -500, 0}, {700, 50}, 0));
  ui::text(world, buttons->textCall.get(),
           {.name = "Text", .size = {700, 50}, .text = "Tap CONTINUE to go back to your fish", .fontSize = 32});
  // The object is active from the start, but its arrow is made with the hidden default.
  eng::GameObject* pointer = ui::object(world, win, {.name = "Pointer", .pos = {300, -400, 0}, .size = {90, 90}});
  ui::object(world, pointer, {.name = "Sound"})->add<eng::AudioSource>();
  ui::object(world, pointer, {.name = "Shadow"});
  // The game's pointing arrow (it points down), turned to point left at CONTINUE: a
  // round arrow button there read as a second button that did nothing.
  decoration(world, pointer, "Arrow", "Icons/pointer", {}, {90, 90})->transform().localEuler.z = -90;
  auto* bob = pointer->add<gf::TweenMoveHelper>();
  // Starting from x 300, the pointer swings 30 units to the right and back, level with the button.
  bob->EndPoint = {330, -400};
  bob->def.time = 0.5f;
  bob->def.loopType = eng::LoopType::PingPong;
  bob->setEnabled(false);
  auto* pulse = pointer->add<gf::TweenScaleHelperSplash>();
  pulse->EndPoint = {1.15f, 1.15f};
  pulse->def.time = 0.5f;
  pulse->def.loopType = eng::LoopType::PingPong;
  // Like the bob, the pulse waits to be enabled. Both use the same time and loop type, so they
  // keep step if started together.
  pulse->setEnabled(false);
  buttons->moveup = pointer->ref();
}

}  // namespace bub
