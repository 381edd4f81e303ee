// The per-type fish tables (names, hunger thresholds, life spans, coin output, sell
// prices), loaded once from content/fish.json and kept in eng::context<FishTables>(world).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {
class World;
}

namespace gf {

class Game;

// Type numbers: 1..kCommonFishTypes are common fish, kFirstRareType.. the rare ones.
inline constexpr int kCommonFishTypes = 24;
inline constexpr int kFirstRareType = kCommonFishTypes + 1;
inline constexpr const char* kFishContentFile = "fish.json";

// Every table is indexed by type number - 1 and has typeCount() entries.
struct FishTables {
  std::vector<std::string> namesFish;      // name shown in the status panel
  std::vector<float> FeedLevelFishes;      // hunger threshold, hours after feeding
  std::vector<float> LifeFishes;           // life span, hours of used-up life
  std::vector<float> CoinsAmountProduce;   // coins per full 120 minutes (whole part used)
  std::vector<int> SellPriceFishes;        // sell price, coins

  [[nodiscard]] int typeCount() const { return static_cast<int>(namesFish.size()); }
  [[nodiscard]] bool validType(int type) const { return type >= 1 && type <= typeCount(); }
  [[nodiscard]] static bool isRare(int type) { return type >= kFirstRareType; }
};

// Checks a parsed fish.json; throws ContentError naming `fileName`, the entry and what
// was expected (wrong kinds, missing tables, tables of the wrong length, bad values).
[[nodiscard]] FishTables parseFishTables(const nlohmann::json& doc, const std::string& fileName);
// Reads and checks the file; throws ContentError.
[[nodiscard]] FishTables loadFishTables(const std::filesystem::path& file);
// Loads <contentDir>/fish.json into the game's world context; throws ContentError.
void installFish(Game& game);

}  // namespace gf
