// `BtnsFunctionCaller`: the shop's tab bar. `ActiveClickedItem(val)` lights tab val (its
// image takes the selected look, the others the plain one) and shows page val of
// `btnObjParent`, hiding the others; `Close()` hides the pages.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class BtnsFunctionCaller : public eng::ComponentT<BtnsFunctionCaller> {
 public:
  static constexpr const char* kTypeName = "BtnsFunctionCaller";
  eng::ObjRef btnObjParent;          // the pages are its children, one per tab
  std::vector<eng::ObjRef> btnBack;  // the tabs, whose images mark the active one
  std::string tabOn = "UI/tab_selected", tabOff = "UI/tab";
  int tab = 0;

  // A tab number outside the bar changes nothing (logged).
  void ActiveClickedItem(int val);
  void Close();
  static void registerOps(eng::OpBuilder<BtnsFunctionCaller>& b) {
    b.op("ActiveClickedItem", &BtnsFunctionCaller::ActiveClickedItem).op("Close", &BtnsFunctionCaller::Close);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(btnObjParent);
    for (auto& b : btnBack) v(b);
  }
};

}  // namespace gf
