// The wheel panel: the wheel with its sector highlights, rim bubbles and sector items,
// the pointer, the arrow, the three spin buttons, the result line and the close button.
#include "progression/fortune_wheel_scene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/fortune_wheel.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Builds the wheel panel once, hidden state and all, and returns references for the caller to wire
// up. The panel root carries `wheelcontorler` and `SpinnerTimmer`, while the disc below it carries
// `FortuneWheelManager`; the manager reaches the pointer, buttons, texts and sector objects
// through the references filled in here. `buildSectorItems` makes the parts that turn with the
// disc. `WheelContent` has to be in the world's context beforehand, since prize values, icons and
// labels are read from it during the build.
constexpr int kWheelSortingOrder = 40;  // above the shop, below the messages
constexpr float kWheelY = 120;
constexpr float kWheelSize = 820;
constexpr float kItemRadius = 270, kBubbleRadius = 392;
const eng::Color kInk = eng::Color::rgba8(40, 52, 70);

// A point at `radius` from the wheel's centre, `degrees` counter-clockwise from the top.
eng::Vec3 onWheel(float degrees, float radius) {
  // The minus on the sine makes angles run counter-clockwise: 90 degrees at radius 270 gives about
  // (-270, 0), the left side of the wheel.
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  return {-radius * std::sin(a), radius * std::cos(a), 0};
}

eng::Button* spinButton(eng::World& w, eng::GameObject* root, const char* name, const char* label, const char* sprite,
                        eng::ObjRef wheel, const char* op, bool shown) {
  // The spin buttons share one position, so no more than one should be shown at a time. `op` has
  // to match a name in `FortuneWheelManager::registerOps`, because the target is the wheel object.
  gf::ui::ButtonDef def;
  def.name = name;
  def.pos = {0, -470, 0};
  def.size = {460, 140};
  def.sprite = sprite;
  def.label = label;
  def.target = wheel;
  def.op = op;
  def.shown = shown;
  return gf::ui::button(w, root, def);
}

// Fills `sectors`, `bubbles` and `wheelOptions` in the same index order as the content's icons and
// labels, so index i means the same sector in each. Adding or reordering parts has to keep these
// lists in step.
void buildSectorItems(eng::World& w, eng::GameObject* wheel, FortuneWheelManager* m) {
  const WheelContent& content = eng::context<WheelContent>(w);
  eng::GameObject* sectors = gf::ui::object(w, wheel, {.name = "Sectors", .size = {kWheelSize, kWheelSize}});
  eng::GameObject* bubbles = gf::ui::object(w, wheel, {.name = "Bubbles", .size = {kWheelSize, kWheelSize}});
  eng::GameObject* items = gf::ui::object(w, wheel, {.name = "Items", .size = {kWheelSize, kWheelSize}});
  // The manager finds sector items as children of this object by number, so it should hold the
  // items and nothing else, in order.
  m->items = items->ref();
  for (int i = 0; i < kWheelSectors; ++i) {
    const std::string n = std::to_string(i);
    const float at = static_cast<float>(i) * kPointerWheelDelta;
    gf::ui::ImageDef glow;
    glow.name = "Sector" + n;
    glow.size = {kWheelSize, kWheelSize};
    glow.sprite = "Wheel/highlight";
    glow.shown = false;
    eng::Image* g = gf::ui::image(w, sectors, glow);
    // The highlight picture is as large as the disc and is turned about the shared centre, so one
    // sprite serves each sector.
    g->gameObject().transform().localEuler = {0, 0, at};
    m->sectors.push_back(g->gameObject().ref());

    gf::ui::ImageDef bubble;
    bubble.name = "Bubble" + n;
    // Bubbles are offset from the sector centres by `kPointerWheelShift`, unlike the highlights
    // and items, which sit at `at` itself.
    bubble.pos = onWheel(at + kPointerWheelShift, kBubbleRadius);
    bubble.size = {40, 40};
    bubble.sprite = "Wheel/bubble_disabled";
    m->bubbles.push_back(gf::ui::image(w, bubbles, bubble)->gameObject().ref());

    eng::GameObject* item = gf::ui::object(w, items, {.name = "Item" + n, .pos = onWheel(at, kItemRadius), .size = {170, 200}});
    // Turned by its own angle, an item points outwards and stands upright once the wheel has
    // carried it to the top.
    item->transform().localEuler = {0, 0, at};
    m->wheelOptions.push_back(item->ref());
    const std::string& icon = content.icons[static_cast<std::size_t>(i)];
    if (!icon.empty()) gf::ui::image(w, item, {.name = "Icon", .pos = {0, 40, 0}, .size = {90, 90}, .sprite = icon});
    gf::ui::TextDef label;
    label.name = "Label";
    // With an icon at y 40 the label drops to -40; without one it sits near the middle, at 10.
    label.pos = {0, icon.empty() ? 10.0f : -40.0f, 0};
    label.size = {170, 90};
    label.text = content.labels[static_cast<std::size_t>(i)];
    // The size counts bytes: "1000" has 4 and gets 44, "10000" has 5 and gets 30.
    label.fontSize = label.text.size() > 4 ? 30 : 44;
    label.bold = true;
    gf::ui::text(w, item, label);
  }
}

}  // namespace

