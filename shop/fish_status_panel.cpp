// The revival panel: the dead fish of the tank, their revival prices, revival and deletion.
#include "core/quest_counters.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "shop/fish_status_panel.h"

#include <algorithm>

#include "aquarium/fish_anim.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/fish_tables.h"
#include "core/sound_bank.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "shop/buy_object_shop.h"
#include "shop/fish_status_back_next.h"
#include "shop/revival_prices.h"
#include "shop/shop_content.h"
#include "ui/confirm_question.h"
#include "ui/msgs_panel.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

// Drives the revival panel, which pages through the tank's dead fish and revives or deletes the
// one shown. Opening it collects the dead fish and a random health loss for each into two lists
// that share one index, `val`. Showing an entry also works out `price`, which a revival later
// spends, so an entry has to be shown before it can be revived. A revival pays, makes a new fish
// of the same type and then removes the dead one through the same path as a deletion.
FishPropertiesTembry* fishOf(eng::ObjRef ref) {
  eng::GameObject* o = ref.get();
  return o ? o->get<FishPropertiesTembry>() : nullptr;
}

void showSprite(eng::ObjRef holder, const std::string& sprite) {
  eng::GameObject* o = holder.get();
  if (auto* image = o ? o->get<eng::Image>() : nullptr) {
    image->sprite = sprite;
    // The size follows the sprite, since the same holder shows different pictures in turn.
    image->setNativeSize();
  }
}

}  // namespace

void FishStatusPanel::registerOps(eng::OpBuilder<FishStatusPanel>& b) {
  b.op("SetValueCurrent", &FishStatusPanel::SetValueCurrent)
      .op("next", &FishStatusPanel::next)
      .op("back", &FishStatusPanel::back)
      .op("Close", &FishStatusPanel::Close)
      .op("AskDelete", &FishStatusPanel::AskDelete)
      .op("Delete", &FishStatusPanel::Delete)
      .op("retiveFish", &FishStatusPanel::retiveFish)
      .op("ShowFishDetails", &FishStatusPanel::ShowFishDetails)
      .op("DeleteRet", &FishStatusPanel::DeleteRet)
      .op("NextAfterDel", &FishStatusPanel::NextAfterDel)
      .op("GoToSoultion", &FishStatusPanel::GoToSoultion)
      .op("FishDeatils", &FishStatusPanel::FishDeatils);
}

void FishStatusPanel::visitRefs(const eng::RefVisitor& v) {
  v(FishesParents);
  v(confirm);
  for (auto& f : deadFish) v(f);
  v(fishHolder);
  v(fishName);
  v(fishAmount);
  v(revieValue);
  v(healthAmountFeed);
  v(healthAmountFungus);
  v(healthAmountDisease);
  v(priceForRevie);
  v(fishSeklton);
  v(currenncyHolder);
}

void FishStatusPanel::OnEnable() { rebuildLists(); }

// Clears both lists first, so a missing container leaves them empty rather than stale. `deadFish`
// and `diseaseAmount` must stay equally long and in the same order: entry i of one belongs to
// entry i of the other.
void FishStatusPanel::rebuildLists() {
  deadFish.clear();
  diseaseAmount.clear();
  const RevivalTuning& tuning = context<RevivalTuning>();
  eng::GameObject* c = FishesParents.get();
  if (!c) return;
  for (int i = kFirstFishChild; i < c->childCount(); ++i) {
    eng::GameObject* fish = c->child(i);
    const auto* f = fish->get<FishPropertiesTembry>();
    // A fish already waiting to be destroyed may still be reachable, and must not be offered for
    // revival.
    if (!f || !f->isDead || fish->destroyPending()) continue;
    deadFish.push_back(fish->ref());
    // The upper bound is exclusive, so the + 1 lets `healthLossMax` itself come up: limits of 10
    // and 20 give 10 to 20. The figures are drawn anew on each rebuild.
    diseaseAmount.push_back(random().range(tuning.healthLossMin, tuning.healthLossMax + 1));
  }
}

