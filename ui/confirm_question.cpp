// The yes-or-no panel before an action that cannot be taken back.
#include "ui/confirm_question.h"

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/widgets.h"

namespace gf {

// Lays out question panels and runs the remembered action of a yes-or-no one. askConfirm finds the
// component on a panel and calls ask, which stores target and op, fills the texts and shows the
// panel; Yes and No both empty those fields and hide it. buildConfirmQuestion takes its layout
// from buildQuestion and adds the component. Asking again before an answer replaces the waiting
// action.
void ConfirmQuestion::ask(eng::ObjRef on, const std::string& operation, const std::string& question,
                          const std::string& explain, const std::string& yesWord) {
  target = on;
  op = operation;
  ui::setText(title.get(), question);
  ui::setText(message.get(), explain);
  ui::setText(yesLabel.get(), yesWord);
  gameObject().setActive(true);
}

// Reads only the panel's own switch, so a hidden parent does not change the answer.
bool ConfirmQuestion::asking() const { return gameObject().activeSelf(); }

void ConfirmQuestion::Yes() {
  // Forget the action before running it: it runs once, whatever it opens or closes.
  const eng::ObjRef on = target;
  // This must be a copy, because op is cleared two lines below and a reference would be empty by
  // the time of the call.
  const std::string operation = op;
  target = {};
  op.clear();
  // The panel closes before the operation runs, so an operation that asks a new question here does
  // not have it hidden again.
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

bool askConfirm(eng::World& world, eng::ObjRef panel, eng::ObjRef on, const std::string& operation,
                const std::string& question, const std::string& explain, const std::string& yesWord) {
  // A dead panel handle and an object without the component both give null, and then neither the
  // sound nor the question starts.
  auto* q = panel.get() ? panel.get()->get<ConfirmQuestion>() : nullptr;
  if (!q) {
    eng::logWarn("confirm", "no question panel for \"" + question + "\"; nothing done");
    return false;
  }
  playSound(world, "taping");
  q->ask(on, operation, question, explain, yesWord);
  return true;
}

Question buildQuestion(eng::World& w, eng::GameObject* parent, const QuestionDef& def) {
  ui::PanelDef panel;
  panel.name = def.name;
  panel.title = def.title;
  panel.sprite = def.sprite;
  panel.size = {860, 600};
  ui::Panel p = ui::panel(w, parent, panel);
  Question q;
  q.root = p.root;
  q.title = p.title;
  if (q.title) q.title->color = def.wordsColor;
  ui::TextDef say;
  say.name = def.messageName;
  say.pos = {0, 40, 0};
  say.size = {740, 150};
  say.text = def.message;
  say.fontSize = 44;
  say.color = def.wordsColor;
  q.message = ui::text(w, p.root, say);
  if (def.more) def.more(*p.root);
  const eng::ObjRef target = def.target ? def.target : p.root->ref();
  constexpr float kGap = 380;  // between the answers' centres
  // Starts half a row left of the centre: three answers begin at -380 * 2 / 2 = -380. Buttons 320
  // wide at this step leave 60 between them.
  float x = -kGap * static_cast<float>(def.answers.size() - 1) / 2;
  for (const QuestionAnswerDef& answer : def.answers) {
    ui::ButtonDef b;
    b.name = answer.name;
    b.label = answer.label;
    b.sprite = answer.sprite;
    b.pos = {x, -170, 0};
    b.size = {320, 120};
    b.target = target;
    b.op = answer.op;
    q.answers.push_back(ui::button(w, p.root, b));
    x += kGap;
  }
  return q;
}

ConfirmQuestion* buildConfirmQuestion(eng::World& w, eng::GameObject* parent, const std::string& name) {
  QuestionDef def;
  def.name = name;
  def.answers = {{.name = "Yes", .label = "Yes", .sprite = "UI/button_red", .op = "Yes"},
                 {.name = "No", .label = "Keep", .sprite = "UI/button_green", .op = "No"}};
  Question built = buildQuestion(w, parent, def);
  // def.target was left empty, so the buttons already point at this root; the component added here
  // supplies the "Yes" and "No" they call.
  auto* q = built.root->add<ConfirmQuestion>();
  q->title = built.title ? built.title->gameObject().ref() : eng::ObjRef{};
  q->message = built.message->gameObject().ref();
  // front() is the Yes button only because Yes comes first in def.answers.
  if (eng::GameObject* l = built.answers.front()->gameObject().find("Label")) q->yesLabel = l->ref();
  return q;
}

}  // namespace gf
