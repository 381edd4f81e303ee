// Level locks of the shop: `LockerLevler` covers a shop item until the player's level
// reaches `unLockAt`; `rareLock` dims the rare-fish tab below level 15. A lock takes taps
// exactly while it is locked: its cover is shown only then, and the see-through shade left
// over an unlocked item lets taps through.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

inline constexpr float kUnlockedShadeAlpha = 0.01f;

// The player's level as the shop reads it ("levelShowNo", 0 when missing).
[[nodiscard]] int shopLevel(eng::World& world);

class LockerLevler : public eng::ComponentT<LockerLevler> {
 public:
  static constexpr const char* kTypeName = "LockerLevler";

  eng::ObjRef buyBtn;   // the lock cover; its first child holds the "Level N" text
  int unLockAt = 0;
  bool Caller = false;  // leaves the shade alone when unlocking
  bool bg = false;      // shows the cover while locked
  bool fishCommon = false, unCommon = false;  // no effect

  void OnEnable() override;
  // Applies a lock for `level` instead of `unLockAt`.
  void LockCheck(int level);

  static void registerOps(eng::OpBuilder<LockerLevler>& b) { b.op("LockCheck", &LockerLevler::LockCheck); }
  void visitRefs(const eng::RefVisitor& v) override { v(buyBtn); }

 private:
  void showCover(int level);
};

class rareLock : public eng::ComponentT<rareLock> {
 public:
  static constexpr const char* kTypeName = "rareLock";

  // Opaque and in the way of taps below level 15, see-through and out of the way from
  // 15 on; the overlay's children show only while it is locked.
  void OnEnable() override;
  // Eats the tap while locked, so the tab under it does not open.
  bool OnPointerClick() override;

 private:
  [[nodiscard]] bool locked() const;
};

}  // namespace gf