// The lists must be fresh before the search, either through `OnEnable` when the panel is being
// shown or by the direct call when it is already up.
void FishStatusPanel::SetValueCurrent(eng::ObjRef ob) {
  if (gameObject().activeSelf())
    rebuildLists();  // already shown: showing it again would not rebuild the lists
  else
    gameObject().setActive(true);
  auto at = std::find(deadFish.begin(), deadFish.end(), ob);
  if (at == deadFish.end()) {
    eng::logWarn("revival", "the fish to show is not among the dead fish; the first dead fish is shown");
    val = 0;
  } else {
    val = static_cast<int>(at - deadFish.begin());
  }
  // Checked after the fallback to entry 0, because that entry does not exist when no fish is dead.
  if (deadFish.empty()) {
    Close();
    return;
  }
  ShowFishDetails();
}

// Types count from 1 and the table from 0, so type 3 reads `prices[2]`. A type outside the table
// gives -1, which callers take as "no price".
int FishStatusPanel::shopPrice(int type) const {
  // The catalogue's prices when the scene set it, else the same table from the content.
  eng::GameObject* o = priceForRevie.get();
  const auto* catalogue = o ? o->get<buyObjectShop>() : nullptr;
  const std::vector<int>& prices = catalogue ? catalogue->prices : shopContent(world()).fish.prices;
  if (type < 1 || type > static_cast<int>(prices.size())) {
    eng::logWarn("revival", "no shop price for fish type " + std::to_string(type));
    return -1;
  }
  return prices[static_cast<std::size_t>(type - 1)];
}

// Checks the index and also that the object behind the handle still exists, since a listed fish
// may have been destroyed meanwhile. Code that dereferences `fishOf` for the shown entry relies on
// this test.
bool FishStatusPanel::showingValidEntry() {
  return val >= 0 && val < static_cast<int>(deadFish.size()) && fishOf(deadFish[static_cast<std::size_t>(val)]);
}

void FishStatusPanel::ShowFishDetails() {
  if (!showingValidEntry()) {
    eng::logWarn("revival", "no dead fish at entry " + std::to_string(val));
    return;
  }
  const FishPropertiesTembry& f = *fishOf(deadFish[static_cast<std::size_t>(val)]);
  const int t = f.Type;
  const int a = diseaseAmount[static_cast<std::size_t>(val)];
  if (t >= 1 && t <= static_cast<int>(fishes.size())) showSprite(fishHolder, fishes[static_cast<std::size_t>(t - 1)]);
  eng::GameObject* c = FishesParents.get();
  const auto* producer = c ? c->get<FishProducter>() : nullptr;
  if (producer && t >= 1 && t <= static_cast<int>(producer->namesFish.size()))
    setObjectText(fishName, producer->namesFish[static_cast<std::size_t>(t - 1)]);
  const int full = shopPrice(t);
  // An unknown shop price stays -1 instead of going through the share calculation, so the label
  // shows "-" and `retiveFish` refuses the entry.
  price = full < 0 ? -1 : revivalPrice(full, context<RevivalTuning>().priceShare);
  setObjectText(revieValue, price < 0 ? "-" : std::to_string(price));
  // The currency picture follows the same rarity test that decides in `retiveFish` whether gems or
  // coins are spent.
  showSprite(currenncyHolder, FishTables::isRare(t) ? gemImg : coinsImg);
  // `val` counts from 0 but is displayed from 1: the first of three dead fish reads "1/3".
  setObjectText(fishAmount, std::to_string(val + 1) + "/" + std::to_string(deadFish.size()));
  if (fishSeklton) tweens().punchScale(fishSeklton, {kSkeletonPunch, kSkeletonPunch, 0}, kSkeletonPunchSeconds);
  const HealthBreakdown health = healthBreakdown(a, f.isDisease);
  setObjectText(healthAmountDisease, health.disease);
  setObjectText(healthAmountFeed, health.feed);
  setObjectText(healthAmountFungus, health.fungus);
}

void FishStatusPanel::next() {
  playSound(world(), "taping");
  NextAfterDel();  // the same step: the entry after this one, wrapping to the first
}

void FishStatusPanel::back() {
  playSound(world(), "taping");
  val -= 1;
  if (deadFish.empty()) {
    Close();
    return;
  }
  // Stepping back from the first entry wraps to the last: with three entries, 0 becomes -1 and
  // then 2. The empty list is handled before this, as its size - 1 would be no valid index.
  if (val < 0 || val >= static_cast<int>(deadFish.size())) val = static_cast<int>(deadFish.size()) - 1;
  ShowFishDetails();
}

