// `myItemsBtm`: the inventory's open/close button. The side panel slides in local x
// between `inPos` (closed, off the screen's edge) and `outPos` (open) in 0.5 s.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace gf {

inline constexpr float kSidePanelSlideSeconds = 0.5f;

class myItemsBtm : public eng::ComponentT<myItemsBtm> {
 public:
  static constexpr const char* kTypeName = "myItemsBtm";

  eng::ObjRef obj;  // the side panel
  std::string openSound = "popOpen";
  std::string closeSound = "popClose";
  float inPos = 585;
  float outPos = -30;

  // Opens the panel when it is hidden, closes it when it is shown.
  void BtnClicked();
  // Opens the panel (also when it is already open).
  void OpenSideButtonPanel();
  // Closes the panel when it is open and not sliding (the panel's close button, the back key).
  void CloseSideButtonPanel();

  static void registerOps(eng::OpBuilder<myItemsBtm>& b) {
    b.op("BtnClicked", &myItemsBtm::BtnClicked)
        .op("OpenSideButtonPanel", &myItemsBtm::OpenSideButtonPanel)
        .op("CloseSideButtonPanel", &myItemsBtm::CloseSideButtonPanel);
  }
  void visitRefs(const eng::RefVisitor& v) override { v(obj); }

 private:
  eng::Routine Slide(bool toggle);
  void setUsable(bool usable);
  bool sliding_ = false;
};

}  // namespace gf
