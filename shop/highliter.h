// `highliter`: the shop's highlight frame over the item the player last pressed. The
// frame moves under that button (so it scrolls and hides with it), onto the button's
// first child, at its own natural size. A tip can point the frame at one of `highPos`.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class highliter : public eng::ComponentT<highliter> {
 public:
  static constexpr const char* kTypeName = "highliter";
  eng::ObjRef Hglt;                  // the highlight frame
  std::vector<eng::ObjRef> highPos;  // the buttons a tip can point the frame to

  // Frames the user interface's current selection (the button just pressed); with
  // none, or a selection that has no children, the frame stays where it is (logged).
  void Clicked();
  // Frames highPos[val]; a number outside the table changes nothing (logged).
  void ClickedFromTip(int val);
  static void registerOps(eng::OpBuilder<highliter>& b) {
    b.op("Clicked", &highliter::Clicked).op("ClickedFromTip", &highliter::ClickedFromTip);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(Hglt);
    for (auto& p : highPos) v(p);
  }

 private:
  void frame(eng::GameObject* button);
};

}  // namespace gf
