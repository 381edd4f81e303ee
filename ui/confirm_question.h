// `ConfirmQuestion`: a yes-or-no panel in front of an action that cannot be taken back
// (selling or removing a fish). `ask` words the question and remembers the operation
// that Yes runs; Yes runs it once and closes, No ("Keep") only closes. The panel is
// modal and its Yes button sits in the middle of the screen, away from the buttons that
// ask, so a second tap of the same finger never answers the question.
//
// Objects (under the given parent, "FishQuestion" in the aquarium):
//   <name>            the dimmer, with this component; hidden until asked
//   <name>/Title      the question
//   <name>/Message    what the action does
//   <name>/Yes        runs the remembered operation (its label names the action)
//   <name>/No         closes
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {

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

// Builds a hidden question panel named `name` under `parent`.
ConfirmQuestion* buildConfirmQuestion(eng::World& world, eng::GameObject* parent, const std::string& name);

}  // namespace gf
