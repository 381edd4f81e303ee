// Building the decoration store, its template, the control panel and the sale
// confirmation into the aquarium scene.
#include "shop/decoration_part.h"

#include "core/fish_scene.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/decoration_ob_movment.h"
#include "shop/decoration_obj_db.h"
#include "shop/drag_bg.h"
#include "shop/shop_content.h"
#include "shop/zoom_in_out.h"
#include "ui/confirm_question.h"
#include "ui/delayed_activators.h"
#include "ui/hold_button.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Builds the decoration side of the aquarium under three objects the scene must already hold, and
// links the pieces through handles. The hidden template comes first, then the control panel with
// its buttons and the sale question, and last the hint and bubbles inside the tank. The panel's
// buttons name operations that go to the panel's own object, where `zoomInOut` sits. The
// template's movement component, the store's database and the tank's touch handler are filled in
// at the end, because they need handles to objects built before them.
constexpr eng::Vec3 kPanelAt{0, 560, 0};  // under the top bar, clear of the sand below
constexpr eng::Vec2 kPanelSize{1040, 330};
// Neighbouring controls are placed 160 apart (-420, -260, -100, 60, 220), so a width of 150 leaves
// a gap of 10; a wider control needs a wider step.
constexpr eng::Vec2 kControlSize{150, 130};
constexpr float kControlsY = -40;
constexpr float kPointerHintSeconds = 8;
constexpr float kTemplateY = 3.5f;  // aquarium units: a new decoration drops from above the water's middle

// Uses the store's first child if there is one, else creates it in the empty store, so the
// template is child 0 either way. Loops over decorations start at index 1 and rely on this.
eng::GameObject* buildTemplate(eng::World& w, eng::GameObject& store) {
  // Child 0 of the store: the hidden decoration copied for every new one.
  eng::GameObject* tmpl = store.childCount() > 0 ? store.child(0) : eng::create(w, "DecoSpace", &store);
  tmpl->transform().localPosition() = {0, canvasUnits(kTemplateY), 0};
  tmpl->transform().size = {200, 200};
  auto* img = tmpl->add<eng::Image>();
  img->raycastTarget = true;
  ui::ImageDef mark;
  mark.name = "Mark";
  mark.sprite = "UI/selection_mark";
  mark.pos = {0, -250, 0};
  mark.size = {560, 200};
  mark.shown = false;
  // The mark has to be the template's first child: the fish status panel clears a decoration's
  // mark through `child(0)`.
  ui::image(w, tmpl, mark);
  tmpl->add<eng::AudioSource>();
  tmpl->add<DecorationObMovment>();
  tmpl->setActive(false);
  return tmpl;
}

// Returns the button's object rather than the component, so the caller can keep a handle to it,
// hide it or add another handler.
eng::GameObject* control(eng::World& w, eng::GameObject* panel, const char* name, const char* label, float x,
                         const char* sprite, eng::ObjRef target, const char* op) {
  ui::ButtonDef def;
  def.name = name;
  def.pos = {x, kControlsY, 0};
  def.size = kControlSize;
  def.sprite = sprite;
  def.label = label;
  def.labelSize = 40;
  def.target = target;
  def.op = op;
  return &ui::button(w, panel, def)->gameObject();
}

// A button that grows or shrinks while it is held.
void holdControl(eng::World& w, eng::GameObject* panel, const char* name, const char* label, float x,
                 eng::ObjRef target, const char* op) {
  ui::ImageDef face;
  face.name = name;
  face.pos = {x, kControlsY, 0};
  face.size = kControlSize;
  face.sprite = "UI/button_blue";
  // A plain image, not a button, carries this control, so it must be told to take touches or
  // `HoldButton` would get no press.
  face.takesTaps = true;
  eng::GameObject& o = ui::image(w, panel, face)->gameObject();
  ui::LabelDef l;
  l.text = label;
  l.fontSize = 64;
  ui::label(w, o, l);
  auto* hold = o.add<HoldButton>();
  hold->target = target;
  hold->pressOp = op;
  // Both hold controls share this release operation, so letting go of either one ends the resizing
  // the same way.
  hold->releaseOp = "StopFun";
}

// The question before a sale: what the decoration sells for; Sell sells it, Keep only closes.
eng::GameObject* buildSaleConfirmation(eng::World& w, eng::GameObject* panels, eng::ObjRef zoom, zoomInOut& z) {
  QuestionDef def;
  def.name = "DecoSale";
  def.title = "Sell decoration?";
  def.message = "It sells for";
  def.messageName = "Text";
  def.target = zoom;
  // The lambda captures by reference and stores the label's handle in `z.priceSaleTxt`, so `w` and
  // `z` must be alive when it runs. The label is created without a text; the amount has to be set
  // through that handle.
  def.more = [&w, &z](eng::GameObject& root) {
    ui::image(w, &root, {.name = "Coin", .pos = {-70, -30, 0}, .size = {72, 72}, .sprite = "Icons/coin"});
    z.priceSaleTxt = ui::text(w, &root,
                              {.name = "Price",
                               .pos = {100, -30, 0},
                               .size = {200, 80},
                               .fontSize = 56,
                               .align = eng::TextAlign::Left,
                               .bold = true})
                         ->gameObject()
                         .ref();
  };
  def.answers = {{.name = "Yes", .label = "Sell", .op = "SaleDecorate"},
                 {.name = "No", .label = "Keep", .sprite = "UI/button_blue"}};
  const Question q = buildQuestion(w, panels, def);
  const eng::ObjRef root = q.root->ref();
  // Both answers close the question here, which is why Keep needs no operation of its own. The
  // handler outlives this function, so it captures the handle by value.
  for (eng::Button* answer : q.answers) answer->addHandler([root] { ui::hide(root); });
  return q.root;
}

}  // namespace

