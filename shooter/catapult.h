// `Catapult`: the scene object "boxCatapult". Holds the loaded ball, the waiting slot
// (and the extra ball of the switch booster), aims, shoots and swaps, and flies each
// shot along its path before the field shows what it popped and dropped.
//
// Driven by the player (drag or tap on the field, drag from the catapult, tap it to
// swap, arrow keys and space) and by the headless runner:
//   call boxCatapult Shoot 75.5   (degrees: 90 straight up, less aims right)
//   call boxCatapult Swap
//   call boxCatapult Aim 120      (shows the aim line only)
//   call boxCatapult AutoShot     (the shot the level's bot would take, swap included)
#pragma once
#include <cstdint>
#include <vector>

#include "bubbles/session.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace eng {
class World;
}

namespace bub {

inline constexpr const char* kCatapultObject = "boxCatapult";

class Catapult : public eng::ComponentT<Catapult> {
 public:
  static constexpr const char* kTypeName = "Catapult";

  // Shoots the loaded ball at `degrees` (clamped to 10..170). Refused, with a log line,
  // unless the level is in play and no shot is under way.
  void Shoot(float degrees);
  // Shoots at the angle the player has aimed.
  void ShootAimed() { Shoot(static_cast<float>(angle_)); }
  // The waiting ball comes up, the loaded one goes back; only while in play.
  void Swap();
  // Aims at `degrees` and shows the aim line.
  void Aim(float degrees);
  // The bot's choice for the balls in hand: swaps when it would, then shoots. Lets a
  // script or a demo play a level through; refused like any shot out of play.
  void AutoShot();
  static void registerOps(eng::OpBuilder<Catapult>& b) {
    b.op("Shoot", &Catapult::Shoot).op("ShootAimed", &Catapult::ShootAimed).op("Swap", &Catapult::Swap).op("Aim", &Catapult::Aim)
        .op("AutoShot", &Catapult::AutoShot);
  }

  [[nodiscard]] eng::ObjRef loadedBall() const { return queue_.empty() ? eng::ObjRef{} : queue_[0]; }
  // The ball in the waiting slot, or empty when the slot is empty.
  [[nodiscard]] eng::ObjRef waitingBall() const { return queue_.size() < 2 ? eng::ObjRef{} : queue_[1]; }
  // A win's bonus shot: a move goes and the waiting ball is handed to the flying balls
  // and pushed out; the slot is dealt again while moves remain. Returns the ball, or an
  // empty handle when the slot was empty (which ends the bonus shots).
  eng::ObjRef takeBonusShot();
  [[nodiscard]] bool loadedHasPower() const;
  [[nodiscard]] bool loadedIsWild() const;
  // Gives the loaded ball a lamp's power (numbered from 1); false when the level refuses.
  [[nodiscard]] bool applyPower(int color, int powerNumber);
  // The ball objects follow the level's queue of balls (after a shot, a swap, a booster).
  void refreshQueue();
  [[nodiscard]] bool shotUnderWay() const { return flying_; }
  // The shot ball has not reached its cell yet: what it pops is not on screen yet.
  [[nodiscard]] bool ballInFlight() const { return inFlight_; }
  [[nodiscard]] double aimAngle() const { return angle_; }
  [[nodiscard]] bool aiming() const { return aimShown_; }

  // Pointer input, from the aim area (`fromField`: a tap there shoots toward it) or from
  // the catapult itself (only a drag aims; a tap swaps).
  bool pointerPressed(eng::Vec2 point, bool fromField);
  void pointerDragged(eng::Vec2 point);
  void pointerReleased(eng::Vec2 point);

  bool OnPointerDown(eng::Vec2 world) override { return pointerPressed(world, false); }
  void OnDrag(eng::Vec2 world) override { pointerDragged(world); }
  void OnPointerUp(eng::Vec2 world) override { pointerReleased(world); }
  bool OnPointerClick() override;
  // Arrow keys turn the aim, space shoots, down swaps.
  void Update() override;
  void visitRefs(const eng::RefVisitor& v) override {
    for (auto& r : queue_) v(r);
  }

 private:
  [[nodiscard]] bool canAct() const;
  void aimAt(eng::Vec2 point);
  void showAim();
  void hideAim();
  eng::Routine Flight(ShotReport report, eng::ObjRef ball);

  std::vector<eng::ObjRef> queue_;  // loaded, waiting, extra: in the session's order
  double angle_ = 90;
  bool flying_ = false;
  bool inFlight_ = false;
  bool aimShown_ = false;
  bool pressing_ = false;
  bool pressFromField_ = false;
  bool pressAimed_ = false;
  eng::Vec2 pressStart_;
  std::int64_t releasedDragFrame_ = -1;
};

// The catapult of the running level scene, or null.
[[nodiscard]] Catapult* findCatapult(eng::World& world);

}  // namespace bub
