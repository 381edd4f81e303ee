// The boosters a player can take into a level, and the texts their panel shows.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace bub {

enum class BoostType : std::int32_t {
  ExtraSwitchBallsBoost = 0,  // a second waiting ball to switch through, for the rest of the level
  ColorBallBoost = 1,         // the loaded ball turns wild and matches any bubble it touches
  AimBoost = 2,               // the aim line shows the whole path and the landing cell
};
inline constexpr int kBoostTypeCount = 3;

// The booster with index i (0..kBoostTypeCount-1); none for any other index.
constexpr std::optional<BoostType> boostFromIndex(int i) {
  if (i < 0 || i >= kBoostTypeCount) return std::nullopt;
  return static_cast<BoostType>(i);
}

// Texts of the booster panel; "\n" breaks the line. An empty title means the panel
// keeps the title it already shows.
struct BoostTexts {
  std::string_view title;
  std::string_view description;
};
BoostTexts boostTexts(BoostType type);

}  // namespace bub
