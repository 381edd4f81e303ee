// `CoinMark`: the little coin over a fish that has just paid its coins. It pops when
// shown and hides itself again shortly after.
#pragma once
#include "engine/component.h"

namespace gf {

inline constexpr float kCoinMarkSeconds = 1.5f;  // how long the coin stays up

class CoinMark : public eng::ComponentT<CoinMark> {
 public:
  static constexpr const char* kTypeName = "CoinMark";
  void OnEnable() override;
  void Hide();
  static void registerOps(eng::OpBuilder<CoinMark>& b) { b.op("Hide", &CoinMark::Hide); }
};

}  // namespace gf
