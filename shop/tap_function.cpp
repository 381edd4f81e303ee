// A shop tab page being shown.
#include "shop/tap_function.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "shop/buy_object_shop.h"
#include "shop/locker_levler.h"
#include "shop/shop_content.h"

namespace gf {
namespace {
// Prepares a shop tab page whenever it is enabled: first the tab marks, then the item preview, the
// page flipper's reset and the level lock. References that resolve to nothing are skipped, so a
// page can leave those it does not need unset.
void show(eng::ObjRef ref, bool shown) {
  if (eng::GameObject* o = ref.get()) o->setActive(shown);
}
}  // namespace

void tapFunction::OnEnable() {
  show(higlighter, false);
  show(tap1, true);
  show(tap2, false);
  if (eng::GameObject* catalogue = obj1.get()) {
    if (auto* shop = catalogue->get<buyObjectShop>()) shop->PreviewImageData(val);
  }
  // The reset is called by name and only when nextbackreset is set; the warning means nothing on
  // this object answered it.
  if (nextbackreset && !eng::callOperation(world(), gameObject(), "ResetButn"))
    eng::logWarn("shop", "tab page " + gameObject().name() + " has no page flipper to reset");
  if (eng::GameObject* lockObject = islock.get())
    if (auto* lock = lockObject->get<LockerLevler>()) lock->LockCheck(kRareLockLevel);
}

// A new ObjRef field has to be added to this list, or visitors will not see it.
void tapFunction::visitRefs(const eng::RefVisitor& v) {
  for (eng::ObjRef* r : {&higlighter, &tap1, &tap2, &obj1, &islock, &nextbtn, &backbtn}) v(*r);
}

}  // namespace gf
