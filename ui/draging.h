// `Draging`: a scene sprite that follows the finger. A press on the object (the hit
// test over its box) picks it up, `moveAway` above the finger; while the finger moves
// the object keeps that offset (z unchanged); the release drops it where it is. On the
// pick-up `clickOff` hides, `clickOn` shows, the sprite may take another drawing order
// and the look `spriteToChange[1]`.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace gf {

class Draging : public eng::ComponentT<Draging> {
 public:
  static constexpr const char* kTypeName = "Draging";
  float moveAway = 0;  // world units the object sits above the finger
  eng::ObjRef clickOff, clickOn;
  std::vector<std::string> spriteToChange;  // [1] is the look while held
  bool changeSorting = false;
  int sortingLayer = 0;  // the sprite's drawing order once picked up

  [[nodiscard]] bool dragging() const { return dragging_; }

  bool OnPointerDown(eng::Vec2 at) override;
  void OnDrag(eng::Vec2 at) override;
  void OnPointerUp(eng::Vec2 at) override;
  void visitRefs(const eng::RefVisitor& v) override {
    v(clickOff);
    v(clickOn);
  }

 private:
  bool dragging_ = false;
  eng::Vec2 offset_;
};

}  // namespace gf
