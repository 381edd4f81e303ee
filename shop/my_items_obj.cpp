// The supplies inventory list: tiles from the stored counts, new kinds appended.
#include "shop/my_items_obj.h"

#include <limits>

#include "core/keys.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shop/my_items_daily.h"
#include "shop/obj_use_destory.h"

namespace gf {
namespace {

// Keeps the supplies list in step with the counts in the store, which stay the authority while the
// tiles only display them. Awake publishes the list in this per-world slot, where myItemsList
// finds it, and Start builds the tiles from the stored counts. AddSupplies writes the store first
// and then adds, revives or refreshes a tile. retireTile marks a used-up tile and starts Settle,
// which waits for a quiet screen before it removes spent tiles and lays out the rest.
struct MyItemsInstance {
  eng::ObjRef list;
};

void setText(eng::ObjRef ref, const std::string& s) {
  if (eng::GameObject* o = ref.get())
    if (auto* t = o->get<eng::Text>()) t->text = s;
}

}  // namespace

int supplyCount(eng::World& world, int n) {
  const std::string k = key::numbered(key::supply, n);
  const int count = eng::storeOf(world).getInt(k);
  if (count < 0) {
    eng::logWarn("inventory", k + " holds " + std::to_string(count) + "; counted as 0");
    return 0;
  }
  return count;
}

MyItemsObj* myItemsList(eng::World& world) {
  eng::GameObject* o = eng::context<MyItemsInstance>(world).list.get();
  return o ? o->get<MyItemsObj>() : nullptr;
}

void MyItemsObj::Awake() { context<MyItemsInstance>().list = object(); }

void MyItemsObj::OnDestroy() {
  auto& instance = context<MyItemsInstance>();
  // A list published later by another instance is left in place.
  if (instance.list == object()) instance.list = {};
}

void MyItemsObj::Start() {
  if (eng::GameObject* careBar = eng::findByName(world(), kCareBarName); careBar && careBar->activeSelf()) {
    careBar->setActive(false);
    eng::logInfo("inventory", "the inventory takes the place of the temporary care buttons");
  }
  buildList();
}

bool MyItemsObj::hasTile(int n) const {
  // Index 0 is the food template, so 12 entries cover supplies 1 to 11.
  return n >= 1 && n < static_cast<int>(suppliesObj.size()) && suppliesObj[static_cast<std::size_t>(n)];
}

bool MyItemsObj::hasRoomFor(int n) const {
  return supplyCount(world(), n) < std::numeric_limits<int>::max();
}

std::vector<eng::GameObject*> MyItemsObj::tiles() const {
  std::vector<eng::GameObject*> out;
  if (eng::GameObject* list = objPar.get())
    for (eng::GameObject* c : list->children())
      if (!c->destroyPending()) out.push_back(c);
  return out;
}

eng::GameObject* MyItemsObj::tileOf(int n) const {
  for (eng::GameObject* tile : tiles()) {
    // The food tile's val is a picture number and could match a supply, as picture 1 does supply
    // 1.
    if (tile->ref() == foodTile_) continue;
    if (const auto* use = tile->get<ObjUseDestory>(); use && use->val == n) return tile;
  }
  return nullptr;
}

void MyItemsObj::buildList() {
  if (built_) return;
  built_ = true;
  if (!objPar) {
    eng::logError("inventory", "the inventory has no list object; no tiles shown");
    return;
  }
  if (eng::GameObject* food = addTile(0)) foodTile_ = food->ref();
  for (int n = 1; n < static_cast<int>(suppliesObj.size()); ++n)
    if (supplyCount(world(), n) > 0) (void)addTile(n);
  layoutTiles();
}

eng::GameObject* MyItemsObj::addTile(int n) {
  eng::GameObject* original = suppliesObj[static_cast<std::size_t>(n)].get();
  eng::GameObject* list = objPar.get();
  if (!original || !list) {
    eng::logError("inventory", "no tile template for supply " + std::to_string(n));
    return nullptr;
  }
  // The count is written into the template before it is copied, so the new tile starts with it;
  // supply 3 uses index 2.
  if (n >= 1 && static_cast<std::size_t>(n - 1) < suppliesAmount.size())
    setText(suppliesAmount[static_cast<std::size_t>(n - 1)], std::to_string(supplyCount(world(), n)));
  eng::GameObject* tile = eng::instantiate(world(), *original, list);
  tile->setActive(true);
  return tile;
}

void MyItemsObj::AddSupplies(int n) {
  if (!hasTile(n)) {
    eng::logWarn("inventory", "AddSupplies: no supply " + std::to_string(n) + " in the inventory; nothing added");
    return;
  }
  if (!hasRoomFor(n)) {
    eng::logWarn("inventory", "AddSupplies: supply " + std::to_string(n) + " is at its limit; nothing added");
    return;
  }
  // Cannot overflow, as hasRoomFor has ruled out the int limit; a stored -4 reads as 0 and becomes
  // 1.
  const int count = supplyCount(world(), n) + 1;
  store().setInt(key::numbered(key::supply, n), count);
  if (!built_) return;  // the list, built at its start, shows the count
  eng::GameObject* tile = tileOf(n);
  if (!tile) {
    (void)addTile(n);
    layoutTiles();
    return;
  }
  // A used-up tile still in its place takes the new one (nothing moves).
  if (auto* use = tile->get<ObjUseDestory>(); use && use->spent()) use->revive();
  for (eng::GameObject* tile : tiles())
    if (auto* use = tile->get<ObjUseDestory>(); use && tile->ref() != foodTile_) use->Refersh();
}

void MyItemsObj::ClaimDailyReward() { (void)claimDailySupplies(world(), *this); }

void MyItemsObj::layoutTiles() {
  eng::GameObject* list = objPar.get();
  if (!list) return;
  // Row 0 is centred half a spacing below the top edge: a list height of 1150 gives 575 - 82.5 =
  // 492.5, and tile index 3 lands in column 1, row 1 at (82.5, 327.5).
  const float top = list->transform().size.y / 2 - kTileSpacing / 2;
  int i = 0;
  for (eng::GameObject* tile : tiles()) {
    const int column = i % kTileColumns;
    const int row = i / kTileColumns;
    tile->transform().localPosition() = {(static_cast<float>(column) - (kTileColumns - 1) / 2.0f) * kTileSpacing,
                                       top - static_cast<float>(row) * kTileSpacing, 0};
    ++i;
  }
}

void MyItemsObj::retireTile(eng::GameObject& tile) {
  if (auto* use = tile.get<ObjUseDestory>()) use->markSpent();
  noteTouch();
  // One Settle serves the tiles retired while it waits; a later one only restarts the wait through
  // noteTouch.
  if (settling_) return;
  settling_ = true;
  StartCoroutine(Settle());
}

// Unscaled time, so the wait does not depend on the game's time scale.
void MyItemsObj::noteTouch() { lastTouch_ = clock().unscaledTime; }

eng::Routine MyItemsObj::Settle() {
  for (;;) {
    co_await eng::nextFrame();
    if (input().pointerHeld()) noteTouch();
    if (clock().unscaledTime - lastTouch_ >= kTileSettleSeconds) break;
  }
  settling_ = false;
  bool removed = false;
  for (eng::GameObject* tile : tiles())
    if (auto* use = tile->get<ObjUseDestory>(); use && use->spent()) {
      // The loop runs over the separate vector returned by tiles(), so destroying a tile here does
      // not disturb it.
      eng::destroy(world(), tile);
      removed = true;
    }
  // Tiles just destroyed are pending and left out by tiles(), so the rest close up without waiting
  // for their removal.
  if (removed) layoutTiles();
}

void MyItemsObj::visitRefs(const eng::RefVisitor& v) {
  v(objPar);
  for (auto& r : suppliesObj) v(r);
  for (auto& r : suppliesAmount) v(r);
  v(foodTile_);
}

}  // namespace gf
