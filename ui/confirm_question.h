// `ConfirmQuestion`: a yes-or-no panel in front of an action that cannot be taken back
// (selling or removing a fish). `ask` words the question and remembers the operation
// that Yes runs; Yes runs it once and closes, No ("Keep") only closes. The panel is
// modal and its Yes button sits in the middle of the screen, away from the buttons that
// ask, so a second tap of the same finger never answers the question.
//
// Every question the game asks is built by `buildQuestion` below (this panel, the
// rewarded video's "watch a video?", ...), so they all look and behave alike.
//
// Objects (under the given parent, "FishQuestion" in the aquarium):
//   <name>            the dimmer, with this component; hidden until asked
//   <name>/Title      the question
//   <name>/Message    what the action does
//   <name>/Yes        runs the remembered operation (its label names the action)
//   <name>/No         closes
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace gf {

// A question panel: a modal panel with a title, the words that explain, and a row of
// answer buttons along its bottom, each running an operation on `target`.
struct QuestionAnswerDef {
  std::string name;   // the button's object
  std::string label;  // its word
  std::string sprite = "UI/button_green";
  std::string op;     // run on the question's target
};
struct QuestionDef {
  std::string name = "Question";
  std::string title = " ";  // a blank title keeps the title's text for `setText`
  std::string message;
  std::string messageName = "Message";
  std::string sprite = "UI/panel";
  eng::Color wordsColor = eng::Color::white();  // for light panel pictures, a dark one
  eng::ObjRef target;                           // null: the question's own root
  // Builds more under the root after the words, before the answers (a price), or none.
  std::function<void(eng::GameObject& root)> more;
  std::vector<QuestionAnswerDef> answers;       // left to right, centred
};
struct Question {
  eng::GameObject* root = nullptr;  // the dimmer, named def.name; hidden
  eng::Text* title = nullptr;
  eng::Text* message = nullptr;
  std::vector<eng::Button*> answers;  // in the def's order
};
Question buildQuestion(eng::World& world, eng::GameObject* parent, const QuestionDef& def);

class ConfirmQuestion : public eng::ComponentT<ConfirmQuestion> {
 public:
  static constexpr const char* kTypeName = "ConfirmQuestion";

  eng::ObjRef title, message, yesLabel;  // the texts the question fills
  eng::ObjRef target;                    // what Yes acts on
  std::string op;                        // the operation Yes runs on it

  // Shows the panel asking `question`; Yes then runs `operation` on `on`.
  void ask(eng::ObjRef on, const std::string& operation, const std::string& question, const std::string& explain,
           const std::string& yesWord);
  [[nodiscard]] bool asking() const;
  void Yes();
  void No();

  static void registerOps(eng::OpBuilder<ConfirmQuestion>& b) {
    b.op("Yes", &ConfirmQuestion::Yes).op("No", &ConfirmQuestion::No);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(title);
    v(message);
    v(yesLabel);
    v(target);
  }
};

// Asks `question` on the panel `panel` (an object with a `ConfirmQuestion`) with the tap
// sound; Yes then runs `operation` on `on`. False, with a warning, when there is no panel.
bool askConfirm(eng::World& world, eng::ObjRef panel, eng::ObjRef on, const std::string& operation,
                const std::string& question, const std::string& explain, const std::string& yesWord);

// Builds a hidden question panel named `name` under `parent`.
ConfirmQuestion* buildConfirmQuestion(eng::World& world, eng::GameObject* parent, const std::string& name);

}  // namespace gf
