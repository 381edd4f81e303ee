// Counting list items per number.
#include "shop/my_items_insite.h"

#include "core/keys.h"
#include "engine/store.h"

namespace gf {

void MyItemsInsite::ItemOfList(int val) {
  eng::Store& store = this->store();
  const std::string k = key::numbered(key::amnt, val);
  const int held = store.hasKey(k) ? store.getInt(k) : 0;
  store.setInt(k, held > 0 ? held + 1 : 1);
}

}  // namespace gf
