// `tapFunction`: a shop tab page. When the page is shown it sets the tab marks, previews
// its first item, steps a page flipper on the same object back one page, and applies the
// level-15 lock of the page.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class tapFunction : public eng::ComponentT<tapFunction> {
 public:
  static constexpr const char* kTypeName = "tapFunction";

  eng::ObjRef higlighter;  // hidden when the page shows
  eng::ObjRef tap1;        // shown
  eng::ObjRef tap2;        // hidden
  eng::ObjRef obj1;        // the page's catalogue (`buyObjectShop`)
  eng::ObjRef islock;      // an object carrying a `LockerLevler`
  eng::ObjRef nextbtn, backbtn;
  int val = 1;             // the item previewed when the page shows
  bool nextbackreset = false;

  void OnEnable() override;

  void visitRefs(const eng::RefVisitor& v) override;
};

}  // namespace gf
