// `MyItemsInsite`: a counter of list items per number ("amnt" + n), for a scene button.
#pragma once

#include "engine/component.h"

namespace gf {

class MyItemsInsite : public eng::ComponentT<MyItemsInsite> {
 public:
  static constexpr const char* kTypeName = "MyItemsInsite";

  // One more list item for val: "amnt" + val rises by 1 (starting at 1 when missing or not above 0).
  void ItemOfList(int val);

  static void registerOps(eng::OpBuilder<MyItemsInsite>& b) { b.op("ItemOfList", &MyItemsInsite::ItemOfList); }
};

}  // namespace gf
