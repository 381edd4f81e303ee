// The shop's tab bar.
#include "shop/btns_function_caller.h"

#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace gf {

// Switches the shop between its tabs: one number picks both the tab image that takes the selected
// look and the page that shows, so `btnBack` and the children of `btnObjParent` must stand in the
// same order.
void BtnsFunctionCaller::ActiveClickedItem(int val) {
  eng::GameObject* pages = btnObjParent.get();
  if (!pages || val < 0 || val >= pages->childCount() || val >= static_cast<int>(btnBack.size())) {
    eng::logWarn("shop", "no shop tab " + std::to_string(val) + "; the tabs stay as they are");
    return;
  }
  tab = val;
  playSound(world(), "BtnTab");
  for (std::size_t i = 0; i < btnBack.size(); ++i)
    if (eng::GameObject* t = btnBack[i].get())
      if (auto* img = t->get<eng::Image>()) img->sprite = static_cast<int>(i) == val ? tabOn : tabOff;
  // Only the children are switched here; the parent that Close() turns off stays as it is.
  for (int i = 0; i < pages->childCount(); ++i) pages->child(i)->setActive(i == val);
}

void BtnsFunctionCaller::Close() {
  if (eng::GameObject* pages = btnObjParent.get()) pages->setActive(false);
}

}  // namespace gf
