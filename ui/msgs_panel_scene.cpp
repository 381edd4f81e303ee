// The message panels of the aquarium: a dimming layer and one panel per message.
#include "core/fish_scene.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/msgs_panel.h"
#include "ui/msgs_panel_texts.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Builds the message panels: a canvas object that holds a dimmer, the MsgsPanel component and one
// panel for each entry of the message texts. Each message's buttons call back into MsgsPanel with
// that message as the argument. Its handle is also stored in the component's field of the same
// name, which is how it is found when shown by name. The texts are read once here, so they must be
// installed before this runs.
constexpr int kMessagesSortingOrder = 50;  // above the shop and the other pop-ups
constexpr eng::Vec2 kPanelSize{800, 420};

const eng::Color kInk = eng::Color::rgba8(60, 40, 20);  // brown on the message's paper

}  // namespace

void buildMessagePanelsPart(eng::World& world, FishScene& scene) {
  eng::GameObject* panels = scene.panels.get();
  // With no parent for the panels nothing is built.
  if (!panels) return;
  eng::GameObject* root = eng::create(world, "MsgsPanel", panels);
  auto* canvas = root->add<eng::Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kMessagesSortingOrder;
  root->transform().size = {1080, 1920};

  // The dimmer takes the taps behind a message.
  eng::GameObject* black =
      &ui::image(
           world, root,
           {.name = "blackLayer", .size = {1080, 1920}, .color = {0, 0, 0, 0.6f}, .takesTaps = true, .shown = false})
           ->gameObject();

  auto* panel = root->add<MsgsPanel>();
  panel->blackLayer = black->ref();
  // The messages are created after the dimmer, so they are later siblings and draw in front of it.
  for (const MessageText& m : eng::context<MessageTexts>(world).messages) {
    eng::GameObject* msg =
        &ui::image(world, root, {.name = m.name, .size = kPanelSize, .sprite = "UI/message_panel", .takesTaps = true})
             ->gameObject();
    ui::text(world, msg,
             {.name = "Title",
              .pos = {0, 140, 0},
              .size = {700, 80},
              .text = m.title,
              .fontSize = 54,
              .color = kInk,
              .bold = true});
    ui::text(world, msg,
             {.name = "Text", .pos = {0, 10, 0}, .size = {700, 180}, .text = m.text, .fontSize = 38, .color = kInk});
    // Passing the message's own handle lets one DeActivePanel serve all the messages: it hides
    // this one together with the dimmer.
    ui::button(world, msg,
               {.name = "Close",
                .pos = {360, 170, 0},
                .size = {96, 96},
                .sprite = "Icons/close",
                .target = root->ref(),
                .op = "DeActivePanel",
                .arg = msg->ref()});
    if (m.shopButton) {
      eng::Button* shop = ui::button(world, msg,
                                     {.name = "Shop",
                                      .pos = {0, -150, 0},
                                      .size = {320, 100},
                                      .target = root->ref(),
                                      .op = "ShopOpen",
                                      .arg = msg->ref()});
      ui::label(world, shop->gameObject(),
                {.name = "Text", .text = "Shop", .fontSize = 42, .color = kInk, .size = {300, 80}});
    }
    // Hidden once its children are in place; ActivePanel shows it later.
    msg->setActive(false);
    // The text's name picks the field, so "noCoins" fills `panel->noCoins`; a name without a field
    // gives null and is not linked.
    if (eng::ObjRef* field = panel->messageField(m.name)) *field = msg->ref();
  }
}

}  // namespace gf
