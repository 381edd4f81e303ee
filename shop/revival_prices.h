// What bringing a dead fish back costs and the health breakdown the revival panel shows:
// the tuning (share of the shop price, the range of the drawn health loss) comes from
// content/revival.json, kept in eng::context<RevivalTuning>(world).
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace gf {

class Game;

inline constexpr const char* kRevivalContentFile = "revival.json";

struct RevivalTuning {
  float priceShare = 0.8f;  // a revival costs this share of the fish's shop price
  int healthLossMin = 50;   // the drawn health loss of a dead fish, percent, inclusive
  int healthLossMax = 79;
};

// trunc(shopPrice x share), the float product truncated toward zero (99 -> 79, 5 -> 4).
[[nodiscard]] int revivalPrice(int shopPrice, float share);

// The three health texts of a dead fish for a drawn loss a (q = a / 3): a diseased fish
// lost 100 - a to disease, a - q to hunger and q to fungus; a healthy one 0, 100 - q and
// q. The three figures add up to 100.
struct HealthBreakdown {
  std::string disease, feed, fungus;
};
[[nodiscard]] HealthBreakdown healthBreakdown(int amount, bool hadDisease);

// Checks a parsed revival.json; throws ContentError naming `fileName` and the entry.
[[nodiscard]] RevivalTuning parseRevivalTuning(const nlohmann::json& doc, const std::string& fileName);
// Loads <contentDir>/revival.json into the game's world context; throws ContentError.
void installRevival(Game& game);

}  // namespace gf
