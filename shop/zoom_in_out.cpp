// The decoration control panel.
#include "shop/zoom_in_out.h"

#include <cmath>
#include <string>

#include "aquarium/tank_pan.h"
#include "core/keys.h"
#include "core/prefs.h"
#include "core/quest_counters.h"
#include "core/sound_bank.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "shop/decoration_ob_movment.h"
#include "shop/drag_bg.h"
#include "ui/text_counter.h"
#include "ui/widgets.h"

namespace gf {

// Runs the panel that edits one decoration, the one Obj refers to: its size, mirroring, moving and
// sale. The held size buttons step through a repeating timer, and each change of scale goes into
// the store at once under the decoration's name. Showing the panel resets the two move buttons and
// clears the fish status and fish marks. close() is the shared way out: it stops the timer,
// switches moving off and hides the panel, and a sale goes through it too.
void zoomInOut::OnEnable() {
  ui::show(moveBtn);
  ui::hide(moveStopBtn);
  closeFishStatus(world(), FishStatus);
  stopFollowingFish(world());  // the view stays on the decoration being worked on
  if (eng::GameObject* fishes = parentFish.get())
    for (eng::GameObject* fish : fishes->children()) showSelectionMark(*fish, false);
}

void zoomInOut::ZoomIn() {
  playSound(world(), "Btn");
  // Ends a repeat that is still running, so a second press, or one on the other size button,
  // cannot leave two timers stepping at once.
  CancelInvoke();
  ZoomingIn();
  InvokeRepeating("ZoomingIn", kZoomRepeatSeconds, kZoomRepeatSeconds);
}

void zoomInOut::ZoomOut() {
  playSound(world(), "Btn");
  CancelInvoke();
  ZoomingOut();
  InvokeRepeating("ZoomingOut", kZoomRepeatSeconds, kZoomRepeatSeconds);
}

void zoomInOut::StopFun() { CancelInvoke(); }

void zoomInOut::ZoomingIn() {
  eng::GameObject* deco = Obj.get();
  if (!deco) return;
  eng::Vec3& s = deco->transform().localScale;
  // The size is tested before the step, so 0.98 still grows to 1.03 and the next call does
  // nothing.
  if (std::fabs(s.x) > kDecorationLargest) return;
  // A mirrored decoration has a negative x, so growing moves it away from zero, from -0.70 to
  // -0.75; y has no mirrored case.
  s.x = s.x < 0 ? s.x - kDecorationScaleStep : s.x + kDecorationScaleStep;
  s.y += kDecorationScaleStep;
  storeScale();
}

void zoomInOut::ZoomingOut() {
  eng::GameObject* deco = Obj.get();
  if (!deco) return;
  eng::Vec3& s = deco->transform().localScale;
  if (std::fabs(s.x) < kDecorationSmallest) return;
  s.x = s.x < 0 ? s.x + kDecorationScaleStep : s.x - kDecorationScaleStep;
  s.y -= kDecorationScaleStep;
  storeScale();
}

void zoomInOut::ShiftLeftRight() {
  playSound(world(), "Btn");
  eng::GameObject* deco = Obj.get();
  if (!deco) return;
  deco->transform().localScale.x = -deco->transform().localScale.x;
  storeScale();  // a mirror is kept at once, like a size step
}

void zoomInOut::storeScale() {
  if (eng::GameObject* deco = Obj.get())
    writeVector(store(), key::named(key::decoScale, deco->name()), deco->transform().localScale);
}

void zoomInOut::setMoving(bool moving) {
  if (eng::GameObject* deco = Obj.get())
    if (auto* m = deco->get<DecorationObMovment>()) m->isMoved = moving;
  ui::show(moveBtn, !moving);
  ui::show(moveStopBtn, moving);
}

void zoomInOut::Move() {
  playSound(world(), "Btn");
  setMoving(true);
}

void zoomInOut::MoveStop() {
  playSound(world(), "Btn");
  setMoving(false);
}

void zoomInOut::close() {
  StopFun();
  if (eng::GameObject* deco = Obj.get()) {
    if (auto* m = deco->get<DecorationObMovment>()) m->isMoved = false;
    showSelectionMark(*deco, false);
  }
  gameObject().setActive(false);
}

int zoomInOut::selectedSalePrice() const {
  eng::GameObject* deco = Obj.get();
  if (!deco) return -1;
  const std::string typeKey = key::named(key::decotype, deco->name());
  const eng::Store& s = store();
  if (!s.hasKey(typeKey)) return -1;
  const int d = s.getInt(typeKey);
  // Type numbers start at 1: with five prices in the table, type 5 reads index 4, while 0 and 6
  // give -1.
  if (d < 1 || d > static_cast<int>(salePrice.size())) return -1;
  return salePrice[static_cast<std::size_t>(d - 1)];
}

void zoomInOut::ConformMsg() {
  playSound(world(), "Btn");
  const int price = selectedSalePrice();
  ui::setText(priceSaleTxt.get(), price < 0 ? std::string("0") : std::to_string(price));
}

void zoomInOut::SaleDecorate() {
  eng::World& w = world();
  eng::GameObject* deco = Obj.get();
  const int price = selectedSalePrice();
  if (!deco || price < 0) {
    // A second tap, or a decoration already sold: nothing to pay for.
    eng::logWarn("decorations", std::string("sale of ") + (deco ? "decoration " + deco->name() : "no decoration") +
                                    ": no decoration type on file; nothing paid");
    Obj = {};
    close();
    return;
  }
  playSound(w, "sell");
  addCoins(w, price);
  questlog::decorationSold(eng::storeOf(w));
  // Paid and no longer owned in the same flush.
  eng::storeOf(w).deleteKey(key::named(key::decotype, deco->name()));
  eng::storeOf(w).requestFlush();
  if (TextCounter* t = textCounter(w)) {
    t->RefreshFish();
    t->IndicateCoins();
  }
  // Must come before the destroy and before Obj is emptied, because close() reaches the decoration
  // through Obj to clear its mark and moving flag.
  close();
  eng::destroy(w, deco);
  Obj = {};
}

}  // namespace gf
