// The level's on-screen counters and controls: the top bar (level, moves, score, target,
// star progress, coins), the colour lamps beside the catapult and the booster buttons.
#pragma once
#include <array>
#include <string>

#include "bubbles/level.h"

#include "engine/component.h"

namespace bub {

// The picture before the target's count on the top bar: a bubble, or a fish where the
// level asks to free fish.
[[nodiscard]] std::string targetIcon(TargetType target);

// On "Canvas/TopBar": keeps its texts and the star bar in step with the level (and the
// target's picture).
class ShooterHud : public eng::ComponentT<ShooterHud> {
 public:
  static constexpr const char* kTypeName = "ShooterHud";
  void Update() override;

 private:
  void set(const char* child, const std::string& text);
  void placeStars(const std::array<int, kStarCount>& scores);
  int shownMoves_ = -1, shownScore_ = -1, shownTarget_ = -1, shownCoins_ = -1, shownLevel_ = -1;
};

// A colour lamp (`Lamp`, "Canvas/Lamps/Lamp1".."Lamp3"): fills as balls of
// its colour pop in play (15 fill it), glows when full, and a tap gives the loaded ball
// its power when the loaded ball has the lamp's colour. Hidden in levels where its power
// is not allowed. The lamp's object name is its store key: 0 never charged, 1 charged
// (its hint shows the first time), 2 fired at least once (the hint never shows again).
// Children: Fill (the charge), Light (the glow), Lightning (shown when fired), Plus
// (the offer button, hidden while charged), Hint (the first-charge hint).
class LampButton : public eng::ComponentT<LampButton> {
 public:
  static constexpr const char* kTypeName = "LampButton";
  int color = 0;  // ball colour that charges it, 0..5
  int power = 1;  // power it gives, numbered from 1
  eng::ObjRef light1;  // a second glow, may be unset

  void Start() override;
  void Update() override;
  bool OnPointerClick() override;
  // The runner's form: `call Canvas/Lamps/Lamp1 Fire`.
  void Fire() { (void)OnPointerClick(); }
  // A popped ball's colour: a matching ball while in play may charge the lamp.
  void Fill(int popped);
  // The lamp was bought: charged at once.
  void AfterBuy();
  // The stored key: 0, 1 or 2; a damaged value reads as 2 (no hint) with a log line.
  [[nodiscard]] int stage() const;
  [[nodiscard]] bool charged() const;
  void HideLightning() { showChild("Lightning", false); }
  static void registerOps(eng::OpBuilder<LampButton>& b) {
    b.op("Fire", &LampButton::Fire)
        .op("OnClick", &LampButton::Fire)
        .op("AfterBuy", &LampButton::AfterBuy)
        .op("HideLightning", &LampButton::HideLightning);
  }
  void visitRefs(const eng::RefVisitor& v) override { v(light1); }

 private:
  void firstCharge();
  void showChild(const char* name, bool shown);
};

// What a booster bought without the coins for it says (a toast).
[[nodiscard]] std::string boosterRefusal(int price);

// A booster button ("Canvas/Boosters/Boost0".."Boost2"): in play, a tap opens the
// booster panel for its booster (or, with no panel in the scene, buys it at once).
class BoosterButton : public eng::ComponentT<BoosterButton> {
 public:
  static constexpr const char* kTypeName = "BoosterButton";
  int type = 0;  // BoostType index

  void Update() override;
  bool OnPointerClick() override;
  void Use() { (void)OnPointerClick(); }
  static void registerOps(eng::OpBuilder<BoosterButton>& b) { b.op("Use", &BoosterButton::Use); }
};

}  // namespace bub
