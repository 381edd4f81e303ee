// The shop's tables from content/shop.json: per catalogue the titles, descriptions and
// prices, the fish capacity of each tank and the unlock levels, checked when the game
// starts and kept in eng::context<ShopContent>(world).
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

inline constexpr const char* kShopContentFile = "shop.json";

// Item numbers with a meaning of their own (every catalogue numbers its items from 1).
inline constexpr int kCommonFishItems = 24;  // fish 1-24 cost coins, 25 and up gems
inline constexpr int kFirstRareFishItem = kCommonFishItems + 1;
inline constexpr int kDecorationItems = 24;  // decorations 1-24, plants 25 and up
inline constexpr int kFirstPlantItem = kDecorationItems + 1;
inline constexpr int kFirstGemSupply = 6;    // supplies 1-5 cost coins, 6 and up gems
inline constexpr int kRareEggSupply = 6;     // locked on the preview below kRareLockLevel
inline constexpr int kRareLockLevel = 15;    // rare fish tab and the rare egg open here
inline constexpr int kRareUnlockTables = 12;
inline constexpr int kPlantUnlockTables = 12;

struct ShopCatalogue {
  std::vector<std::string> Titles;
  std::vector<std::string> textPreview;  // empty for the fish (described from the fish tables)
  std::vector<int> prices;
  [[nodiscard]] int itemCount() const { return static_cast<int>(prices.size()); }
};

struct ShopUnlockTables {
  std::vector<int> levelsFish;       // 24 entries
  std::vector<int> levelsRare;       // 12
  std::vector<int> levelDecoration;  // 24
  std::vector<int> levelPlant;       // 12
  std::vector<int> levelstank;       // one per tank
  int levelsupplies = 45;
};

// The tanks, numbered from 0 (tank 0 is owned from the start): one entry per tank.
struct TankTables {
  std::vector<std::string> names;
  std::vector<std::string> description;  // shown after "This Aquarium can hold\n"
  std::vector<int> price;                // coins
  [[nodiscard]] int count() const { return static_cast<int>(price.size()); }
};

struct ShopContent {
  ShopCatalogue fish;
  ShopCatalogue decorations;
  std::vector<int> salePrice;  // what a decoration in the tank sells for, per item - 1
  ShopCatalogue supplies;
  std::vector<int> fishesInAq;  // fish capacity per tank number
  TankTables tanks;
  ShopUnlockTables unlock;
};

// Checks a parsed shop.json; throws ContentError naming `fileName`, the entry and what was
// expected (missing tables, wrong kinds or lengths, prices below 0, levels out of order,
// a decoration that sells for more than it costs).
[[nodiscard]] ShopContent parseShopContent(const nlohmann::json& doc, const std::string& fileName);
// Loads <contentDir>/shop.json into the game's world context; throws ContentError.
void installShop(Game& game);

// The loaded tables (empty tables when the game was made without them, as in unit tests).
[[nodiscard]] const ShopContent& shopContent(eng::World& world);

}  // namespace gf
