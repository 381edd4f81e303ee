// `zoomInOut`: the control panel of the selected decoration. It grows and shrinks it in
// steps of 0.05 while a button is held (within 0.4 to 1, mirrored or not), mirrors it,
// switches moving on and off, and sells it after a confirmation for its sale price.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

inline constexpr float kDecorationScaleStep = 0.05f;
inline constexpr float kDecorationLargest = 1.0f;   // no growing step once |sx| is above
inline constexpr float kDecorationSmallest = 0.4f;  // no shrinking step once |sx| is below
inline constexpr float kZoomRepeatSeconds = 0.1f;

class zoomInOut : public eng::ComponentT<zoomInOut> {
 public:
  static constexpr const char* kTypeName = "zoomInOut";

  eng::ObjRef Obj;               // the selected decoration
  std::vector<int> salePrice;    // per decoration number - 1
  eng::ObjRef priceSaleTxt;      // Text: the price in the sale confirmation
  eng::ObjRef FishStatus;        // the fish status panel, hidden while this one shows
  eng::ObjRef parentFish;        // the fish container
  eng::ObjRef moveBtn, moveStopBtn;

  void OnEnable() override;

  void ZoomIn();    // held: a growing step now and every 0.1 s until StopFun
  void ZoomOut();
  void StopFun();   // released
  void ZoomingIn();
  void ZoomingOut();
  void ShiftLeftRight();
  void Move();
  void MoveStop();
  void close();
  void ConformMsg();
  void SaleDecorate();

  // The sale price of the selected decoration, or -1 when it has none (its type key is
  // gone, or names no decoration of the table).
  [[nodiscard]] int selectedSalePrice() const;

  static void registerOps(eng::OpBuilder<zoomInOut>& b) {
    b.op("ZoomIn", &zoomInOut::ZoomIn)
        .op("ZoomOut", &zoomInOut::ZoomOut)
        .op("StopFun", &zoomInOut::StopFun)
        .op("ZoomingIn", &zoomInOut::ZoomingIn)
        .op("ZoomingOut", &zoomInOut::ZoomingOut)
        .op("ShiftLeftRight", &zoomInOut::ShiftLeftRight)
        .op("Move", &zoomInOut::Move)
        .op("MoveStop", &zoomInOut::MoveStop)
        .op("close", &zoomInOut::close)
        .op("ConformMsg", &zoomInOut::ConformMsg)
        .op("SaleDecorate", &zoomInOut::SaleDecorate);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    for (eng::ObjRef* r : {&Obj, &priceSaleTxt, &FishStatus, &parentFish, &moveBtn, &moveStopBtn}) v(*r);
  }

 private:
  void storeScale();
  void setMoving(bool moving);
};

}  // namespace gf
