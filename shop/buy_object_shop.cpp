// Previews and purchases of a shop catalogue.
#include "shop/buy_object_shop.h"

#include <sstream>

#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "core/keys.h"
#include "core/quest_counters.h"
#include "core/sound_bank.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/hint_queue.h"
#include "shop/my_items_obj.h"
#include "shop/shop_content.h"
#include "shop/tank_room.h"
#include "ui/msgs_panel.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

// Runs one shop catalogue from preview to purchase. PreviewImageData keeps the chosen number in
// `value`, and the three buy operations act on it. Each of them checks the selection, the tank and
// the receiver before any money moves, then spends, delivers, shows a message and saves; the fish
// purchase alone can give the price back. Item numbers start at 1 and the tables at 0, hence the n
// - 1 at the lookups.
void setText(eng::ObjRef ref, const std::string& s) {
  if (eng::GameObject* o = ref.get())
    if (auto* t = o->get<eng::Text>()) t->text = s;
}

// Gives null both for a missing object and for an object without an Image, so callers need one
// test.
eng::Image* imageOf(eng::ObjRef ref) {
  eng::GameObject* o = ref.get();
  return o ? o->get<eng::Image>() : nullptr;
}

std::string general(float v) {
  std::ostringstream out;
  out << v;  // general format: 24 prints as 24, 12.5 as 12.5
  return out.str();
}

// Lets BuyDecoration find out before it spends whether a live component of the receiver offers the
// operation.
bool hasOperation(const eng::GameObject& o, std::string_view op) {
  for (const auto& c : o.components())
    if (!c->destroyed() && c->ops().find(op)) return true;
  return false;
}

// The HUD's punch and redraw, skipped when the counters are not in the scene.
template <class Fn>
void withCounters(eng::World& w, Fn fn) {
  if (TextCounter* t = textCounter(w)) fn(*t);
}

}  // namespace

std::string fishPreviewText(float lifeHours, float coinsPerPeriod) {
  // A grown fish pays its coins once every coin period, not every hour.
  return "The life of this fish is " + general(lifeHours) +
         " hours, \nwithout being infected or any disease.\nIt also earns " + general(coinsPerPeriod) +
         " coins every " + general(static_cast<float>(kCoinPeriodMinutes) / 60) + " hours.";
}

bool buyObjectShop::hasItem(int n) const {
  if (n < 1) return false;
  const auto count = static_cast<std::size_t>(n);
  if (count > prices.size() || count > Titles.size()) return false;
  // Fish descriptions are built from the producer's tables, so that catalogue needs no
  // `textPreview`. With 5 prices, 5 titles and 3 texts, item 4 exists for fish but not for
  // supplies.
  return path == kFishCatalogue || count <= textPreview.size();
}

bool buyObjectShop::selectedItem(const char* purchase) const {
  // A `value` of 0, before any preview, fails here. Passing also guarantees that the later
  // prices[value - 1] is in range.
  if (hasItem(value)) return true;
  eng::logWarn("shop", std::string(purchase) + ": no item " + std::to_string(value) + " selected in the " + path +
                           " catalogue; nothing bought or charged");
  return false;
}

std::string buyObjectShop::fishDescription(int n) const {
  const eng::GameObject* container = SendMsg.get();
  const FishProducter* p = container ? container->get<FishProducter>() : nullptr;
  const auto i = static_cast<std::size_t>(n - 1);
  // The three tables are checked separately because their lengths may differ; a type missing from
  // one of them gets an empty description.
  if (!p || i >= p->FeedLevelFishes.size() || i >= p->LifeFishes.size() || i >= p->CoinsAmountProduce.size()) {
    eng::logWarn("shop", "no fish tables for type " + std::to_string(n) + "; the preview has no description");
    return {};
  }
  // The two tables add up to the hours shown: 4 and 20 read as 24.
  return fishPreviewText(p->FeedLevelFishes[i] + p->LifeFishes[i], p->CoinsAmountProduce[i]);
}

