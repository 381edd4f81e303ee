// `FishUnlock`: the unlock scan of the shop. When the aquarium wakes it compares the
// player's level ("levelShowNo") with the unlock tables, lights the new-item indicators
// once per unlock, and sets the unlocked-type counters that egg hatching draws from.
#pragma once
#include <vector>

#include "core/fish_unlock_state.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {


// Above these levels the supplies mark is checked, and every fish counts as unlocked.
inline constexpr int kSuppliesMarkAboveLevel = 44;
inline constexpr int kEverythingAboveLevel = 94;
inline constexpr int kAllCommonCounter = 24;
inline constexpr int kAllRareCounter = 12;

// One table of the scan: `examined` counts entries up to and including the first whose
// level lies above `level` (the table's length when none does); `reached` is the level of
// the last entry at or below `level` (0 when the first entry is already above it).
struct TableScan {
  int examined = 0;
  int reached = 0;
};
[[nodiscard]] TableScan scanUnlockTable(const std::vector<int>& levels, int level);

class FishUnlock : public eng::ComponentT<FishUnlock> {
 public:
  static constexpr const char* kTypeName = kFishUnlockType;

  // Unlock tables (ascending shooter levels), set with the scene from the shop content.
  std::vector<int> levelsFish, levelsRare, levelDecoration, levelPlant, levelstank;
  int levelsupplies = 45;
  // New-item indicators.
  eng::ObjRef blinkingShop, mainFishTap, maindecoTap;
  eng::ObjRef cFishIndactor, rFishIndactor, decIndactor, plantIndactor, tankIndactor, supplyIndactor;
  // Working values: the highest unlock level reached in each table.
  int cvalue = 0, rvalue = 0, dvalue = 0, pvalue = 0, tvalue = 0;

  // The scan runs when the object wakes, before any Start of the scene, so the waiting
  // eggs laid out at their start (and hatching at once when overdue) see fresh counters.
  void Awake() override { Scan(); }
  void Scan();

  static void registerOps(eng::OpBuilder<FishUnlock>& b) { b.op(kFishUnlockScanOp, &FishUnlock::Scan); }
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  // Raises the stored mark `key` to `reached` and shows the indicators when it rose.
  void announce(const char* key, int reached, std::initializer_list<eng::ObjRef> indicators);
};

}  // namespace gf