void buildDecorationPart(eng::World& world, FishScene& scene) {
  eng::GameObject* store = scene.decorations.get();
  eng::GameObject* bg = scene.background.get();
  eng::GameObject* panels = scene.panels.get();
  // All three are checked before anything is built, so a scene lacking one gets no half-made
  // decoration part.
  if (!store || !bg || !panels) {
    eng::logError("decorations", "the aquarium scene has no decoration store, tank or panels; no decorations");
    return;
  }
  // Decorations stand behind the fish: drawn (and hit) before the fish container.
  store->setSiblingIndex(0);
  eng::GameObject* tmpl = buildTemplate(world, *store);

  // The control panel.
  ui::ImageDef frame;
  frame.name = "DecoPanel";
  frame.sprite = "UI/panel_small";
  frame.pos = kPanelAt;
  frame.size = kPanelSize;
  frame.takesTaps = true;  // a tap on the panel's face stays on the panel
  eng::GameObject* panel = &ui::image(world, panels, frame)->gameObject();
  panel->add<eng::Button>();
  ui::TextDef title;
  title.name = "Title";
  title.text = "Decoration";
  title.pos = {0, 110, 0};
  title.size = {600, 70};
  title.fontSize = 48;
  title.bold = true;
  ui::text(world, panel, title);
  auto* zoom = panel->add<zoomInOut>();
  zoom->salePrice = shopContent(world).salePrice;
  zoom->FishStatus = scene.statusPanel;
  zoom->parentFish = scene.fishContainer;
  // One handle to the panel serves as the target of its buttons and is also given to the template
  // and the tank handler below.
  const eng::ObjRef z = panel->ref();
  holdControl(world, panel, "Bigger", "+", -420, z, "ZoomIn");
  holdControl(world, panel, "Smaller", "-", -260, z, "ZoomOut");
  control(world, panel, "Flip", "Flip", -100, "UI/button_blue", z, "ShiftLeftRight");
  zoom->moveBtn = control(world, panel, "Move", "Move", 60, "UI/button_green", z, "Move")->ref();
  // Done takes the same place as Move (x = 60), so only one of them may be shown at a time. Done
  // starts hidden, and `zoomInOut` holds handles to both.
  eng::GameObject* done = control(world, panel, "Done", "Done", 60, "UI/button_green", z, "MoveStop");
  done->setActive(false);
  zoom->moveStopBtn = done->ref();
  eng::GameObject* sale = buildSaleConfirmation(world, panels, z, *zoom);
  eng::GameObject* sell = control(world, panel, "Sell", "Sell", 220, "UI/button_red", z, "ConformMsg");
  const eng::ObjRef saleRef = sale->ref();
  // A tap on Sell does two things: it runs `ConformMsg` on the panel's object, and this handler
  // brings up the question.
  sell->get<eng::Button>()->addHandler([saleRef] { ui::show(saleRef); });
  ui::ButtonDef closeDef;
  closeDef.name = "Close";
  closeDef.sprite = "Icons/close";
  closeDef.pos = {430, 95, 0};
  closeDef.size = {96, 96};
  closeDef.target = z;
  closeDef.op = "close";
  ui::button(world, panel, closeDef);
  panel->setActive(false);

  // The pointer hint and the bubbles live in the tank, so they scroll with it.
  ui::ImageDef hintDef;
  hintDef.name = "DecoHint";
  hintDef.sprite = "Icons/pointer";
  hintDef.size = {120, 120};
  hintDef.shown = false;
  eng::GameObject* hint = &ui::image(world, bg, hintDef)->gameObject();
  hint->add<DelayedHide>()->_delay = kPointerHintSeconds;  // it goes away by itself too
  eng::GameObject* bubbles = eng::create(world, "Bubbles", bg);
  auto* ps = bubbles->add<eng::ParticleSystem>();
  ps->sprite = "Effects/bubble";
  ps->sortingLayer = "Deco";
  ps->duration = 0.6f;
  ps->rate = 14;
  ps->burst = 4;
  ps->lifetime = 1.4f;
  ps->speedRange = {80, 180};
  ps->sizeRange = {14, 34};

  // These handles are set on the template before any decoration is made from it here, and only now
  // do the panel and the hint both exist.
  auto* move = tmpl->get<DecorationObMovment>();
  move->ZoomObj = z;
  move->docParent = store->ref();
  move->parent = bg->ref();
  move->indiactor = hint->ref();

  auto* db = store->add<DecorationObjDB>();
  db->decorationObj = tmpl->ref();

  auto* touch = bg->add<dragBg>();
  touch->bubbles = bubbles->ref();
  // The same panel handle goes in twice: `statusPanel1` is used to hide the panel, `zoomObject` to
  // find its `zoomInOut` and the selected decoration.
  touch->statusPanel1 = z;
  touch->statusPanel2 = scene.statusPanel;
  touch->parentFish = scene.fishContainer;
  touch->docParent = store->ref();
  touch->zoomObject = z;
}

}  // namespace gf
