// Builders of the level scenes' UI pieces.
#include "shooter/ui_parts.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace bub::ui {

// The base of the other builders: image and text make their object here and then add one component
// to it.
eng::GameObject* object(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 pos,
                        eng::Vec2 size) {
  eng::GameObject* o = world.create(name, parent);
  o->transform().localPosition = pos;
  o->transform().size = size;
  return o;
}

eng::Image* image(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& sprite,
                  eng::Vec3 pos, eng::Vec2 size, eng::Color color, bool takesTaps) {
  eng::GameObject* o = object(world, parent, name, pos, size);
  auto* img = o->add<eng::Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = takesTaps;
  return img;
}

eng::Text* text(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& content,
                eng::Vec3 pos, eng::Vec2 size, TextDef def) {
  eng::GameObject* o = object(world, parent, name, pos, size);
  auto* t = o->add<eng::Text>();
  t->text = content;
  t->fontSize = def.fontSize;
  t->color = def.color;
  t->bold = def.bold;
  return t;
}

eng::GameObject* button(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& label,
                        eng::Vec3 pos, eng::ObjRef target, const std::string& op, eng::OpArg arg, ButtonDef def) {
  // The picture is the button's root object and is made to take taps, as image leaves them off by
  // default. The Button component goes on the same object.
  eng::Image* img = image(world, parent, name, def.sprite, pos, def.size, eng::Color::white(), true);
  eng::GameObject* o = &img->gameObject();
  o->add<eng::Button>()->addHandler(target, op, std::move(arg));
  // The label is a child with a box as large as the button, set 4 units up. An empty label makes
  // no child at all.
  if (!label.empty()) text(world, o, "Label", label, {0, 4, 0}, def.size, {def.fontSize, eng::Color::white(), true});
  return o;
}

eng::GameObject* modal(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& title,
                       PanelDef def) {
  // The dimmer is the menu's own image: it takes every tap that misses the panel's buttons.
  eng::GameObject* menu =
      &image(world, parent, name, "", {}, {1080, 1920}, eng::Color{0, 0.02f, 0.08f, def.dim}, true)->gameObject();
  // The picture leaves takesTaps at false; only the dimmer and the buttons added later take them.
  image(world, menu, "Panel", def.sprite, def.pos, def.size);
  // The title's centre lies 110 units below the panel's top edge. With the default panel that is 0
  // + 1100 / 2 - 110 = 440, and the box is 900 - 80 = 820 wide.
  if (!title.empty())
    text(world, menu, "Title", title, {def.pos.x, def.pos.y + def.size.y / 2 - 110, 0}, {def.size.x - 80, 120},
         {68, eng::Color::white(), true});
  // Only the root is switched off, so setActive(true) on the returned object is enough to show the
  // menu.
  menu->setActive(false);
  return menu;
}

}  // namespace bub::ui
