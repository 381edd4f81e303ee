// `PanelLAyers`: the drawing order of a pop-up panel. Moving a panel under a parent puts
// it last there, in front of its new siblings. A panel opened from a message (or one that
// always goes in front) ends under `parentAfter`; another is first put under
// `BeforeAfter` and comes forward at the end of its opening (`OnStopAnim`).
#pragma once
#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class PanelLAyers : public eng::ComponentT<PanelLAyers> {
 public:
  static constexpr const char* kTypeName = "PanelLAyers";
  eng::ObjRef parentAfter, BeforeAfter;  // the front and the opening parents
  eng::ObjRef upperGRidOff;              // shown while the panel is shown
  eng::ObjRef dailyRewardBar;            // hidden when the opening ends
  eng::ObjRef btnBar;                    // hidden when the panel shows
  eng::ObjRef subPanel;                  // shown by PanelOn
  bool showInFront = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnStopAnim();
  void PanelOn();
  static void registerOps(eng::OpBuilder<PanelLAyers>& b) {
    b.op("OnStopAnim", &PanelLAyers::OnStopAnim).op("PanelOn", &PanelLAyers::PanelOn);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    for (eng::ObjRef* r : {&parentAfter, &BeforeAfter, &upperGRidOff, &dailyRewardBar, &btnBar, &subPanel}) v(*r);
  }

 private:
  void moveUnder(const eng::ObjRef& parent);
};

}  // namespace gf
