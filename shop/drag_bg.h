// `dragBg`: the tank background's touch handler beside its pan (`TankPan`). A touch on
// the empty tank makes bubbles under the finger, ends a decoration's selection and move,
// and closes the decoration and fish panels. Touches that land on a fish or a decoration
// are theirs; the pan keeps every drag, so the two never fight.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

class dragBg : public eng::ComponentT<dragBg> {
 public:
  static constexpr const char* kTypeName = "dragBg";

  eng::ObjRef bubbles;       // a particle effect moved under the finger
  eng::ObjRef statusPanel1;  // the decoration control panel
  eng::ObjRef statusPanel2;  // the fish status panel
  eng::ObjRef parentFish;    // the fish container
  eng::ObjRef docParent;     // the decoration store
  eng::ObjRef zoomObject;    // the control panel's object (`zoomInOut`)

  void PointerDown(eng::Vec2 finger);
  void Drag(eng::Vec2 finger);
  void DragEnd();
  void PointerUp();
  void StatusPanels();
  void popCloseSound();

  bool OnPointerDown(eng::Vec2 world) override;
  void OnDrag(eng::Vec2 world) override { Drag(world); }
  void OnPointerUp(eng::Vec2 /*world*/) override { PointerUp(); }

  static void registerOps(eng::OpBuilder<dragBg>& b) {
    b.op("StatusPanels", &dragBg::StatusPanels).op("popCloseSound", &dragBg::popCloseSound);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    for (eng::ObjRef* r : {&bubbles, &statusPanel1, &statusPanel2, &parentFish, &docParent, &zoomObject}) v(*r);
  }

 private:
  void endDecorationMoves();
  bool pressed_ = false;
};

// Closes the fish status panel when it is up, through its own Close (which lets the fish
// swim again), so a touch elsewhere never leaves the fish standing still.
void closeFishStatus(eng::World& world, eng::ObjRef panel);

}  // namespace gf
