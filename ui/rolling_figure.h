// Figures that show money on the level screens.
//
// `textcounterCoins` (on a text with an audio source): when it starts, the text rolls
// through random numbers for a moment (30 draws from 100 to 199, 0.05 s apart) and then
// settles on the pending level reward, the ticking stops and its `end` clip plays once.
// `COINSGEMS` (on a text): shows the coin balance, or the gem balance when `isgems`, as
// it stands; it follows the store while shown, so a purchase made on its panel shows.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace gf {

class textcounterCoins : public eng::ComponentT<textcounterCoins> {
 public:
  static constexpr const char* kTypeName = "textcounterCoins";
  static constexpr int kRolls = 30;
  static constexpr float kRollSeconds = 0.05f;
  static constexpr int kRollLow = 100, kRollHigh = 199;

  std::string end = "buy";  // clip played once when the figure settles
  void Start() override;
  // True once the figure shows the reward.
  [[nodiscard]] bool settled() const { return settled_; }

 private:
  eng::Routine Roll();
  bool settled_ = false;
};

class COINSGEMS : public eng::ComponentT<COINSGEMS> {
 public:
  static constexpr const char* kTypeName = "COINSGEMS";
  bool isgems = false;
  void OnEnable() override;
  void Update() override;

 private:
  void show();
  int shown_ = -1;
};

}  // namespace gf
