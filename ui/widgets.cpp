// The UI toolkit's builders and helpers.
#include "ui/widgets.h"

#include "engine/object.h"
#include "engine/world_calls.h"

namespace gf::ui {
namespace {

// Creates the bare object for the builders below. It says nothing about visibility: each builder
// adds its components and then calls finish().
eng::GameObject* place(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 pos,
                       eng::Vec2 size) {
  eng::GameObject* o = eng::create(world, name, parent);
  o->transform().localPosition() = pos;
  o->transform().size = size;
  return o;
}

// Hiding comes last, once every component is on, as a scene file built by hand does.
void finish(eng::GameObject& o, bool shown) {
  if (!shown) o.setActive(false);
}

}  // namespace

eng::GameObject* object(eng::World& world, eng::GameObject* parent, const ObjectDef& def) {
  eng::GameObject* o = place(world, parent, def.name, def.pos, def.size);
  finish(*o, def.shown);
  return o;
}

// Returns the component, not its object; builders that add more to the same object go through
// gameObject().
eng::Image* image(eng::World& world, eng::GameObject* parent, const ImageDef& def) {
  eng::GameObject* o = place(world, parent, def.name, def.pos, def.size);
  auto* img = o->add<eng::Image>();
  img->sprite = def.sprite;
  img->color = def.color;
  img->fillMethod = def.fill;
  img->setFillAmount(def.fillAmount);
  img->raycastTarget = def.takesTaps;
  finish(*o, def.shown);
  return img;
}

eng::Text* text(eng::World& world, eng::GameObject* parent, const TextDef& def) {
  eng::GameObject* o = place(world, parent, def.name, def.pos, def.size);
  auto* t = o->add<eng::Text>();
  t->text = def.text;
  t->fontSize = def.fontSize;
  t->color = def.color;
  t->align = def.align;
  t->bold = def.bold;
  t->wrap = def.wrap;
  finish(*o, def.shown);
  return t;
}

// Fills a TextDef and hands it to text(), so alignment and wrapping stay at TextDef's defaults.
eng::Text* label(eng::World& world, eng::GameObject& parent, const LabelDef& def) {
  TextDef t;
  t.name = def.name;
  t.pos = def.offset;
  // One positive side is enough for the given size to be used whole: {300, 0} stays {300, 0}. Only
  // when neither is positive does the label take the parent's size, as it is at this call.
  t.size = def.size.x > 0 || def.size.y > 0 ? def.size : parent.transform().size;
  t.text = def.text;
  t.fontSize = def.fontSize;
  t.color = def.color;
  t.bold = def.bold;
  return text(world, &parent, t);
}

// Hangs a caption on the lower edge of a button. The text is a child of the well, not of the
// button, so hiding the well hides the words with it.
eng::Text* captionWell(eng::World& world, eng::GameObject& button, const std::string& words, float width,
                       float fontSize) {
  ImageDef well;
  well.name = "Caption";
  // The well's middle sits 6 units above the button's lower edge: a button 160 high gives -80 + 6
  // = -74. Being 52 high, the well reaches past that edge.
  well.pos = {0, -button.transform().size.y / 2 + 6, 0};
  well.size = {width, 52};
  well.sprite = "UI/counter_well";
  eng::GameObject& w = image(world, &button, well)->gameObject();
  TextDef t;
  t.name = "Text";
  // Kept 10 units narrower and 4 lower than the well, so the words stay off its border. A width of
  // 10 or less would leave no room for them.
  t.size = {width - 10, 48};
  t.text = words;
  t.fontSize = fontSize;
  t.bold = true;
  t.wrap = false;
  return text(world, &w, t);
}

// Puts the picture and the Button on one object. The face must take taps, as it is the surface the
// button is pressed on. def.shown is not passed on to image() but applied at the end, after the
// handlers and the label are in place.
eng::Button* button(eng::World& world, eng::GameObject* parent, const ButtonDef& def) {
  ImageDef face;
  face.name = def.name;
  face.pos = def.pos;
  face.size = def.size;
  face.sprite = def.sprite;
  face.color = def.color;
  face.takesTaps = true;
  eng::GameObject& o = image(world, parent, face)->gameObject();
  auto* b = o.add<eng::Button>();
  // The named operation and the callback don't exclude each other: with both set, both are added,
  // the operation first.
  if (!def.op.empty()) b->addHandler(def.target, def.op, def.arg);
  if (def.onTap) b->addHandler(def.onTap);
  if (!def.label.empty()) {
    LabelDef caption;
    caption.text = def.label;
    caption.fontSize = def.labelSize;
    caption.color = def.labelColor;
    caption.offset = def.labelOffset;
    caption.size = def.labelBox;
    label(world, o, caption);
  }
  finish(o, def.shown);
  return b;
}

// The cover takes the taps that land on it, and its Button gets no handler here, so a tap does
// nothing until the caller adds one to the returned button.
eng::Button* tapBlocker(eng::World& world, eng::GameObject* parent, const BlockerDef& def) {
  ImageDef cover;
  cover.name = def.name;
  cover.pos = def.pos;
  cover.size = def.size;
  cover.color = def.color;
  cover.takesTaps = true;
  eng::GameObject& o = image(world, parent, cover)->gameObject();
  auto* b = o.add<eng::Button>();
  finish(o, def.shown);
  return b;
}

// Builds root, picture and optional title. Picture and title are both children of the root, so
// hiding the root hides the whole panel, and def.pos shifts them while the dimmer stays in place.
Panel panel(eng::World& world, eng::GameObject* parent, const PanelDef& def) {
  Panel p;
  // The dimmer is the root's own image: it takes every tap that misses the panel's buttons.
  ImageDef dimmer;
  dimmer.name = def.name;
  dimmer.size = {1080, 1920};
  dimmer.color = {0, 0.02f, 0.08f, def.dim};
  dimmer.takesTaps = true;
  p.root = &image(world, parent, dimmer)->gameObject();

  ImageDef picture;
  picture.name = "Panel";
  picture.pos = def.pos;
  picture.size = def.size;
  picture.sprite = def.sprite;
  p.picture = image(world, p.root, picture);

  if (!def.title.empty()) {
    TextDef title;
    title.name = "Title";
    // The title hangs on the root, so the panel's own position has to be added in. Its middle lies
    // 110 below the picture's top edge: pos.y = 100 and height 800 give 100 + 400 - 110 = 390.
    title.pos = {def.pos.x, def.pos.y + def.size.y / 2 - 110, 0};
    title.size = {def.size.x - 80, 120};
    title.text = def.title;
    title.fontSize = def.titleSize;
    title.bold = true;
    p.title = text(world, p.root, title);
  }
  finish(*p.root, def.shown);
  return p;
}

// A null object is ignored, so the result of a lookup can be passed in unchecked. The other show()
// and hide() overloads all end here.
void show(eng::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

void show(eng::ObjRef object, bool shown) { show(object.get(), shown); }

void hide(eng::GameObject* object) { show(object, false); }

void hide(eng::ObjRef object) { show(object.get(), false); }

bool show(eng::GameObject& root, std::string_view path, bool shown) {
  eng::GameObject* o = root.find(path);
  show(o, shown);
  // Tells whether the path was found, not whether the visibility changed.
  return o != nullptr;
}

// The other overloads end here, so a missing object, path or text comes out as false instead of a
// crash.
bool setText(eng::Text* text, const std::string& words) {
  if (!text) return false;
  text->text = words;
  return true;
}

bool setText(const eng::CompRef<eng::Text>& text, const std::string& words) { return setText(text.get(), words); }

bool setText(eng::GameObject* object, const std::string& words) {
  return setText(object ? object->get<eng::Text>() : nullptr, words);
}

bool setText(eng::GameObject& root, std::string_view path, const std::string& words) {
  return setText(root.find(path), words);
}

}  // namespace gf::ui