void buyObjectShop::PreviewImageData(int n) {
  // Returning before `value` is set keeps the earlier selection, so a buy after a refused preview
  // still acts on the item previewed before.
  if (!hasItem(n)) {
    eng::logWarn("shop", "no item " + std::to_string(n) + " in the " + path + " catalogue (1 to " +
                             std::to_string(prices.size()) + "); nothing previewed");
    return;
  }
  value = n;
  const auto i = static_cast<std::size_t>(n - 1);
  eng::Image* icon = imageOf(HolderImage);
  if (path == kFishCatalogue) {
    // BuyFish splits coins from gems at the same bound; change both together, or the icon will not
    // match the charge.
    if (icon) icon->sprite = n < kFirstRareFishItem ? coinsImage : gemsImg;
    setText(title, Titles[i]);
    setText(previewText, fishDescription(n));
    setText(priceText, std::to_string(prices[i]));
  }
  // The picture's name is the catalogue folder plus the item number, such as Fish/3.
  if (eng::Image* img = imageOf(previewImg)) img->sprite = path + "/" + std::to_string(n);
  // Fish texts are already set. Going on would reach commonFinish, which reads `textPreview`, a
  // table hasItem does not check for fish.
  if (path == kFishCatalogue) return;

  if (path == kSupplyCatalogue) {
    // The same bound decides the currency in BuySupply.
    if (icon) icon->sprite = n >= kFirstGemSupply ? gemsImg : coinsImage;
    // A locked item shows the lock in the buy button's place, never a BUY beside or under it.
    const bool isLocked = n == kRareEggSupply && store().getInt(key::levelShowNo) < kRareLockLevel;
    if (eng::GameObject* lock = locked.get()) {
      // Both objects are set on each supply preview, so going from the locked egg to another item
      // hides the lock and brings the buy button back.
      lock->setActive(isLocked);
      if (eng::GameObject* buy = gameObject().find(kBuyButtonName)) buy->setActive(!isLocked);
    }
  } else if (path == kDecorationCatalogue) {
    if (eng::GameObject* img = previewImg.get()) {
      // The scale is written for decorations too: after a plant at 1.5 the next decoration must
      // return to 1.
      const float s = n >= kFirstPlantItem ? kPlantPreviewScale : 1.0f;
      img->transform().localScale = {s, s, s};
    }
  }
  commonFinish(n);
}

void buyObjectShop::commonFinish(int n) {
  const auto i = static_cast<std::size_t>(n - 1);
  // The sprite has been changed by now, so the native size is that of the new picture.
  if (eng::Image* img = imageOf(previewImg)) img->setNativeSize();
  setText(title, Titles[i]);
  setText(previewText, textPreview[i]);
  setText(priceText, std::to_string(prices[i]));
}

void buyObjectShop::BuyFish() {
  if (!selectedItem("BuyFish")) return;
  if (!tankReady(world(), "a fish purchase")) return;
  eng::World& w = world();
  eng::GameObject* container = SendMsg.get();
  FishProducter* producer = container ? container->get<FishProducter>() : nullptr;
  if (!producer) {
    eng::logError("shop", "BuyFish: the fish catalogue has no fish container; nothing bought or charged");
    return;
  }
  const int cap = capacityOf(fishesInAq, eng::storeOf(w).getInt(key::bgvalue1));
  // Child 0 is not a fish, as in DeaactiveLower's loop from 1. With a cap of 10, ten children mean
  // nine fish and one more may come; eleven mean the tank is full.
  if (container->childCount() > cap) {
    withCounters(w, [](TextCounter& t) { t.IndicateFishNumber(); });
    (void)showMessage(w, "capictyFull");
    return;
  }
  const int price = prices[static_cast<std::size_t>(value - 1)];
  const bool rare = value >= kFirstRareFishItem;
  // The price is taken before the fish is made. If the spend fails, no fish is tried and the
  // message names the currency that was short.
  if (rare ? trySpendGems(w, price) : trySpendCoins(w, price)) {
    playSound(w, rare ? buySound : std::string("buy"));
    if (!producer->InstFish(value, false, false)) {
      // The fish could not be made: the price goes back, so coins never pay for nothing.
      if (rare) addGems(w, price); else addCoins(w, price);
      eng::logError("shop", "BuyFish: fish " + std::to_string(value) + " could not be made; the price was returned");
    } else {
      // Counted only once the fish exists, so a returned price does not advance the quests.
      questlog::fishBought(eng::storeOf(w), rare);
      withCounters(w, [](TextCounter& t) { t.RefreshFish(); });
      (void)showMessage(w, "fishGot");
      save();
    }
  } else {
    (void)showMessage(w, rare ? "noGems" : "noCoins");
  }
  // Reached after a purchase, a returned price and a failed spend alike, but not after the early
  // returns above.
  withCounters(w, [rare](TextCounter& t) {
    if (rare) t.IndicateGems(); else t.IndicateCoins();
    t.IndicateFishNumber();
  });
}

