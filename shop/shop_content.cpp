// Loading and checking the shop's tables.
#include "shop/shop_content.h"

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "core/game.h"
#include "engine/context.h"

namespace gf {
namespace {

// Gives both countings of the entry: index 2 is reported as "[2] (item 3)". It always throws, so
// callers need no return after it.
[[noreturn]] void failEntry(const ContentReader& table, std::size_t index, const std::string& expected) {
  throw ContentError(table.where() + "[" + std::to_string(index) + "] (item " + std::to_string(index + 1) +
                     "): expected " + expected);
}

std::vector<std::string> readTexts(const ContentReader& table, std::size_t count) {
  auto texts = table.strings(count);
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i].empty()) failEntry(table, i, "a non-empty text");
  return texts;
}

std::vector<int> readPrices(const ContentReader& table, std::size_t count) {
  auto prices = table.integers(count);
  // Zero is a valid price; only negative ones are refused.
  for (std::size_t i = 0; i < prices.size(); ++i)
    if (prices[i] < 0) failEntry(table, i, "a price of 0 or more");
  return prices;
}

// Reads a catalogue whose item count is fixed by `count` (0: taken from its prices).
ShopCatalogue readCatalogue(const ContentReader& node, std::size_t count, bool withDescriptions) {
  ShopCatalogue c;
  const ContentReader prices = node.at("prices");
  // Prices come first because their length can set the count that the titles and descriptions are
  // then read with.
  if (count == 0) count = prices.size();
  c.prices = readPrices(prices, count);
  c.Titles = readTexts(node.at("Titles"), count);
  // Without descriptions textPreview stays empty, as it does for the fish catalogue, so it can't
  // be indexed by item there.
  if (withDescriptions) c.textPreview = readTexts(node.at("textPreview"), count);
  return c;
}

// An unlock table: `count` levels (0: any length of at least one), each at least
// `lowest`, in ascending order (equal neighbours allowed: two items may open together).
std::vector<int> readLevels(const ContentReader& table, std::size_t count, int lowest) {
  auto levels = table.integers(count);
  // Matters when count is 0 and the length is free. It also lets the caller use front() on the
  // result without a check of its own.
  if (levels.empty()) table.fail("at least one level");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] < lowest)
      throw ContentError(table.where() + "[" + std::to_string(i) + "]: expected a level of " +
                         std::to_string(lowest) + " or more, found " + std::to_string(levels[i]));
    // Compares neighbours only, which is enough for the whole order: 1, 3, 3, 5 passes, while 1,
    // 5, 3 fails at [2] with "found 3 after 5".
    if (i > 0 && levels[i] < levels[i - 1])
      throw ContentError(table.where() + "[" + std::to_string(i) + "]: expected levels in ascending order, found " +
                         std::to_string(levels[i]) + " after " + std::to_string(levels[i - 1]));
  }
  return levels;
}

}  // namespace

// Builds the tables in a local value and throws at the first bad entry, so a caller never receives
// a half-filled one. The unlock tables must be read first, because their sizes set the lengths of
// the fish, decoration and tank tables below.
ShopContent parseShopContent(const nlohmann::json& doc, const std::string& fileName) {
  ContentReader root(doc, fileName);
  if (!doc.is_object()) root.fail("an object with the shop tables");
  ShopContent s;

  const ContentReader unlock = root.at("unlock");
  const ContentReader fishLevels = unlock.at("levelsFish");
  s.unlock.levelsFish = readLevels(fishLevels, kCommonFishItems, 1);
  if (s.unlock.levelsFish.front() != 1)
    throw ContentError(fishLevels.where() + "[0]: expected level 1 (the first fish of a new game), found " +
                       std::to_string(s.unlock.levelsFish.front()));
  s.unlock.levelsRare = readLevels(unlock.at("levelsRare"), kRareUnlockTables, 1);
  s.unlock.levelDecoration = readLevels(unlock.at("levelDecoration"), kDecorationItems, 1);
  s.unlock.levelPlant = readLevels(unlock.at("levelPlant"), kPlantUnlockTables, 1);
  // The tank count is not fixed in code: the length of this table decides it, and a new tank needs
  // an entry here and in each tank table below. Level 0 is allowed here, unlike in the other
  // unlock tables.
  s.unlock.levelstank = readLevels(unlock.at("levelstank"), 0, 0);
  const ContentReader supplies = unlock.at("levelsupplies");
  s.unlock.levelsupplies = supplies.integer();
  if (s.unlock.levelsupplies < 1) supplies.fail("a level of 1 or more");

  // The common fish plus one item for each rare unlock level, so prices and titles must cover both
  // groups.
  s.fish = readCatalogue(root.at("fish"), kCommonFishItems + s.unlock.levelsRare.size(), false);
  s.decorations = readCatalogue(root.at("decorations"), kDecorationItems + s.unlock.levelPlant.size(), true);
  const ContentReader supplyNode = root.at("supplies");
  // A count of 0 lets the supplies' own price list set how many there are; the check below only
  // sets a minimum.
  s.supplies = readCatalogue(supplyNode, 0, true);
  if (s.supplies.itemCount() < kRareEggSupply)
    supplyNode.at("prices").fail("at least " + std::to_string(kRareEggSupply) + " supplies (4 and 6 are the eggs)");

  const ContentReader decorationNode = root.at("decorations");
  const ContentReader sale = decorationNode.at("salePrices");
  s.salePrice = readPrices(sale, static_cast<std::size_t>(s.decorations.itemCount()));
  // Sale prices were read with the decorations' item count, so index i means the same item in both
  // lists. A sale price equal to the price passes.
  for (std::size_t i = 0; i < s.salePrice.size(); ++i)
    if (s.salePrice[i] > s.decorations.prices[i])
      failEntry(sale, i, "a sale price no higher than the price (" + std::to_string(s.decorations.prices[i]) + ")");

  const ContentReader tanks = root.at("tanks");
  const std::size_t tankCount = s.unlock.levelstank.size();
  s.tanks.price = readPrices(tanks.at("prices"), tankCount);
  s.tanks.names = readTexts(tanks.at("names"), tankCount);
  s.tanks.description = readTexts(tanks.at("descriptions"), tankCount);

  const ContentReader capacity = root.at("fishesInAq");
  s.fishesInAq = capacity.integers(s.unlock.levelstank.size());
  for (std::size_t i = 0; i < s.fishesInAq.size(); ++i) {
    if (s.fishesInAq[i] < 1)
      throw ContentError(capacity.where() + "[" + std::to_string(i) + "] (tank " + std::to_string(i) +
                         "): expected a capacity of at least 1 fish");
    // Equal capacities may follow each other: 5, 5, 8 passes, while 5, 8, 6 fails at tank 2.
    if (i > 0 && s.fishesInAq[i] < s.fishesInAq[i - 1])
      throw ContentError(capacity.where() + "[" + std::to_string(i) + "] (tank " + std::to_string(i) +
                         "): expected capacities that never shrink with the tank number");
  }
  return s;
}

void installShop(Game& game) {
  const auto file = game.config().contentDir / kShopContentFile;
  // The right side is evaluated first, so a file that fails to load or parse leaves the world's
  // current tables untouched. Only the bare file name is passed on for the error texts.
  eng::context<ShopContent>(game.world()) = parseShopContent(loadJsonFile(file), file.filename().string());
}

// Hands out the world's own tables by reference, so a later installShop changes what a kept
// reference shows.
const ShopContent& shopContent(eng::World& world) { return eng::context<ShopContent>(world); }

}  // namespace gf
