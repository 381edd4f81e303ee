// The message panels of the aquarium: a dimming layer and one panel per message.
#include "core/fish_scene.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "ui/msgs_panel.h"
#include "ui/msgs_panel_texts.h"

namespace gf {
namespace {

constexpr int kMessagesSortingOrder = 50;  // above the shop and the other pop-ups
constexpr eng::Vec2 kPanelSize{800, 420};

eng::GameObject* label(eng::World& w, const char* name, eng::GameObject* parent, const std::string& text,
                       eng::Vec3 at, eng::Vec2 size, float font, bool bold) {
  eng::GameObject* o = w.create(name, parent);
  o->transform().localPosition = at;
  o->transform().size = size;
  auto* t = o->add<eng::Text>();
  t->text = text;
  t->fontSize = font;
  t->bold = bold;
  t->color = eng::Color::rgba8(60, 40, 20);
  return o;
}

eng::GameObject* panelButton(eng::World& w, const char* name, eng::GameObject* parent, const char* sprite,
                             eng::Vec3 at, eng::Vec2 size) {
  eng::GameObject* o = w.create(name, parent);
  o->transform().localPosition = at;
  o->transform().size = size;
  o->add<eng::Image>()->sprite = sprite;
  o->add<eng::Button>();
  return o;
}

}  // namespace

void buildMessagePanelsPart(eng::World& world, FishScene& scene) {
  eng::GameObject* panels = scene.panels.get();
  if (!panels) return;
  eng::GameObject* root = world.create("MsgsPanel", panels);
  auto* canvas = root->add<eng::Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kMessagesSortingOrder;
  root->transform().size = {1080, 1920};

  eng::GameObject* black = world.create("blackLayer", root);
  black->transform().size = {1080, 1920};
  black->add<eng::Image>()->color = {0, 0, 0, 0.6f};  // takes the taps behind a message
  black->setActive(false);

  auto* panel = root->add<MsgsPanel>();
  panel->blackLayer = black->ref();
  for (const MessageText& m : eng::context<MessageTexts>(world).messages) {
    eng::GameObject* msg = world.create(m.name, root);
    msg->transform().size = kPanelSize;
    msg->add<eng::Image>()->sprite = "UI/message_panel";
    label(world, "Title", msg, m.title, {0, 140, 0}, {700, 80}, 54, true);
    label(world, "Text", msg, m.text, {0, 10, 0}, {700, 180}, 38, false);
    eng::GameObject* close = panelButton(world, "Close", msg, "Icons/close", {360, 170, 0}, {96, 96});
    close->get<eng::Button>()->addHandler(root->ref(), "DeActivePanel", msg->ref());
    if (m.shopButton) {
      eng::GameObject* shop = panelButton(world, "Shop", msg, "UI/button_green", {0, -150, 0}, {320, 100});
      label(world, "Text", shop, "Shop", {}, {300, 80}, 42, true);
      shop->get<eng::Button>()->addHandler(root->ref(), "ShopOpen", msg->ref());
    }
    msg->setActive(false);
    if (eng::ObjRef* field = panel->messageField(m.name)) *field = msg->ref();
  }
}

}  // namespace gf
