// Texts of the booster panel, one entry per booster.
#include "bubbles/boost.h"

#include <array>

namespace bub {
namespace {

constexpr std::array<BoostTexts, kBoostTypeCount> kTexts = {{
    {"", "SHOW \nEXTRA \nBUBBLE"},                          // ExtraSwitchBallsBoost
    {"", "MATCH \nWITH \nANY BUBBLE"},                      // ColorBallBoost
    {"SUPER \nAIM \nBOOSTER", "SUPER \nAIM \nBOOSTER"},     // AimBoost
}};
static_assert(kTexts.size() == kBoostTypeCount, "one text entry per booster");

}  // namespace

BoostTexts boostTexts(BoostType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < kTexts.size() ? kTexts[i] : BoostTexts{};
}

}  // namespace bub
