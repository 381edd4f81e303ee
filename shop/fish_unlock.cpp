// The unlock scan of the shop.
#include "shop/fish_unlock.h"

#include "core/keys.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"

namespace gf {

// Turns the stored level into unlock results: counters shared through the world's FishUnlockState,
// and stored marks that decide whether indicators light up. Scan drives the work, passing each
// table through scanUnlockTable and the level it reached on to announce. The table walk stops at
// the first entry above the level, so the tables must be ascending; a lower entry further down
// would not be seen.
TableScan scanUnlockTable(const std::vector<int>& levels, int level) {
  TableScan s;
  for (int entry : levels) {
    ++s.examined;
    if (level < entry) break;
    s.reached = entry;
  }
  return s;
}

void FishUnlock::announce(const char* key, int reached, std::initializer_list<eng::ObjRef> indicators) {
  eng::Store& store = this->store();
  // A repeated scan stays silent: with a mark of 5, reaching 5 again returns here, while reaching
  // 9 stores 9 and shows the indicators.
  if (store.getInt(key) >= reached) return;
  store.setInt(key, reached);
  for (const eng::ObjRef& ref : indicators)
    if (eng::GameObject* o = ref.get()) o->setActive(true);
}

void FishUnlock::Scan() {
  eng::Store& store = this->store();
  const int level = store.getInt(key::levelShowNo, 0);
  FishUnlockState& counters = fishUnlockState(world());

  const TableScan common = scanUnlockTable(levelsFish, level);
  // Takes in the first entry still locked: for unlock levels 1, 5, 9 and player level 6 it is 3,
  // while reached is 5.
  counters.fish = common.examined;
  cvalue = common.reached;
  announce(key::cfish, cvalue, {blinkingShop, mainFishTap, cFishIndactor});

  const TableScan rare = scanUnlockTable(levelsRare, level);
  counters.fishrare = rare.examined;
  rvalue = rare.reached;
  announce(key::rfish, rvalue, {blinkingShop, mainFishTap, rFishIndactor});

  dvalue = scanUnlockTable(levelDecoration, level).reached;
  announce(key::levelDeco, dvalue, {blinkingShop, maindecoTap, decIndactor});
  pvalue = scanUnlockTable(levelPlant, level).reached;
  announce(key::levelplant, pvalue, {blinkingShop, maindecoTap, plantIndactor});
  tvalue = scanUnlockTable(levelstank, level).reached;
  announce(key::levletank, tvalue, {blinkingShop, tankIndactor});

  if (level > kSuppliesMarkAboveLevel) announce(key::levelsup, levelsupplies, {blinkingShop, supplyIndactor});

  // Has to follow the table scans, whose counts it replaces.
  if (level > kEverythingAboveLevel) {
    counters.fish = kAllCommonCounter;
    counters.fishrare = kAllRareCounter;
  }
  ++counters.scans;
  eng::logDebug("shop", "unlock scan at level " + std::to_string(level) + ": fish " + std::to_string(counters.fish) +
                            ", fishrare " + std::to_string(counters.fishrare));
}

void FishUnlock::visitRefs(const eng::RefVisitor& v) {
  for (eng::ObjRef* r : {&blinkingShop, &mainFishTap, &maindecoTap, &cFishIndactor, &rFishIndactor, &decIndactor,
                         &plantIndactor, &tankIndactor, &supplyIndactor})
    v(*r);
}

}  // namespace gf
