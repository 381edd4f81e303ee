// `HoldButton`: a button that acts while it is held. The finger's press runs `pressOp` on
// `target` and the release runs `releaseOp` (a repeat that runs while the button is held,
// such as growing a decoration). A tap delivered straight to it (the runner's `tap`) is a
// press and a release at once, so a script gets one step per tap.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class HoldButton : public eng::ComponentT<HoldButton> {
 public:
  static constexpr const char* kTypeName = "HoldButton";
  eng::ObjRef target;
  std::string pressOp, releaseOp;

  bool OnPointerDown(eng::Vec2 world) override;
  void OnPointerUp(eng::Vec2 world) override;
  bool OnPointerClick() override;
  void OnDisable() override;  // a button hidden while held lets go
  void visitRefs(const eng::RefVisitor& v) override { v(target); }

 private:
  void press();
  void release();
  bool held_ = false;
  bool pressedByFinger_ = false;  // the click that ends this finger's tap was already a press
};

}  // namespace gf