// Returns a part whose references are all empty when the scene has no panels or HUD object, so
// callers must cope with empty references.
WheelPart buildWheelPart(eng::World& world, FishScene& scene) {
  WheelPart part;
  eng::GameObject* panels = scene.panels.get();
  eng::GameObject* hud = scene.hud.get();
  if (!panels || !hud) return part;

  gf::ui::ButtonDef open;
  open.name = "WheelBtn";
  open.pos = {455, 690, 0};
  open.size = {130, 130};
  open.sprite = "Icons/wheel";
  eng::Button* openButton = gf::ui::button(world, hud, open);
  gf::ui::captionWell(world, openButton->gameObject(), "Wheel", 150, 30);
  part.openButton = openButton->gameObject().ref();

  eng::GameObject* holder = eng::create(world, "Wheel", panels);
  auto* holderCanvas = holder->add<eng::Canvas>();
  holderCanvas->sortingLayer = "UI";
  holderCanvas->sortingOrder = kWheelSortingOrder;
  holder->transform().size = {1080, 1920};
  gf::ui::PanelDef def;
  def.name = "WheelPanel";
  def.title = "Lucky Wheel";
  def.size = {1040, 1560};
  def.pos = {0, 20, 0};
  gf::ui::Panel panel = gf::ui::panel(world, holder, def);
  eng::GameObject* root = panel.root;
  part.panel = root->ref();
  auto* controller = root->add<wheelcontorler>();
  // This is a copy taken at build time; changing `WheelContent` later does not alter the amounts
  // held here.
  controller->values = eng::context<WheelContent>(world).values;

  gf::ui::ImageDef wheelDef;
  wheelDef.name = "WheelDisc";
  wheelDef.pos = {0, kWheelY, 0};
  wheelDef.size = {kWheelSize, kWheelSize};
  wheelDef.sprite = "Wheel/wheel";
  eng::GameObject* wheel = &gf::ui::image(world, root, wheelDef)->gameObject();
  auto* m = wheel->add<FortuneWheelManager>();
  wheel->add<eng::AudioSource>()->clip = "Sounds/Spinner";
  m->activeBubble = "Wheel/bubble_active";
  m->disabledBubble = "Wheel/bubble_disabled";
  // Points at the panel root, not the disc, because `wheelcontorler` was added there.
  m->parentWheel = root->ref();
  buildSectorItems(world, wheel, m);
  part.wheel = wheel->ref();

  gf::ui::ImageDef pointerDef;
  pointerDef.name = "Pointer";
  // This puts the pointer's centre 20 above the disc's top edge: 120 + 820 / 2 + 20 = 550. It is a
  // child of the panel root, so it does not turn with the disc.
  pointerDef.pos = {0, kWheelY + kWheelSize / 2 + 20, 0};
  pointerDef.size = {96, 128};
  pointerDef.sprite = "Wheel/pointer";
  eng::GameObject* pointer = &gf::ui::image(world, root, pointerDef)->gameObject();
  pointer->add<FortuneWheelPointerManager>();
  m->pointer = pointer->ref();

  gf::ui::ImageDef arrowDef;
  arrowDef.name = "Arrow";
  arrowDef.pos = {0, kWheelY, 0};
  arrowDef.size = {60, 80};
  arrowDef.sprite = "Wheel/pointer";
  m->Arrow = gf::ui::image(world, root, arrowDef)->gameObject().ref();

  eng::ObjRef wheelRef = wheel->ref();
  // The free button alone starts shown; `SpinnerTimmer` chooses between free and paid when the
  // panel shows.
  eng::Button* free = spinButton(world, root, "FreeSpinBtn", "Free spin", "UI/button_green", wheelRef, "FreeSpin", true);
  eng::Button* gems = spinButton(world, root, "GemSpinBtn", "Spin for 1", "UI/button_blue", wheelRef, "GemsCall", false);
  gf::ui::image(world, &gems->gameObject(), {.name = "Gem", .pos = {175, 4, 0}, .size = {56, 56}, .sprite = "Icons/gem"});
  eng::Button* again = spinButton(world, root, "SpinAgainBtn", "Spin again", "UI/button_green", wheelRef, "FreeSpinAgain", false);
  m->centerButtonFree = free->gameObject().ref();
  m->gemsBtn = gems->gameObject().ref();
  m->gemsBtnFreeAgain = again->gameObject().ref();

  gf::ui::TextDef canSpin;
  canSpin.name = "CanSpin";
  canSpin.pos = {300, -470, 0};
  canSpin.size = {100, 60};
  canSpin.fontSize = 36;
  canSpin.color = kInk;
  canSpin.shown = false;  // the extra-spin count, kept for the scene's set-up
  m->_canSpin = eng::CompRef<eng::Text>(gf::ui::text(world, root, canSpin)->gameObject().ref());

  gf::ui::TextDef result;
  result.name = "Result";
  result.pos = {0, -340, 0};
  result.size = {900, 80};
  result.fontSize = 46;
  result.bold = true;
  m->result = eng::CompRef<eng::Text>(gf::ui::text(world, root, result)->gameObject().ref());

  auto* timer = root->add<SpinnerTimmer>();
  // The same two button objects are also held by the manager, so both components change the
  // visibility of shared objects.
  timer->freeSpin = free->gameObject().ref();
  timer->coinsSpins = gems->gameObject().ref();

  gf::ui::ButtonDef close;
  close.name = "CloseBtn";
  close.pos = {440, 700, 0};
  close.size = {110, 110};
  close.sprite = "Icons/close";
  part.closeButton = gf::ui::button(world, root, close)->gameObject().ref();

  // Placed under the HUD so that paying a leftover prize does not depend on the wheel panel being
  // opened. `myItems` is still unset here and on the manager; the caller supplies it.
  part.pendingPrize = eng::create(world, "WheelPrizes", hud)->add<WheelPendingPrize>()->gameObject().ref();
  return part;
}

}  // namespace gf
