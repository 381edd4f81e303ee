// `TutorialManager`: the first-run walk-through of the tutorial scene "Tutorail". The
// turtle guide shows a new player how to open the shop, pick and buy a fish, tap it,
// feed it from the supplies and see the coins it earns, then sends the player to the
// first shooter level. Everything in it is staged: the shop, the fish, its price and
// the counters are scene objects, and nothing is bought, saved or paid. Its one stored
// effect is "tt" = 1, written when the player leaves for the shooter.
//
// Each handler is wired to the control the walk-through has just enabled, in this
// order: ShopOpenFun, BtnUpper, BtnTap, FishClicked, ShopOff, statusPanelShow,
// myButtonISCLicked, FeedBtnClick, PlayShooter. Leaving before the end and coming back
// starts the walk-through again.
#pragma once
#include <map>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace gf {

inline constexpr float kTutorialLoadingSeconds = 2;  // PlayShooter -> the shooter scene

class TutorialManager : public eng::ComponentT<TutorialManager> {
 public:
  static constexpr const char* kTypeName = "TutorialManager";
  // --- the scene's objects ---
  eng::ObjRef turtleOut, TextPanel, indicator, StoreBtn, ShopOpen, indicator1;
  eng::ObjRef btnUpper, btnUpperold, dataUpper, dataUpperOld;
  eng::ObjRef btnBuyOn, btnBuyLast, fishNmber, fishCoin;
  eng::ObjRef fish, fish2, tapMsg, tapMsgPanel, fishInd, bg, bgDrag, statusPanel;
  eng::ObjRef fedMsg, fedMsgPanel, fedInd, myBtn, fedBottle, feedLevel, barfed;
  eng::ObjRef turtleCoins, msgPanel, indCoins, playShooterBtn, bgSound, loading;
  eng::ObjRef tankCount;  // the staged top bar's fish counter: 0/5, then 1/5 once the fish swims
  std::string swimBehaviour = "FishAnim";  // the staged fish's swim, removed when it stops

  void Start() override;

  void ShopOpenFun();
  void BtnUpper();
  void BtnTap();
  void FishClicked();
  void ShopOff();
  void statusPanelShow();
  void myButtonISCLicked();
  void FeedBtnClick();
  void PlayShooter();
  void IndHAnd() {}
  void FillStatus();
  void OffStatus();
  void Shoot();

  // Which step the walk-through has reached (1 at the start, 10 once PlayShooter ran).
  [[nodiscard]] int step() const { return step_; }

  static void registerOps(eng::OpBuilder<TutorialManager>& b);
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  eng::Routine Intro();
  eng::Routine OpenShop();
  eng::Routine AfterBuy();
  eng::Routine AfterStatus();
  eng::Routine AfterFeed();
  // An earlier guide swims off the screen's left edge and hides, so that the guides of
  // the steps do not pile up at the edge where each one waits.
  eng::Routine SwimOff(eng::ObjRef guide);
  void pointerState(int n);
  void setButton(eng::ObjRef object, bool interactable);
  void catchTouches(bool on);
  void move(eng::ObjRef object, eng::Vec3 to, float seconds);
  int step_ = 0;
};

// A pointer whose place follows its animator: the int "state" picks a place (the
// walk-through's pointer inside the shop), or the bool "state" picks between two places
// and, when true, shows `showWhenTrue` (the supplies pointer, which opens the feeding
// bottle). It bobs at its place to draw the eye.
class TutorialPointer : public eng::ComponentT<TutorialPointer> {
 public:
  static constexpr const char* kTypeName = "TutorialPointer";
  std::map<int, eng::Vec3> places;  // by int state; a bool reads as 0 or 1
  bool byBool = false;
  eng::ObjRef showWhenTrue;
  void Update() override;
  void visitRefs(const eng::RefVisitor& v) override { v(showWhenTrue); }

 private:
  int shown_ = -1;
};

}  // namespace gf
