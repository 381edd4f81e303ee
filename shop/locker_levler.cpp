// Level locks of the shop items and of the rare-fish tab.
#include "shop/locker_levler.h"

#include <string>

#include "core/keys.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/shop_content.h"
#include "ui/toast.h"

namespace gf {

int shopLevel(eng::World& world) { return eng::storeOf(world).getInt(key::levelShowNo, 0); }

void LockerLevler::showCover(int level) {
  eng::GameObject* cover = buyBtn.get();
  if (!cover) return;
  cover->setActive(true);
  if (cover->childCount() > 0)
    if (auto* t = cover->child(0)->get<eng::Text>()) t->text = "Level " + std::to_string(level);
}

void LockerLevler::OnEnable() {
  if (shopLevel(world()) >= unLockAt) {
    if (eng::GameObject* cover = buyBtn.get()) cover->setActive(false);
    if (Caller || gameObject().childCount() == 0) return;
    if (auto* shade = gameObject().child(0)->get<eng::Image>()) {
      shade->color = eng::Color::white(kUnlockedShadeAlpha);
      shade->raycastTarget = false;  // nearly invisible, and no longer in the way of taps
    }
  } else if (bg) {
    showCover(unLockAt);
  }
}

void LockerLevler::LockCheck(int level) {
  if (shopLevel(world()) >= level) {
    if (eng::GameObject* cover = buyBtn.get()) cover->setActive(false);
  } else {
    showCover(level);
  }
}

bool rareLock::locked() const { return shopLevel(world()) < kRareLockLevel; }

void rareLock::OnEnable() {
  const bool l = locked();
  if (auto* img = gameObject().get<eng::Image>()) {
    img->color = eng::Color::white(l ? 1.0f : kUnlockedShadeAlpha);
    img->raycastTarget = l;
  }
  // What the overlay carries (its lock and level) goes with its picture.
  for (eng::GameObject* child : gameObject().children()) child->setActive(l);
}

bool rareLock::OnPointerClick() {
  if (!locked()) return false;
  showToast(world(), "Reach level " + std::to_string(kRareLockLevel) + " to unlock this");
  return true;
}

}  // namespace gf
