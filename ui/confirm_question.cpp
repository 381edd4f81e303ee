// The yes-or-no panel before an action that cannot be taken back.
#include "ui/confirm_question.h"

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/widgets.h"

namespace gf {

void ConfirmQuestion::ask(eng::ObjRef on, const std::string& operation, const std::string& question,
                          const std::string& explain, const std::string& yesWord) {
  target = on;
  op = operation;
  ui::setText(title.get(), question);
  ui::setText(message.get(), explain);
  ui::setText(yesLabel.get(), yesWord);
  gameObject().setActive(true);
}

bool ConfirmQuestion::asking() const { return gameObject().activeSelf(); }

void ConfirmQuestion::Yes() {
  // Forget the action before running it: it runs once, whatever it opens or closes.
  const eng::ObjRef on = target;
  const std::string operation = op;
  target = {};
  op.clear();
  gameObject().setActive(false);
  eng::GameObject* o = on.get();
  if (!o || operation.empty()) {
    eng::logWarn("confirm", "the question's object is gone; nothing done");
    return;
  }
  eng::callOperation(world(), *o, operation);
}

void ConfirmQuestion::No() {
  playSound(world(), "popClose");
  target = {};
  op.clear();
  gameObject().setActive(false);
}

ConfirmQuestion* buildConfirmQuestion(eng::World& w, eng::GameObject* parent, const std::string& name) {
  ui::PanelDef def;
  def.name = name;
  def.title = " ";
  def.size = {860, 600};
  ui::Panel p = ui::panel(w, parent, def);
  auto* q = p.root->add<ConfirmQuestion>();
  q->title = p.title ? p.title->gameObject().ref() : eng::ObjRef{};
  ui::TextDef say;
  say.name = "Message";
  say.pos = {0, 40, 0};
  say.size = {740, 150};
  say.fontSize = 44;
  q->message = ui::text(w, p.root, say)->gameObject().ref();
  const eng::ObjRef self = p.root->ref();
  ui::ButtonDef yes;
  yes.name = "Yes";
  yes.label = "Yes";
  yes.sprite = "UI/button_red";
  yes.pos = {-190, -170, 0};
  yes.size = {320, 120};
  yes.target = self;
  yes.op = "Yes";
  eng::Button* y = ui::button(w, p.root, yes);
  if (eng::GameObject* l = y->gameObject().find("Label")) q->yesLabel = l->ref();
  ui::ButtonDef no;
  no.name = "No";
  no.label = "Keep";
  no.sprite = "UI/button_green";
  no.pos = {190, -170, 0};
  no.size = {320, 120};
  no.target = self;
  no.op = "No";
  ui::button(w, p.root, no);
  return q;
}

}  // namespace gf
