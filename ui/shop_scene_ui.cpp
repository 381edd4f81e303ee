// UI object builders of the shop and inventory panels.
#include "ui/shop_scene_ui.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace gf::shopui {

// Creates UI objects under a given parent, setting place and size before adding the component that
// draws them. The button and the tap blocker both start from a hittable image and add a Button to
// it; callers attach any handlers to the returned object.
eng::GameObject* image(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& sprite,
                       eng::Vec3 at, eng::Vec2 size, bool hittable) {
  eng::GameObject* o = w.create(name, parent);
  o->transform().localPosition = at;
  o->transform().size = size;
  auto* img = o->add<eng::Image>();
  img->sprite = sprite;
  img->raycastTarget = hittable;
  return o;
}

eng::GameObject* text(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& s,
                      eng::Vec3 at, eng::Vec2 size, float fontSize) {
  eng::GameObject* o = w.create(name, parent);
  o->transform().localPosition = at;
  o->transform().size = size;
  auto* t = o->add<eng::Text>();
  t->text = s;
  t->fontSize = fontSize;
  t->color = eng::Color::white();
  return o;
}

eng::GameObject* button(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& sprite,
                        eng::Vec3 at, eng::Vec2 size) {
  // The image is made hittable, since it is the area that receives the button's taps.
  eng::GameObject* o = image(w, name, parent, sprite, at, size, true);
  o->add<eng::Button>();
  return o;
}

eng::GameObject* tapBlocker(eng::World& w, const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                            eng::Vec2 size) {
  eng::GameObject* o = image(w, name, parent, "", at, size, true);
  // `image` has just added the Image, so `get` finds it here. The alpha of 0.55 dims what lies
  // behind without hiding it.
  o->get<eng::Image>()->color = eng::Color{0.05f, 0.08f, 0.15f, 0.55f};
  o->add<eng::Button>();
  return o;
}

void show(eng::GameObject* o, bool shown) {
  // Null is skipped, so the result of a handle's `get()` can be passed unchecked.
  if (o) o->setActive(shown);
}

}  // namespace gf::shopui
