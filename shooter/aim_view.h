// The aim: a full-screen area that turns pointer presses, drags and releases into aiming
// and shooting, and the dotted aim line (one wall bounce; the whole path and the landing
// cell while the aim booster is armed).
#pragma once
#include <vector>

#include "bubbles/shot.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace bub {

inline constexpr const char* kAimAreaObject = "AimArea";
inline constexpr const char* kAimLineObject = "AimLine";

// On the aim area: press and drag aim toward the pointer, release shoots (a release
// below the catapult cancels).
class AimInput : public eng::ComponentT<AimInput> {
 public:
  static constexpr const char* kTypeName = "AimInput";
  bool OnPointerDown(eng::Vec2 world) override;
  void OnDrag(eng::Vec2 world) override;
  void OnPointerUp(eng::Vec2 world) override;
};

// Dots every few units along the aim line, from a pool made once.
class AimLineView : public eng::ComponentT<AimLineView> {
 public:
  static constexpr const char* kTypeName = "AimLineView";
  static constexpr int kDots = 60;

  void Awake() override;
  // Shows the line; `landingColor` tints the ghost ball at the landing cell.
  void show(const AimLine& line, int landingColor);
  void hide();
  [[nodiscard]] int dotsShown() const { return shown_; }
  void visitRefs(const eng::RefVisitor& v) override {
    for (auto& r : dots_) v(r);
    v(ghost_);
  }

 private:
  std::vector<eng::ObjRef> dots_;
  eng::ObjRef ghost_;
  int shown_ = 0;
};

}  // namespace bub
