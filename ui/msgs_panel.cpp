// The message panels: showing and closing messages over the dimming layer.
#include "ui/msgs_panel.h"

#include <utility>

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "ui/msgs_panel_texts.h"
#include "ui/text_counter.h"
#include "ui/widgets.h"

namespace gf {
namespace {

struct MsgsPanelInstance {
  eng::CompRef<MsgsPanel> panel;
};

// The message fields by name, the one list that ShowMessage, message() and visitRefs use.
template <class Panel, class Fn>
void forEachMessage(Panel& p, Fn&& fn) {
  fn("noCoins", p.noCoins);
  fn("noGems", p.noGems);
  fn("fishGot", p.fishGot);
  fn("decorationGot", p.decorationGot);
  fn("supplyGot", p.supplyGot);
  fn("gotlife", p.gotlife);
  fn("capictyFull", p.capictyFull);
  fn("nouse", p.nouse);
  fn("itemExits", p.itemExits);
  fn("noAqurium", p.noAqurium);
  fn("deletemsg", p.deletemsg);
  fn("deletemsgcurepanel", p.deletemsgcurepanel);
}

// Puts the words on a message's "Title" and "Text".
void word(eng::GameObject* message, const std::string& title, const std::string& text) {
  if (!message) return;
  ui::setText(message->find("Title"), title);
  ui::setText(message->find("Text"), text);
}

// A message shown by name says its own words again (a refusal may have worded it for one
// case, such as the egg that needs more room).
void restoreWords(eng::World& world, std::string_view name, eng::ObjRef message) {
  for (const MessageText& m : eng::context<MessageTexts>(world).messages)
    if (m.name == name) word(message.get(), m.title, m.text);
}

}  // namespace

void MsgsPanel::Start() { context<MsgsPanelInstance>().panel = eng::CompRef<MsgsPanel>(object()); }

void MsgsPanel::OnDestroy() {
  auto& inst = context<MsgsPanelInstance>();
  if (inst.panel.get() == this) inst.panel = {};
}

void MsgsPanel::ActivePanel(eng::ObjRef message) {
  // A pop-up brought forward since (PanelLAyers) must not cover the message.
  if (eng::GameObject* up = gameObject().parent()) gameObject().setSiblingIndex(up->childCount() - 1);
  setObjectShown(blackLayer, true);
  setObjectShown(message, true);
}

void MsgsPanel::DeActivePanel(eng::ObjRef message) {
  playSound(world(), "popClose");
  setObjectShown(blackLayer, false);
  setObjectShown(message, false);
}

void MsgsPanel::ShopOpen(eng::ObjRef message) {
  context<PanelLayersState>().isfromMsg = true;
  playSound(world(), "popClose");
  // A message that names its own shop page carries its own opener; the others open the
  // shop through the panel's.
  eng::GameObject* own = message.get();
  const bool opened = own && eng::callOperation(world(), *own, "Shop");
  if (!opened) {
    if (eng::GameObject* shop = shopPanel.get()) {
      if (!eng::callOperation(world(), *shop, "Shop")) eng::logWarn("msgs", "the shop panel " + shop->path() + " has no Shop");
    } else {
      eng::logWarn("msgs", "no shop panel to open from a message");
    }
  }
  setObjectShown(message, false);
  setObjectShown(blackLayer, false);
}

eng::ObjRef MsgsPanel::message(std::string_view name) const {
  eng::ObjRef found;
  forEachMessage(*this, [&](std::string_view field, const eng::ObjRef& ref) {
    if (field == name) found = ref;
  });
  return found;
}

eng::ObjRef* MsgsPanel::messageField(std::string_view name) {
  eng::ObjRef* found = nullptr;
  forEachMessage(*this, [&](std::string_view field, eng::ObjRef& ref) {
    if (field == name) found = &ref;
  });
  return found;
}

void MsgsPanel::ShowMessage(const std::string& name) {
  eng::ObjRef m = message(name);
  if (!m) {
    eng::logWarn("msgs", "no message named \"" + name + "\"");
    return;
  }
  restoreWords(world(), name, m);
  ActivePanel(m);
}

void MsgsPanel::visitRefs(const eng::RefVisitor& v) {
  forEachMessage(*this, [&](std::string_view, eng::ObjRef& ref) { v(ref); });
  v(blackLayer);
  v(shopPanel);
}

MsgsPanel* msgsPanel(eng::World& world) { return eng::context<MsgsPanelInstance>(world).panel.get(); }

bool showMessage(eng::World& world, std::string_view name) {
  MsgsPanel* panel = msgsPanel(world);
  if (!panel) return false;
  eng::ObjRef m = panel->message(name);
  if (!m) {
    eng::logWarn("msgs", "no message named \"" + std::string(name) + "\"");
    return false;
  }
  restoreWords(world, name, m);
  panel->ActivePanel(m);
  return true;
}

bool showMessage(eng::World& world, std::string_view name, const std::string& title, const std::string& text) {
  if (!showMessage(world, name)) return false;
  word(msgsPanel(world)->message(name).get(), title, text);
  return true;
}

}  // namespace gf
