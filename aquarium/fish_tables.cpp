// Loading and checking the per-type fish tables.
#include "aquarium/fish_tables.h"

#include <nlohmann/json.hpp>

#include "aquarium/first_launch.h"
#include "core/content.h"
#include "core/first_launch_hook.h"
#include "core/game.h"
#include "engine/context.h"

namespace gf {
namespace {

// Turns the fish file into checked per-type tables. loadFishTables reads the file and passes it to
// parseFishTables, which works out the number of types first and then reads every table against
// that number. checkEach tests the values of a table and reports a bad one through failValue,
// which throws. installFish assigns the result to the world's context only after all checks have
// passed, so a bad file never leaves half-read tables there.
void failValue(const ContentReader& table, std::size_t index, const std::string& expected) {
  throw ContentError(table.where() + "[" + std::to_string(index) + "] (type " + std::to_string(index + 1) +
                     "): expected " + expected);
}

// The check returns true for a good value. The scan ends at the first bad one, because failValue
// throws; index 4 is reported as type 5.
template <class T, class Check>
void checkEach(const ContentReader& table, const std::vector<T>& values, Check ok, const std::string& expected) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!ok(values[i])) failValue(table, i, expected);
}

}  // namespace

FishTables parseFishTables(const nlohmann::json& doc, const std::string& fileName) {
  ContentReader root(doc, fileName);
  if (!doc.is_object()) root.fail("an object with the fish tables");
  const ContentReader common = root.at("commonTypes");
  // The file can't change this number, since kFirstRareType and isRare are built from the same
  // constant. A different value here would put the rare boundary in the wrong place.
  if (common.integer() != kCommonFishTypes)
    common.fail(std::to_string(kCommonFishTypes) + " (types 1 to " + std::to_string(kCommonFishTypes) +
                " are the common fish)");
  const ContentReader rare = root.at("rareTypes");
  if (rare.integer() < 1) rare.fail("at least 1 rare type");
  // With 24 common types and 6 rare ones, every table has to hold 30 entries, which is what lets
  // one type number index them all.
  const auto count = static_cast<std::size_t>(kCommonFishTypes + rare.integer());

  FishTables t;
  const ContentReader names = root.at("namesFish");
  t.namesFish = names.strings(count);
  checkEach(names, t.namesFish, [](const std::string& s) { return !s.empty(); }, "a non-empty name");
  const ContentReader feed = root.at("FeedLevelFishes");
  t.FeedLevelFishes = feed.numbers(count);
  checkEach(feed, t.FeedLevelFishes, [](float v) { return v > 0; }, "a hunger threshold above 0 hours");
  const ContentReader life = root.at("LifeFishes");
  t.LifeFishes = life.numbers(count);
  checkEach(life, t.LifeFishes, [](float v) { return v > 0; }, "a life span above 0 hours");
  const ContentReader coins = root.at("CoinsAmountProduce");
  t.CoinsAmountProduce = coins.numbers(count);
  // Zero is allowed for coins and prices, unlike the thresholds and life spans above.
  checkEach(coins, t.CoinsAmountProduce, [](float v) { return v >= 0; }, "coins of 0 or more");
  const ContentReader price = root.at("SellPriceFishes");
  t.SellPriceFishes = price.integers(count);
  checkEach(price, t.SellPriceFishes, [](int v) { return v >= 0; }, "a sell price of 0 or more");
  return t;
}

FishTables loadFishTables(const std::filesystem::path& file) {
  // Error messages carry the bare file name, not the whole path.
  return parseFishTables(loadJsonFile(file), file.filename().string());
}

void installFish(Game& game) {
  eng::context<FishTables>(game.world()) = loadFishTables(game.config().contentDir / kFishContentFile);
  eng::context<FirstLaunchHook>(game.world()) = FirstLaunchHook{&runFirstLaunch, &saveFirstLaunch};
}

}  // namespace gf