void FishStatusPanel::Close() {
  playSound(world(), "popClose");
  // Sound and animation are switched back on for every fish in the container, living ones
  // included.
  if (eng::GameObject* c = FishesParents.get())
    for (int i = kFirstFishChild; i < c->childCount(); ++i) {
      eng::GameObject* fish = c->child(i);
      if (auto* audio = fish->get<eng::AudioSource>()) audio->setEnabled(true);
      if (auto* anim = fish->get<FishAnim>()) anim->setEnabled(true);
    }
  gameObject().setActive(false);
}

// Everything that can refuse, namely the tank, the entry and the price, is tested before any
// currency is taken.
void FishStatusPanel::retiveFish() {
  if (!tankReady(world(), "a revival")) return;
  if (!showingValidEntry()) {
    eng::logWarn("revival", "nothing to bring back at entry " + std::to_string(val));
    return;
  }
  // Type and rarity are copied out now because `DeleteRet` removes this fish and moves `val` on,
  // while the counter at the end still has to know which currency was used.
  const int t = fishOf(deadFish[static_cast<std::size_t>(val)])->Type;
  const bool rare = FishTables::isRare(t);
  if (price < 0) {
    eng::logWarn("revival", "fish type " + std::to_string(t) + " has no price; it cannot be brought back");
    return;
  }
  if (rare ? !trySpendGems(world(), price) : !trySpendCoins(world(), price)) {
    (void)showMessage(world(), rare ? "noGems" : "noCoins");
  } else {
    eng::GameObject* c = FishesParents.get();
    auto* producer = c ? c->get<FishProducter>() : nullptr;
    if (!producer || !producer->InstFish(t, false, false)) {
      // The price goes back: nothing was brought back.
      eng::logError("revival", "fish type " + std::to_string(t) + " could not be made; the price is refunded");
      // `price` is still the amount just spent, since only showing another entry changes it, and
      // that happens in the success branch.
      rare ? addGems(world(), price) : addCoins(world(), price);
    } else {
      questlog::fishRevived(store());
      // The dead fish goes only after its replacement exists, so a failed creation leaves the
      // entry in place to try again.
      DeleteRet();
    }
    if (TextCounter* counter = textCounter(world())) counter->RefreshFish();
  }
  if (TextCounter* counter = textCounter(world())) rare ? counter->IndicateGems() : counter->IndicateCoins();
}

void FishStatusPanel::AskDelete() {
  if (!showingValidEntry()) return;
  askConfirm(world(), confirm, object(), "Delete", "Remove this fish?", "It cannot be revived once it is gone.",
             "Remove");
}

void FishStatusPanel::DeleteRet() { removeShown("revive"); }
void FishStatusPanel::Delete() { removeShown("deleteSnd"); }

void FishStatusPanel::removeShown(const char* clip) {
  if (!tankReady(world(), "removing a fish")) return;
  playSound(world(), clip);
  if (!showingValidEntry()) {
    // The shown entry no longer matches a fish, so the lists are taken from the container again
    // and nothing is deleted.
    rebuildLists();
    if (deadFish.empty()) Close();
    return;
  }
  const auto at = static_cast<std::size_t>(val);
  if (FishPropertiesTembry* f = fishOf(deadFish[at])) removeFishNow(f->gameObject());
  // Both lists lose the same position; erasing from only one would pair the remaining fish with
  // the wrong health figures.
  deadFish.erase(deadFish.begin() + static_cast<std::ptrdiff_t>(at));
  diseaseAmount.erase(diseaseAmount.begin() + static_cast<std::ptrdiff_t>(at));
  // Saved after the fish has left the container, so the file no longer holds it.
  saveTank(FishesParents);
  if (TextCounter* counter = textCounter(world())) counter->RefreshFish();
  NextAfterDel();
}

// Wraps past the end: with three entries, 2 becomes 3 and then 0. An empty list closes the panel,
// which is how removing the last dead fish ends the visit.
void FishStatusPanel::NextAfterDel() {
  val += 1;
  if (deadFish.empty()) {
    Close();
    return;
  }
  if (val >= static_cast<int>(deadFish.size())) val = 0;
  ShowFishDetails();
}

}  // namespace gf
