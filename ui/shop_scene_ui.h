// Small builders of UI objects for the shop and inventory panels: images, texts and
// buttons placed in the 1080 x 1920 canvas space.
#pragma once
#include <string>

#include "engine/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf::shopui {

// An object with an Image of `sprite` (empty: a plain rectangle of `color`).
eng::GameObject* image(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& sprite,
                       eng::Vec3 at, eng::Vec2 size, bool hittable = false);
// An object with a Text.
eng::GameObject* text(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& s,
                      eng::Vec3 at, eng::Vec2 size, float fontSize);
// An image that is also a Button (handlers added by the caller).
eng::GameObject* button(eng::World& w, const std::string& name, eng::GameObject* parent, const std::string& sprite,
                        eng::Vec3 at, eng::Vec2 size);
// A see-through rectangle with a handler-less Button: it takes every tap over it, so
// nothing under it can be pressed while it is shown.
eng::GameObject* tapBlocker(eng::World& w, const std::string& name, eng::GameObject* parent, eng::Vec3 at,
                            eng::Vec2 size);
// Shows or hides the object of a handle, when it resolves.
void show(eng::GameObject* o, bool shown);

}  // namespace gf::shopui
