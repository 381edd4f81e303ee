// The shop's tables: the shipped file loads, and each kind of damage is refused with a
// message naming the file, the entry and what was expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "game/assembly.h"
#include "shop/shop_content.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Reads the tables from disk again on each call, so a test can damage the document it gets without
// changing what the next caller receives.
json shipped() { return gf::loadJsonFile(fs::path(GF_CONTENT_DIR) / gf::kShopContentFile); }

TEST(ShopContent, ShippedTablesHaveTheirSizes) {
  // The second argument is the text that refusal messages start with, as the expected messages in
  // the next test show.
  const gf::ShopContent s = gf::parseShopContent(shipped(), "shop.json");
  EXPECT_EQ(s.fish.itemCount(), 36);
  EXPECT_EQ(s.decorations.itemCount(), 36);
  EXPECT_EQ(s.decorations.textPreview.size(), 36u);
  EXPECT_EQ(s.supplies.itemCount(), 12);
  EXPECT_EQ(s.unlock.levelsFish.size(), 24u);
  EXPECT_EQ(s.unlock.levelsFish.front(), 1);
  EXPECT_EQ(s.unlock.levelsRare.size(), 12u);
  EXPECT_EQ(s.unlock.levelDecoration.size(), 24u);
  EXPECT_EQ(s.unlock.levelPlant.size(), 12u);
  // Capacities and tank levels are parallel tables indexed by tank, so a tank added to one needs
  // an entry in the other.
  EXPECT_EQ(s.fishesInAq.size(), s.unlock.levelstank.size());
  EXPECT_EQ(s.fishesInAq.front(), 5);
  EXPECT_TRUE(s.fish.textPreview.empty()) << "the fish are described from the fish tables";
}

TEST(ShopContent, DamagedTablesAreRefusedWithTheEntryNamed) {
  // `damage` edits a fresh copy of the shipped document in place, `message` is a fragment that the
  // refusal must contain, and `what` only labels a failure.
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
    const char* message;
  };
  // Each row is built to trip the one check it names. The first fish row raises two levels to 2
  // because raising only the first would also break the ascending order. Positions in brackets
  // count from 0 and items from 1, so `prices[2]` is item 3; in `fishesInAq` the tank number is
  // the index itself.
  const Case cases[] = {
      {"missing unlock tables", [](json& d) { d.erase("unlock"); }, "shop.json/unlock: expected an entry \"unlock\""},
      {"23 common fish levels", [](json& d) { d["unlock"]["levelsFish"].erase(0); },
       "shop.json/unlock/levelsFish: expected 24 entries, found 23"},
      {"first fish not at level 1", [](json& d) { d["unlock"]["levelsFish"][0] = 2; d["unlock"]["levelsFish"][1] = 2; },
       "shop.json/unlock/levelsFish[0]: expected level 1"},
      {"rare levels out of order", [](json& d) { d["unlock"]["levelsRare"][3] = 1; },
       "shop.json/unlock/levelsRare[3]: expected levels in ascending order, found 1 after 22"},
      {"a plant level below 1", [](json& d) { d["unlock"]["levelPlant"][0] = 0; },
       "shop.json/unlock/levelPlant[0]: expected a level of 1 or more, found 0"},
      {"a level that is a text", [](json& d) { d["unlock"]["levelDecoration"][5] = "6"; },
       "shop.json/unlock/levelDecoration[5]: expected an integer, found string"},
      {"a negative fish price", [](json& d) { d["fish"]["prices"][2] = -1; },
       "shop.json/fish/prices[2] (item 3): expected a price of 0 or more"},
      {"a fish title short", [](json& d) { d["fish"]["Titles"].erase(35); },
       "shop.json/fish/Titles: expected 36 entries, found 35"},
      {"an empty decoration text", [](json& d) { d["decorations"]["textPreview"][30] = ""; },
       "shop.json/decorations/textPreview[30] (item 31): expected a non-empty text"},
      {"descriptions missing", [](json& d) { d["supplies"].erase("textPreview"); },
       "shop.json/supplies/textPreview: expected an entry \"textPreview\""},
      {"supplies without the rare egg", [](json& d) {
         // All three parallel tables are cut together. If only one were shortened, the tables
         // would disagree in length, and that could be reported instead of the missing sixth
         // supply.
         for (const char* k : {"Titles", "textPreview", "prices"}) {
           json& table = d["supplies"][k];
           // Keeps indices 0 to 4, which are supplies 1 to 5, one fewer than the required 6.
           table.erase(table.begin() + 5, table.end());
         }
       },
       "shop.json/supplies/prices: expected at least 6 supplies"},
      {"a capacity per tank missing", [](json& d) { d["fishesInAq"].erase(5); },
       "shop.json/fishesInAq: expected 6 entries, found 5"},
      {"a smaller tank after a bigger one", [](json& d) { d["fishesInAq"][3] = 9; },
       "shop.json/fishesInAq[3] (tank 3): expected capacities that never shrink"},
      {"a tank for no fish", [](json& d) { d["fishesInAq"][0] = 0; },
       "shop.json/fishesInAq[0] (tank 0): expected a capacity of at least 1 fish"},
      {"a decoration that sells for more than it costs", [](json& d) { d["decorations"]["salePrices"][2] = 301; },
       "shop.json/decorations/salePrices[2] (item 3): expected a sale price no higher than the price (300)"},
      {"a sale price missing", [](json& d) { d["decorations"]["salePrices"].erase(35); },
       "shop.json/decorations/salePrices: expected 36 entries, found 35"},
      {"a tank without a price", [](json& d) { d["tanks"]["prices"].erase(5); },
       "shop.json/tanks/prices: expected 6 entries, found 5"},
      {"a tank with an empty description", [](json& d) { d["tanks"]["descriptions"][1] = ""; },
       "shop.json/tanks/descriptions[1] (item 2): expected a non-empty text"},
  };
  for (const Case& c : cases) {
    json doc = shipped();
    c.damage(doc);
    try {
      (void)gf::parseShopContent(doc, "shop.json");
      // Reached only when the damaged document parsed without an exception. The failure is
      // recorded without leaving the loop, so the remaining rows still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const gf::ContentError& e) {
      // A substring search lets the message carry more text around the fragment. An exception of a
      // type other than ContentError is not caught here and ends the whole test.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// A game whose shop file is damaged does not start, and says why.
TEST(ShopContent, GameRefusesToStartOnABadShopFile) {
  // The process id keeps test processes running side by side out of each other's directory.
  // Removing the directory first clears what an earlier process with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("gf-shop-content-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The whole content directory is copied so that the shop file is the only thing wrong with it.
  fs::copy(GF_CONTENT_DIR, dir, fs::copy_options::recursive);
  json doc = shipped();
  doc["unlock"]["levelsRare"][0] = -3;
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before createGame reads it.
  std::ofstream(dir / gf::kShopContentFile) << doc.dump();

  // The switch outlives this test, so it is turned back on below. The checks in between are EXPECT
  // and not ASSERT, so a failed one still reaches that line and the directory removal.
  eng::setLogToStderr(false);
  eng::ManualWallClock clock(0);
  gf::GameConfig config;
  config.wallClock = &clock;
  config.contentDir = dir;
  std::string error;
  EXPECT_FALSE(gf::createGame(config, &error));
  EXPECT_NE(error.find("shop.json/unlock/levelsRare[0]"), std::string::npos) << error;
  eng::setLogToStderr(true);
  fs::remove_all(dir);
}

}  // namespace
