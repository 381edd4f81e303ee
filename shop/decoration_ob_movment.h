// `DecorationObMovment`: on each decoration. A tap selects it (its selection mark, the
// first child, shows and the control panel opens on it); while moving is switched on
// from the panel, a touch lifts it one aquarium unit, the drag carries it, and a release
// outside the band on the sand sends it back to where the move began. While moving is
// off, a touch goes through to the tank, so dragging it pans the tank as before.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace gf {

// The band where a released decoration may stand (world y, aquarium units) and the lift.
inline constexpr float kDecorationBandTop = -0.83f;
inline constexpr float kDecorationBandBottom = -3.4f;
inline constexpr float kDecorationLift = 1.0f;
inline constexpr float kDecorationReturnSeconds = 0.5f;

// Whether a decoration released at world y (aquarium units) may stay there.
[[nodiscard]] bool insideDecorationBand(float y);

// `DecorationObMovment.isdone`: the pointer hint was shown once in this process.
struct DecorationHintState {
  bool isdone = false;
};

class DecorationObMovment : public eng::ComponentT<DecorationObMovment> {
 public:
  static constexpr const char* kTypeName = "DecorationObMovment";

  bool isMoved = false;
  eng::Vec3 intial;   // world position at the start of the move
  eng::Vec3 offest;   // decoration minus finger
  eng::Vec3 posMouse;
  eng::ObjRef ZoomObj;    // the control panel (`zoomInOut`)
  eng::ObjRef docParent;  // the decoration store
  eng::ObjRef parent;     // the tank background (`dragBg`)
  eng::ObjRef indiactor;  // the pointer hint
  std::string clickBtn = "Sounds/CommonClick";

  void Start() override;

  void ClickedObj();          // select
  void clickObj();            // touch while not moving: closes the tank's panels
  void Clcikded(eng::Vec2 finger);   // touch down while moving
  void DragObj(eng::Vec2 finger);    // drag while moving
  void Clcikded2();           // release while moving
  void DragObjEnter();        // the finger comes onto it

  // Touch events from the pointer: a touch is taken (and the tank does not pan) only
  // while moving is on.
  bool OnPointerDown(eng::Vec2 world) override;
  void OnDrag(eng::Vec2 world) override;
  void OnPointerUp(eng::Vec2 world) override;
  bool OnPointerClick() override;

  static void registerOps(eng::OpBuilder<DecorationObMovment>& b) {
    b.op("ClickedObj", &DecorationObMovment::ClickedObj)
        .op("clickObj", &DecorationObMovment::clickObj)
        .op("Clcikded2", &DecorationObMovment::Clcikded2)
        .op("DragObjEnter", &DecorationObMovment::DragObjEnter);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(ZoomObj);
    v(docParent);
    v(parent);
    v(indiactor);
  }

 private:
  bool pressed_ = false;  // a move's touch is down
};

// The selection mark of a decoration or a fish (its first child), shown or hidden.
void showSelectionMark(eng::GameObject& o, bool shown);

}  // namespace gf
