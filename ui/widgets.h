// The game's one UI toolkit: builders of plain objects, images, texts, buttons, labels,
// modal panels and tap blockers in the 1080 x 1920 canvas space, and the helpers that
// show, hide and re-word them. Each builder takes a definition struct whose defaults
// make a sensible widget, so a call site names only what differs:
//
//   gf::ui::ButtonDef def;
//   def.name = "BuyBtn";
//   def.pos = {0, -300, 0};
//   def.label = "Buy";
//   def.onTap = [] { ... };
//   eng::Button* buy = gf::ui::button(world, panel, def);
//
// Every builder returns the component it makes (the object is its gameObject()); the
// made object is active unless the def says `shown = false`. Parent null: a scene root.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ops.h"
#include "engine/ui.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf::ui {

// A bare object: a rectangle that groups others and places them.
struct ObjectDef {
  std::string name = "Object";
  eng::Vec3 pos{};   // local to the parent, canvas units
  eng::Vec2 size{};  // canvas units
  bool shown = true;
};
eng::GameObject* object(eng::World& world, eng::GameObject* parent, const ObjectDef& def);

// A picture. Pictures let taps through unless asked, so decoration never steals a tap.
struct ImageDef {
  std::string name = "Image";
  eng::Vec3 pos{};
  eng::Vec2 size{100, 100};
  std::string sprite;  // resource path ("Icons/coin"); empty draws a plain rectangle of `color`
  eng::Color color = eng::Color::white();
  eng::FillMethod fill = eng::FillMethod::None;
  float fillAmount = 1;  // 0..1, for bars
  bool takesTaps = false;
  bool shown = true;
};
eng::Image* image(eng::World& world, eng::GameObject* parent, const ImageDef& def);

// A text. White and centred, as on the game's blue panels.
struct TextDef {
  std::string name = "Text";
  eng::Vec3 pos{};
  eng::Vec2 size{600, 80};
  std::string text;
  float fontSize = 48;
  eng::Color color = eng::Color::white();
  eng::TextAlign align = eng::TextAlign::Center;
  bool bold = false;
  bool wrap = true;
  bool shown = true;
};
eng::Text* text(eng::World& world, eng::GameObject* parent, const TextDef& def);

// A caption over `parent` (a button's word, a bar's number): a "Label" text child of the
// parent's size, bold and white unless told otherwise.
struct LabelDef {
  std::string name = "Label";
  std::string text;
  float fontSize = 46;
  eng::Color color = eng::Color::white();
  bool bold = true;
  eng::Vec3 offset{};  // from the parent's centre
  eng::Vec2 size{};    // zero: the parent's size
};
eng::Text* label(eng::World& world, eng::GameObject& parent, const LabelDef& def);

// The name of an icon button on a dark well across its lower edge ("Caption" with a
// "Text" child), readable over the bright tank whatever is behind it.
eng::Text* captionWell(eng::World& world, eng::GameObject& button, const std::string& words, float width = 190,
                       float fontSize = 32);

// A pressable picture. It runs `op` on `target` (when op is set), then `onTap` (when
// set); more handlers can be added to the returned Button. A non-empty `label` adds a
// caption child named "Label". Buttons at least 120 units tall are easy on a thumb.
struct ButtonDef {
  std::string name = "Button";
  eng::Vec3 pos{};
  eng::Vec2 size{400, 130};
  std::string sprite = "UI/button_green";
  eng::Color color = eng::Color::white();
  eng::ObjRef target;
  std::string op;
  eng::OpArg arg;
  std::function<void()> onTap;
  std::string label;
  float labelSize = 46;
  eng::Color labelColor = eng::Color::white();
  eng::Vec3 labelOffset{0, 4, 0};  // the caption sits a little high on the button's face
  eng::Vec2 labelBox{};            // the caption's rectangle; zero: the button's size
  bool shown = true;
};
eng::Button* button(eng::World& world, eng::GameObject* parent, const ButtonDef& def);

// A see-through rectangle that takes every tap over it, so nothing below can be pressed
// while it is shown. It has a Button without handlers: a tap on it is used, and ends there.
struct BlockerDef {
  std::string name = "TapBlocker";
  eng::Vec3 pos{};
  eng::Vec2 size{1080, 1920};
  eng::Color color{0.05f, 0.08f, 0.15f, 0.55f};  // a dim over the screen; alpha 0 for none
  bool shown = true;
};
eng::Button* tapBlocker(eng::World& world, eng::GameObject* parent, const BlockerDef& def);

// A modal panel: the root is a full-screen dimmer that swallows the taps missing the
// panel's controls; under it a "Panel" picture and, with a title, a bold "Title" text
// near the panel's top. Hidden when made unless `shown`. The caller puts the panel's
// texts and buttons straight under the root (Canvas/PauseMenu/ResumeBtn).
struct PanelDef {
  std::string name = "Panel";
  std::string title;
  std::string sprite = "UI/panel";
  eng::Vec3 pos{};  // the panel picture's place; the dimmer always covers the screen
  eng::Vec2 size{900, 1100};
  float dim = 0.55f;  // darkness of the dimmer, 0..1
  float titleSize = 68;
  bool shown = false;
};
struct Panel {
  eng::GameObject* root = nullptr;  // the dimmer's object, named def.name
  eng::Image* picture = nullptr;    // "Panel"
  eng::Text* title = nullptr;       // "Title", null without a title
};
Panel panel(eng::World& world, eng::GameObject* parent, const PanelDef& def);

// Shows or hides an object; nothing happens for a null pointer or a dead handle.
void show(eng::GameObject* object, bool shown = true);
void show(eng::ObjRef object, bool shown = true);
void hide(eng::GameObject* object);
void hide(eng::ObjRef object);
// Shows or hides the descendant of `root` at `path` ("PauseMenu/ResumeBtn"); false when
// there is none.
bool show(eng::GameObject& root, std::string_view path, bool shown);

// Replaces the words of a text; false (and nothing changed) when there is no such text.
bool setText(eng::Text* text, const std::string& words);
bool setText(const eng::CompRef<eng::Text>& text, const std::string& words);
// The Text on `object` itself.
bool setText(eng::GameObject* object, const std::string& words);
// The Text on the descendant of `root` at `path`.
bool setText(eng::GameObject& root, std::string_view path, const std::string& words);

}  // namespace gf::ui
