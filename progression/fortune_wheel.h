// The fortune wheel panel: `FortuneWheelManager` on the wheel (the object that turns),
// `FortuneWheelPointerManager` on the pointer, `SpinnerTimmer` on the panel (which spin
// is offered), `wheelcontorler` holding the prize amounts, and the prize that a spin
// settles when it starts.
//
// A spin is decided when it starts: the stopping sector follows from the start speed
// and the fixed steps, so the gem (or the free spin) and the prize are stored together
// as pending in one save; the prize is paid when the wheel stops, or at the next start
// of the aquarium when the game ended mid-spin. Pressing spin while one runs does
// nothing.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui.h"
#include "progression/wheel_spin.h"

namespace gf {

inline constexpr const char* kWheelPendingKey = "wheelPendingSector";  // int: the settled prize's sector
inline constexpr float kFreeSpinHours = 24;

// The extra spins granted and not used yet (`FortuneWheelManager._int`), for the process.
struct WheelExtraSpins {
  int count = 0;
};

// Pays the prize of `sector` (coins, gems, lives or a supply sent to `myItems`, or
// counted in the store when there is no inventory) and clears the pending key, in one
// flush. Returns the prize paid.
WheelPrize payWheelPrize(eng::World& world, int sector, eng::ObjRef myItems);
// Pays a prize left pending by a game that ended mid-spin; false when none was.
bool payPendingWheelPrize(eng::World& world, eng::ObjRef myItems);

class FortuneWheelPointerManager : public eng::ComponentT<FortuneWheelPointerManager> {
 public:
  static constexpr const char* kTypeName = "FortuneWheelPointerManager";
  bool inTween = false;
  bool inSoundEffect = false;
  int nextSoundEffectType = 1;
  void UpdateRotation(float angle);
};

class FortuneWheelManager : public eng::ComponentT<FortuneWheelManager> {
 public:
  static constexpr const char* kTypeName = "FortuneWheelManager";
  eng::ObjRef pointer;
  std::vector<eng::ObjRef> bubbles;       // on the wheel, each with an image
  std::vector<eng::ObjRef> sectors;       // ten highlight images
  std::string activeBubble, disabledBubble;
  eng::ObjRef centerButtonFree, gemsBtn, gemsBtnFreeAgain;
  eng::CompRef<eng::Text> _canSpin;
  eng::ObjRef _videobtn;
  eng::ObjRef parentWheel;                // carries the `wheelcontorler`
  std::vector<eng::ObjRef> wheelOptions;  // the sector objects
  eng::ObjRef items;                      // children 0..9: the sector items
  eng::ObjRef Arrow;
  eng::ObjRef myItems;                    // the inventory
  eng::CompRef<eng::Text> result;         // the line under the wheel: what was won

  bool inAction = false;
  int value = -1;  // the last winning sector

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void FreeSpin();
  void GemsCall();
  void FreeSpinAgain();
  void activeOBj();

  [[nodiscard]] float angle() const { return spin_.z; }
  [[nodiscard]] float speed() const { return spin_.speed; }
  // Starts a spin at this speed (the buttons draw it at random); false while one runs.
  bool Go(float startSpeed);

  static void registerOps(eng::OpBuilder<FortuneWheelManager>& b) {
    b.op("FreeSpin", &FortuneWheelManager::FreeSpin)
        .op("GemsCall", &FortuneWheelManager::GemsCall)
        .op("FreeSpinAgain", &FortuneWheelManager::FreeSpinAgain)
        .op("activeOBj", &FortuneWheelManager::activeOBj);
  }
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  void Done();
  void fixBubblesAndPointer();
  void setBubbles(const std::string& sprite);
  bool startSpin();  // the random speed, the settlement and Go
  WheelSpinState spin_;
  int settled_ = -1;  // the sector stored as pending for the running spin
};

// `SpinnerTimmer`: when the panel shows, offers the free spin once 24 hours have passed
// since the last one, else the paid spin.
class SpinnerTimmer : public eng::ComponentT<SpinnerTimmer> {
 public:
  static constexpr const char* kTypeName = "SpinnerTimmer";
  eng::ObjRef freeSpin, coinsSpins;
  void OnEnable() override;
  void visitRefs(const eng::RefVisitor& v) override {
    v(freeSpin);
    v(coinsSpins);
  }
};

// `wheelcontorler`: the prize amounts, the back button and the daily-spin sign.
class wheelcontorler : public eng::ComponentT<wheelcontorler> {
 public:
  static constexpr const char* kTypeName = "wheelcontorler";
  std::array<int, kWheelSectors> values{};
  eng::ObjRef dailySpin;
  std::string lastRewardTime;  // a timestamp; empty: never
  void goBack();
  void leaveSpin();
  static void registerOps(eng::OpBuilder<wheelcontorler>& b) {
    b.op("goBack", &wheelcontorler::goBack).op("leaveSpin", &wheelcontorler::leaveSpin);
  }
  void visitRefs(const eng::RefVisitor& v) override { v(dailySpin); }
};

// Pays, at the aquarium's start, a prize a closed game left pending.
class WheelPendingPrize : public eng::ComponentT<WheelPendingPrize> {
 public:
  static constexpr const char* kTypeName = "WheelPendingPrize";
  eng::ObjRef myItems;
  void Start() override { (void)payPendingWheelPrize(world(), myItems); }
  void visitRefs(const eng::RefVisitor& v) override { v(myItems); }
};

}  // namespace gf
