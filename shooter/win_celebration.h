// The win menu's entrance. `WinCelebration` (on the win menu) brings the panel out of a
// bubble and runs the three-star sequence: the stars pulse, scatter around the third
// star and fly to their places. `btnsWinCelebration` (on the button row) brings in the
// buttons with their bubbles and the "tap to continue" pointer. Only presentation: the
// reward is fixed by starAndCoins when the menu shows, and every button can be pressed
// from the moment it shows. Any field may be unset; its steps are then skipped.
#pragma once
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace gf {

class WinCelebration : public eng::ComponentT<WinCelebration> {
 public:
  static constexpr const char* kTypeName = "WinCelebration";
  eng::ObjRef panel, panelPos, panelLeft, panelRight, bble, bubblepop;
  eng::ObjRef lft, lft1, rght, pnlbble, pnlbble1, NextBle, btns;
  eng::ObjRef star1, star2, star3, star1pos, star2pos, star3pos;
  eng::ObjRef leftbble, rightbble, splashstar, bblestar, textesOn, mask, mask1;

  void Start() override;
  [[nodiscard]] bool done() const { return done_; }

  void visitRefs(const eng::RefVisitor& v) override {
    for (eng::ObjRef* r : {&panel, &panelPos, &panelLeft, &panelRight, &bble, &bubblepop, &lft, &lft1, &rght, &pnlbble,
                           &pnlbble1, &NextBle, &btns, &star1, &star2, &star3, &star1pos, &star2pos, &star3pos,
                           &leftbble, &rightbble, &splashstar, &bblestar, &textesOn, &mask, &mask1})
      v(*r);
  }

 private:
  eng::Routine Entrance();
  eng::Routine Stars();
  bool done_ = false;
};

class btnsWinCelebration : public eng::ComponentT<btnsWinCelebration> {
 public:
  static constexpr const char* kTypeName = "btnsWinCelebration";
  eng::ObjRef btn1, btn2, btn1Pos, btn2Pos, bble1, bbl2, pop1, pop2, left, right;
  eng::ObjRef bblem, bblel, bbler, moveup, crcle, btns, textCall, login, share;

  void Start() override;
  void visitRefs(const eng::RefVisitor& v) override {
    for (eng::ObjRef* r : {&btn1, &btn2, &btn1Pos, &btn2Pos, &bble1, &bbl2, &pop1, &pop2, &left, &right, &bblem, &bblel,
                           &bbler, &moveup, &crcle, &btns, &textCall, &login, &share})
      v(*r);
  }

 private:
  eng::Routine Entrance();
};

}  // namespace gf
