// One inventory tile: the checks before a supply is used, the use and the count.
//
// Order of a use (CheckToDestory):
//  1. the tap sound;
//  2. a tile whose stored count is already 0 refuses and goes away (a tile can outlive
//     its count when another path used the last one);
//  3. supply 5 needs a baby fish, supply 10 an egg ("nouse" otherwise);
//  4. the drop animation;
//  5. the snail and magic tiles refuse while theirs is active ("itemExits"), and only
//     then start their supply, so a refused tap never starts a free one;
//  6. the egg tiles place their egg first and count only when it was placed; without room
//     the reserved slots go back and "capictyFull" shows;
//  7. one supply less (never below 0); with 2 or more left the button rests 1.3 s; with
//     none left the tile is used up: it keeps its place, inert, until the screen has been
//     left alone a moment (MyItemsObj::retireTile), so the next tile never slides under
//     a finger that taps again.
#include "shop/obj_use_destory.h"

#include <algorithm>

#include "aquarium/egg_slots.h"
#include "aquarium/feed_anim.h"
#include "aquarium/fish_producer.h"
#include "aquarium/fish_properties.h"
#include "aquarium/static_funcs.h"
#include "core/keys.h"
#include "core/sound_bank.h"
#include "core/supply_state.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/my_items_obj.h"
#include "shop/tank_room.h"
#include "ui/msgs_panel.h"

