// Small builders for the level scenes' UI: plain objects, images, texts, buttons and
// modal panels, so the scene files read as a list of what is on screen.
#pragma once
#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ops.h"

namespace eng {
class GameObject;
class Image;
class Text;
class World;
}  // namespace eng

namespace bub::ui {

// An object at a local position with a rectangle size.
eng::GameObject* object(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 pos = {},
                        eng::Vec2 size = {});
// An object with an image; images do not take taps unless asked.
eng::Image* image(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& sprite,
                  eng::Vec3 pos, eng::Vec2 size, eng::Color color = eng::Color::white(), bool takesTaps = false);

struct TextDef {
  float fontSize = 44;
  eng::Color color = eng::Color::white();
  bool bold = false;
};
eng::Text* text(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& content,
                eng::Vec3 pos, eng::Vec2 size, TextDef def = {});

// A button (image + label) that runs operation `op` on `target` when tapped. Buttons are
// at least 120 units tall so a thumb hits them.
struct ButtonDef {
  std::string sprite = "UI/button_green";
  eng::Vec2 size{400, 130};
  float fontSize = 46;
};
eng::GameObject* button(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& label,
                        eng::Vec3 pos, eng::ObjRef target, const std::string& op, eng::OpArg arg = {},
                        ButtonDef def = {});

// A modal menu: a full-screen dimmer that swallows taps (so nothing below it is hit),
// a "Panel" picture and a "Title". Starts hidden. Returns the menu's root object; the
// caller puts the menu's texts and buttons straight under it (Canvas/PlayMenu/PlayBtn).
struct PanelDef {
  std::string sprite = "UI/panel";
  eng::Vec2 size{900, 1100};
  eng::Vec3 pos{0, 0, 0};
  float dim = 0.55f;  // darkness of the dimmer, 0..1
};
eng::GameObject* modal(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& title,
                       PanelDef def = {});

}  // namespace bub::ui