void buyObjectShop::BuyDecoration() {
  if (!selectedItem("BuyDecoration")) return;
  if (!tankReady(world(), "a decoration purchase")) return;
  eng::World& w = world();
  eng::GameObject* store = SendMsg.get();
  // This has to be settled before paying, because the result of the later DecorationInst call is
  // ignored and no refund follows.
  if (!store || !hasOperation(*store, "DecorationInst")) {
    eng::logWarn("shop", "BuyDecoration: no decoration store can take decoration " + std::to_string(value) +
                             "; nothing bought or charged");
    setText(previewText, "This decoration cannot be placed in the tank yet.");
    return;
  }
  const int price = prices[static_cast<std::size_t>(value - 1)];
  // Plants and decorations both cost coins, so this purchase has no gem branch.
  if (trySpendCoins(w, price)) {
    withCounters(w, [](TextCounter& t) { t.RefreshFish(); });
    playSound(w, buySound);
    (void)eng::callOperation(w, *store, "DecorationInst", value);
    questlog::decorationBought(eng::storeOf(w));
    (void)showMessage(w, "decorationGot");
    save();
  } else {
    (void)showMessage(w, "noCoins");
  }
  withCounters(w, [](TextCounter& t) { t.IndicateCoins(); });
}

void buyObjectShop::BuySupply() {
  if (!selectedItem("BuySupply")) return;
  if (!tankReady(world(), "a supply purchase")) return;
  eng::World& w = world();
  eng::GameObject* list = SendMsg.get();
  MyItemsObj* inventory = list ? list->get<MyItemsObj>() : nullptr;
  // Missing list, missing inventory and missing tile all stop here, since AddSupplies returns
  // nothing that this method could use to undo the payment.
  if (!inventory || !inventory->hasTile(value)) {
    eng::logWarn("shop", "BuySupply: the inventory has no tile for supply " + std::to_string(value) +
                             "; nothing bought or charged");
    return;
  }
  // Asked before the spend, so a supply at its limit costs nothing.
  if (!inventory->hasRoomFor(value)) {
    eng::logWarn("shop", "BuySupply: supply " + std::to_string(value) + " is at its limit; nothing bought or charged");
    return;
  }
  const int price = prices[static_cast<std::size_t>(value - 1)];
  const bool gems = value >= kFirstGemSupply;
  if (gems ? trySpendGems(w, price) : trySpendCoins(w, price)) {
    // The inventory hint waits for the queue's next check.
    raiseItemHint(w, static_cast<int>(TutorialType::myitem), key::issupply, -1);
    withCounters(w, [](TextCounter& t) { t.RefreshFish(); });
    playSound(w, buySound);
    inventory->AddSupplies(value);
    (void)showMessage(w, "supplyGot");
    save();
  } else {
    (void)showMessage(w, gems ? "noGems" : "noCoins");
  }
  withCounters(w, [gems](TextCounter& t) {
    if (gems) t.IndicateGems(); else t.IndicateCoins();
  });
}

void buyObjectShop::TapDataSound() {
  if (!tapSound.empty()) playSound(world(), tapSound);
}

void buyObjectShop::save() {
  eng::GameObject* container = fishContainer.get();
  // In the decoration and supply catalogues `SendMsg` is another kind of receiver; the
  // FishProducter test keeps it from being taken for the fish container.
  if (!container && SendMsg && SendMsg->get<FishProducter>()) container = SendMsg.get();
  if (!container) container = fishContainerOf(world());
  saveAfterPurchase(world(), container);
}

void buyObjectShop::visitRefs(const eng::RefVisitor& v) {
  // The list holds pointers so that the visitor gets the fields themselves, not copies. A new
  // ObjRef field must be added here to be visited.
  for (eng::ObjRef* r : {&previewImg, &previewText, &title, &priceText, &HolderImage, &SendMsg, &locked, &fishContainer})
    v(*r);
}

}  // namespace gf
