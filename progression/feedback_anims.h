// Small feedback animations placed by the scenes: a bar that fills in steps
// (`UIFillerAnim`), a burst of coins that ends by punching the coin counter
// (`coinsEffect`) and a typewriter that reveals a text letter by letter
// (`modifiedtypwriter`). None of them stores anything. The loading bar that fills once
// (`loadingAnim`) is a scene helper in ui/scene_switch.h.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace gf {

// On an object with an Image: StartAnim(amount) adds 0.05 to the fill every 0.05 s
// while it is below `amount` and below 1. The fill never goes down; each call runs its
// own routine, so two calls on one bar add their steps together. A fill asked for while
// the bar is hidden (its panel opening in the same moment) starts when the bar is shown.
class UIFillerAnim : public eng::ComponentT<UIFillerAnim> {
 public:
  static constexpr const char* kTypeName = "UIFillerAnim";
  static constexpr float kStep = 0.05f;
  static constexpr float kStepSeconds = 0.05f;

  void StartAnim(float amnt);
  void OnEnable() override;

  static void registerOps(eng::OpBuilder<UIFillerAnim>& b) { b.op("StartAnim", &UIFillerAnim::StartAnim); }

 private:
  eng::Routine Fill(float amnt);
  std::vector<float> pending_;
};

// On an object whose children (at least ten) are the coins of a burst. Each time it is
// shown: every coin hidden, then 3 to 10 of them shown 0.1 s apart; 2.5 s later the
// HUD's coin counter is punched and the burst hides itself.
class coinsEffect : public eng::ComponentT<coinsEffect> {
 public:
  static constexpr const char* kTypeName = "coinsEffect";
  static constexpr int kMinCoins = 3;
  static constexpr int kMaxCoins = 10;  // inclusive
  static constexpr float kCoinSeconds = 0.1f;
  static constexpr float kHoldSeconds = 2.5f;

  void OnEnable() override;

  // Coins shown by the running burst (for the runner and tests).
  [[nodiscard]] int shownCoins() const { return shown_; }

 private:
  eng::Routine Burst();
  int shown_ = 0;
};

// On an object with a Text: each time it is shown, reveals the text one character every
// `delayBetweenSymbols` seconds (through the text's visible-character limit), playing a
// random typing clip as each character appears, then shows `Next`. Hiding the object
// stops the reveal where it is.
class modifiedtypwriter : public eng::ComponentT<modifiedtypwriter> {
 public:
  static constexpr const char* kTypeName = "modifiedtypwriter";

  float delayBetweenSymbols = 0.1f;         // seconds per character
  std::vector<std::string> typeSoundEffects;  // clip names
  eng::ObjRef audioSourceForTypeEffect;     // carries an AudioSource
  eng::ObjRef Next;                         // shown when the text is complete
  eng::ObjRef imgs;                         // not used

  void OnEnable() override;

  [[nodiscard]] int framesCounted() const { return val_; }

  void visitRefs(const eng::RefVisitor& v) override {
    v(audioSourceForTypeEffect);
    v(Next);
    v(imgs);
  }

 private:
  eng::Routine Reveal();
  float timer_ = 0;
  int val_ = 0;
  eng::RoutineId running_{};
};

}  // namespace gf
