// The fish status panel: browsing, selling and deleting the fish of the tank.
#include "shop/fish_status_back_next.h"

#include <algorithm>
#include <cmath>

#include "aquarium/fish_anim.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/fish_sale_price.h"
#include "aquarium/fish_tables.h"
#include "core/quest_counters.h"
#include "core/sound_bank.h"
#include "core/supply_state.h"
#include "core/wallet.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "shop/fish_status_panel.h"
#include "shop/supply_care.h"
#include "ui/confirm_question.h"
#include "ui/text_counter.h"

namespace gf {

// Runs the fish status panel: one selected fish, kept as a child index in `value`, whose details
// are refreshed each frame. Stepping, selling and deleting change that index or the container, and
// because child 0 is not a fish the index is brought back into the range 1 to count - 1 before a
// fish is shown. Selling and deleting share one removal path: the fish leaves the container first,
// then the tank is saved, then the counters are refreshed. When no fish is left the panel closes
// itself.
void removeFishNow(eng::GameObject& fish) {
  fish.setActive(false);
  fish.setParent(nullptr);
  eng::destroy(fish.world(), &fish);
}

// Does nothing when the container is gone or has no producer.
void saveTank(eng::ObjRef container) {
  eng::GameObject* c = container.get();
  if (auto* producer = c ? c->get<FishProducter>() : nullptr) producer->saveNow();
}

void FishStatusBackNext::registerOps(eng::OpBuilder<FishStatusBackNext>& b) {
  b.op("Next", &FishStatusBackNext::Next)
      .op("Back", &FishStatusBackNext::Back)
      .op("Close", &FishStatusBackNext::Close)
      .op("CloseSound", &FishStatusBackNext::CloseSound)
      .op("Cure", &FishStatusBackNext::Cure)
      .op("Clean", &FishStatusBackNext::Clean)
      .op("AskSale", &FishStatusBackNext::AskSale)
      .op("AskDelete", &FishStatusBackNext::AskDelete)
      .op("Sale", &FishStatusBackNext::Sale)
      .op("Delete", &FishStatusBackNext::Delete)
      .op("Delete1", &FishStatusBackNext::Delete1)
      .op("AutoSpy", &FishStatusBackNext::AutoSpy)
      .op(kStatusPanelValueOp, &FishStatusBackNext::SetValue);
}

// A new `ObjRef` field of the class needs a line here, or visitors will not see it.
void FishStatusBackNext::visitRefs(const eng::RefVisitor& v) {
  v(parentFish);
  v(ZoomStatus);
  v(panel);
  v(docParent);
  v(confirm);
}

int FishStatusBackNext::containerChildren() const {
  eng::GameObject* c = parentFish.get();
  return c ? c->childCount() : 0;
}

// Null covers several cases: no container, an index below the first fish, no such child, or a
// child without fish properties. Callers must check for it.
FishPropertiesTembry* FishStatusBackNext::selectedFish() const {
  eng::GameObject* c = parentFish.get();
  if (!c || value < kFirstFishChild) return nullptr;
  eng::GameObject* fish = c->child(value);
  return fish ? fish->get<FishPropertiesTembry>() : nullptr;
}

// Only the lower bound is enforced here; an index past the last fish is caught by the next
// `Update`, which goes back to the first fish.
void FishStatusBackNext::SetValue(int index) {
  if (index < kFirstFishChild) {
    eng::logWarn("status", "fish index " + std::to_string(index) + " is not a fish; the first fish is shown");
    index = kFirstFishChild;
  }
  value = index;
}

void FishStatusBackNext::OnEnable() {
  setObjectShown(ZoomStatus, false);
  if (eng::GameObject* store = docParent.get())
    for (int i = 1; i < store->childCount(); ++i)
      if (eng::GameObject* mark = store->child(i)->child(0)) mark->setActive(false);
}

// Fish can leave the container between frames, so the index is checked again each time before it
// is used.
void FishStatusBackNext::Update() {
  const int n = childrenOrClose();
  if (n == 0) return;
  if (value >= n || value < kFirstFishChild) value = kFirstFishChild;
  showSelected();
}

int FishStatusBackNext::childrenOrClose() {
  const int n = containerChildren();
  // Two children mean the non-fish child 0 plus one fish, so a count of 1 or 0 closes the panel.
  if (n >= 2) return n;
  Close();
  return 0;
}

void FishStatusBackNext::showSelected() {
  if (FishPropertiesTembry* fish = selectedFish()) fish->ShowDeatils();
}

void FishStatusBackNext::hideEveryMark() {
  eng::GameObject* c = parentFish.get();
  if (!c) return;
  for (int i = kFirstFishChild; i < c->childCount(); ++i)
    if (eng::GameObject* mark = c->child(i)->child(kSelectionMarkChild)) mark->setActive(false);
}

// With three fish the count is 4: from 3 the index becomes 4, which is out of range and wraps to
// 1.
void FishStatusBackNext::Next() {
  playSound(world(), "taping");
  const int n = childrenOrClose();
  if (n == 0) return;
  value += 1;
  if (value >= n || value < kFirstFishChild) value = kFirstFishChild;
  hideEveryMark();
  showSelected();
}

void FishStatusBackNext::Back() {
  playSound(world(), "taping");
  const int n = childrenOrClose();
  if (n == 0) return;
  const int previous = value;
  value -= 1;
  // Wraps from the first fish to the last: with a count of 4, index 1 goes to 3. The second test
  // catches an index left too high by removals, such as 6, which also lands on 3.
  if (previous <= kFirstFishChild || value >= n) value = n - 1;
  hideEveryMark();
  showSelected();
}

// The early return makes a second call harmless, as when the panel is already hidden. Every fish
// is reset, not just the selected one, since the index may have moved since a flag or mark was
// set.
void FishStatusBackNext::Close() {
  if (!gameObject().activeSelf()) return;
  if (eng::GameObject* c = parentFish.get())
    for (int i = kFirstFishChild; i < c->childCount(); ++i) {
      eng::GameObject* fish = c->child(i);
      if (auto* anim = fish->get<FishAnim>()) anim->isBgMove = false;
      if (eng::GameObject* mark = fish->child(kSelectionMarkChild)) mark->setActive(false);
    }
  gameObject().setActive(false);
}

void FishStatusBackNext::CloseSound() { playSound(world(), "popClose"); }

void FishStatusBackNext::Cure() { careWithSupply(world(), kMedicineSupply); }
void FishStatusBackNext::Clean() { careWithSupply(world(), kCleanerSupply); }

void FishStatusBackNext::AskSale() {
  // A sale at 10.0 s blocks this button until 10.8 s: a tap at 10.5 is ignored without a sound.
  // The starting value of `lastSaleAt_` lies far in the past, so the first tap passes.
  if (clock().time - lastSaleAt_ < kSaleSettleSeconds) return;  // the finger that just sold
  FishPropertiesTembry* fish = selectedFish();
  if (!fish || fish->isDead || fish->isBaby) {
    playSound(world(), "unAbleToSell");
    return;
  }
  const int price = fishSalePriceNow(world(), fish->SellPrice);
  askConfirm(world(), confirm, object(), "Sale", "Sell this fish?",
             "It sells for " + std::to_string(price) + (price == 1 ? " coin." : " coins."), "Sell");
}

void FishStatusBackNext::AskDelete() {
  if (!selectedFish()) return;
  askConfirm(world(), confirm, object(), "Delete", "Remove this fish?", "It leaves the tank for good.", "Remove");
}

// The panel stays live behind the question, so the fish is checked and priced again here instead
// of trusting what `AskSale` saw. The tank is checked before paying, because the removal would
// refuse on the same condition and leave both coins and fish.
void FishStatusBackNext::Sale() {
  if (!tankReady(world(), "a sale")) return;
  FishPropertiesTembry* fish = selectedFish();
  if (!fish || fish->isDead || fish->isBaby) {
    playSound(world(), "unAbleToSell");
    return;
  }
  lastSaleAt_ = clock().time;
  addCoins(world(), fishSalePriceNow(world(), fish->SellPrice));
  questlog::fishSold(store(), FishTables::isRare(fish->Type));
  // Comes last: the steps above still read the fish's fields, and the removal ends in the save
  // that should include the new balance.
  Delete1();
}

void FishStatusBackNext::Delete() { removeSelected(true); }
void FishStatusBackNext::Delete1() { removeSelected(false); }

void FishStatusBackNext::removeSelected(bool deleteSound) {
  if (!tankReady(world(), "removing a fish")) return;
  const int n = childrenOrClose();
  if (n == 0) return;
  if (value >= n || value < kFirstFishChild) value = kFirstFishChild;
  if (deleteSound) playSound(world(), "deleteSnd");
  // The fish must be out of the container before the save and the recount below, or both would
  // still include it.
  if (FishPropertiesTembry* fish = selectedFish()) removeFishNow(fish->gameObject());
  saveTank(parentFish);
  if (TextCounter* counter = textCounter(world())) {
    counter->RefreshFish();
    counter->IndicateFishNumber();
  }
  // The fish that followed the removed one now has its index.
  playSound(world(), "taping");
  const int left = containerChildren();
  // With no fish left nothing is shown here, and the next `Update` closes the panel.
  if (left >= 2) {
    if (value >= left) value = kFirstFishChild;
    hideEveryMark();
    showSelected();
  }
  if (!deleteSound) playSound(world(), "sell");
}

void FishStatusBackNext::AutoSpy() {
  playSound(world(), "Btn");
  FishPropertiesTembry* fish = selectedFish();
  gameObject().setActive(false);
  eng::GameObject* revival = panel.get();
  auto* revive = revival ? revival->get<FishStatusPanel>() : nullptr;
  if (!fish || !revive) {
    eng::logWarn("status", "AutoSpy: no fish selected or no revival panel");
    return;
  }
  // Passes a handle to the fish, not `value`, because the revival panel numbers only the dead
  // fish.
  revive->SetValueCurrent(fish->gameObject().ref());
}

}  // namespace gf