namespace gf {
namespace {

constexpr const char* kSupplyDropPrefix = "supplies/";

std::string places(int n) { return std::to_string(n) + (n == 1 ? " free place" : " free places"); }

// The full-tank refusal of an egg says how much room this egg needs and how much there is
// (a tank at 3 of 5 is not full, yet a common egg's three babies do not fit).
void sayNoRoomForEgg(eng::World& w, const eng::GameObject* container, int needed) {
  const int free = freePlaces(w, container);
  const std::string text = "This egg needs " + places(needed) + " in the tank and it has " +
                           (free == 0 ? std::string("none") : std::to_string(free)) +
                           ". Sell a fish, or get a bigger tank in the shop.";
  (void)showMessage(w, "capictyFull", "No room for this egg", text);
}

eng::GameObject* firstWithComponent(eng::World& world, const std::string& typeName) {
  eng::GameObject* found = nullptr;
  eng::forEachObject(world, [&](eng::GameObject& o) {
    if (!found && !o.destroyPending() && o.findComponent(typeName)) found = &o;
  });
  return found;
}

}  // namespace

void ObjUseDestory::OnEnable() {
  if (amntVal) Refersh();
}

bool ObjUseDestory::OnPointerDown(eng::Vec2) {
  if (MyItemsObj* list = myItemsList(world())) list->noteTouch();
  return false;  // the press goes on to the tile's button
}

bool ObjUseDestory::nameHas(const char* mark) const {
  return gameObject().name().find(mark) != std::string::npos;
}

bool ObjUseDestory::hasBabyFish() const {
  const eng::GameObject* parent = fishParent.get();
  if (!parent) return false;
  for (const eng::GameObject* child : parent->children()) {
    if (child->destroyPending()) continue;
    if (const auto* fish = child->get<FishPropertiesTembry>(); fish && fish->isBaby) return true;
  }
  return false;
}

bool ObjUseDestory::hasEgg() const {
  auto isEgg = [](const eng::GameObject* c) { return !c->destroyPending() && c->compareTag("egg"); };
  if (const eng::GameObject* parent = fishParent.get())
    return std::any_of(parent->children().begin(), parent->children().end(), isEgg);
  // No egg parent wired: any egg shown in the scene (the egg templates are hidden).
  const auto shown = eng::findAllWithTag(world(), "egg");
  return std::any_of(shown.begin(), shown.end(), isEgg);
}

void ObjUseDestory::playDrop() {
  eng::GameObject* original = objInst.get();
  if (!original) return;
  eng::World& w = world();
  eng::context<FeedAnimState>(w).foodval = foodval;
  if (original->childCount() > 0)
    if (auto* img = original->child(0)->get<eng::Image>()) {
      img->sprite = kSupplyDropPrefix + std::to_string(val);
      img->setNativeSize();
    }
  eng::GameObject* drop = eng::instantiate(w, *original, objInstPa.get());
  drop->setActive(true);
}

eng::GameObject* ObjUseDestory::careObject() const {
  eng::GameObject* target = careTarget.get();
  if (!target && !careComponent.empty()) target = firstWithComponent(world(), careComponent);
  return target;
}

bool ObjUseDestory::runCare() {
  if (careOps.empty()) return true;  // the scene binds the care operation to the button itself
  eng::GameObject* target = careObject();
  if (!target) {
    eng::logError("inventory", "tile " + gameObject().name() + ": nothing in the scene carries " +
                                   (careComponent.empty() ? std::string("its care operations") : careComponent) +
                                   "; the supply is kept");
    return false;
  }
  bool ran = false;
  for (const std::string& op : careOps) {
    if (eng::callOperation(world(), *target, op)) {
      ran = true;
    } else {
      eng::logError("inventory", "tile " + gameObject().name() + ": " + target->name() + " has no operation " + op);
    }
  }
  return ran;
}

bool ObjUseDestory::placeEgg() {
  eng::World& w = world();
  eng::Store& store = eng::storeOf(w);
  const bool rare = val == kRareEggTileSupply;
  const char* countKey = rare ? key::RareeggId : key::eggId;
  const int slots = eggSlots(rare);  // fish reserved per egg
  eng::GameObject* container = fishContainerOf(w);

  if (careOps.empty()) {
    // The scene's button placed the egg before this check and reserved its slots.
    if (!eggsOverflowTank(w, container)) return true;
    store.setInt(key::eggtank, std::max(0, store.getInt(key::eggtank) - slots));
    sayNoRoomForEgg(w, container, slots);
    return false;
  }

  // Placed: one more egg waits in the tank (the egg placer counts them), or, for
  // another placer, one more egg is counted.
  const StaticFuncsComponent* placer = careObject() ? careObject()->get<StaticFuncsComponent>() : nullptr;
  auto eggs = [&] { return placer ? placer->eggsInTank(rare) : store.getInt(countKey); };
  const int eggsBefore = eggs();
  const int reservedBefore = store.getInt(key::eggtank);
  if (!runCare()) return false;
  if (eggs() > eggsBefore) return true;

  // Not placed: whatever the placement reserved goes back, so "eggtank" again counts only
  // the eggs in the tank.
  const bool full = eggsOverflowTank(w, container);
  const int reserved = store.getInt(key::eggtank) - reservedBefore;
  if (reserved > 0) store.setInt(key::eggtank, std::max(0, store.getInt(key::eggtank) - reserved));
  if (full) {
    sayNoRoomForEgg(w, container, slots);
  } else {
    eng::logWarn("inventory", "tile " + gameObject().name() + ": the egg was not placed; the supply is kept");
  }
  return false;
}

void ObjUseDestory::CheckToDestory() {
  if (MyItemsObj* list = myItemsList(world())) list->noteTouch();
  if (spent_) return;
  if (!tankReady(world(), "using a supply")) return;
  eng::World& w = world();
  eng::Store& store = eng::storeOf(w);
  playSound(w, "taping");
  const std::string countKey = key::numbered(key::supply, val);
  if (store.getInt(countKey) <= 0) {
    eng::logWarn("inventory", "no supply " + std::to_string(val) + " left; its tile is removed");
    removeTile();
    return;
  }
  if (val == kBabySupply && !hasBabyFish()) {
    (void)showMessage(w, "nouse");
    return;
  }
  if (val == kEggSupply && !hasEgg()) {
    (void)showMessage(w, "nouse");
    return;
  }
  if (!isplace) playDrop();
  const SupplyState& supplies = eng::context<SupplyState>(w);
  if ((nameHas(kSnailTileMark) && supplies.snailExist) || (nameHas(kMagicTileMark) && supplies.isMagicExist)) {
    (void)showMessage(w, "itemExits");
    playSound(w, "alert");
    return;
  }
  if (val == kCommonEggSupply || val == kRareEggTileSupply) {
    if (!placeEgg()) return;
  } else if (!runCare()) {
    return;
  }

  const int left = std::max(0, store.getInt(countKey) - 1);
  store.setInt(countKey, left);
  if (eng::GameObject* t = amntVal.get())
    if (auto* text = t->get<eng::Text>()) text->text = std::to_string(left);
  if (left >= 2) {
    setButtonUsable(false);
    Invoke("EnableBtn", kTileLockSeconds);
  }
  if (left <= 0) removeTile();
}

void ObjUseDestory::Feeder() {
  if (MyItemsObj* list = myItemsList(world())) list->noteTouch();
  if (!tankReady(world(), "feeding")) return;
  playSound(world(), "taping");
  playDrop();
  (void)runCare();
  setButtonUsable(false);
  Invoke("EnableBtn", kTileLockSeconds);
}

void ObjUseDestory::Refersh() {
  eng::GameObject* t = amntVal.get();
  auto* text = t ? t->get<eng::Text>() : nullptr;
  if (text) text->text = std::to_string(supplyCount(world(), val));
}

void ObjUseDestory::EnableBtn() {
  if (!spent_) setButtonUsable(true);
}

void ObjUseDestory::markSpent() {
  spent_ = true;
  CancelInvoke("EnableBtn");
  setButtonUsable(false);
  setLook(true);
}

void ObjUseDestory::revive() {
  spent_ = false;
  setButtonUsable(true);
  setLook(false);
  Refersh();
}

void ObjUseDestory::setLook(bool spent) {
  const float alpha = spent ? 0.35f : 1.0f;
  if (auto* img = gameObject().get<eng::Image>()) img->color.a = alpha;
  if (eng::GameObject* icon = gameObject().find("Icon"))
    if (auto* img = icon->get<eng::Image>()) img->color.a = alpha;
  if (eng::GameObject* count = amntVal.get()) count->setActive(!spent);
}

void ObjUseDestory::setButtonUsable(bool usable) {
  if (auto* b = gameObject().get<eng::Button>()) b->interactable = usable;
}

void ObjUseDestory::removeTile() {
  if (MyItemsObj* list = myItemsList(world())) {
    list->retireTile(gameObject());
    return;
  }
  eng::destroy(world(), &gameObject());
}

void ObjUseDestory::visitRefs(const eng::RefVisitor& v) {
  for (eng::ObjRef* r : {&amntVal, &objInst, &objInstPa, &fishParent, &careTarget}) v(*r);
}

}  // namespace gf
