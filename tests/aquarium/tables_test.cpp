// The fish tables in content/fish.json: the shipped file is complete and sensible, and
// a damaged one is refused with a message naming the file, the entry and the expectation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "aquarium/fish_tables.h"
#include "core/content.h"

namespace {

using nlohmann::json;

// Parses the shipped document once to check relations between its tables, then parses damaged
// copies that must each be refused. Every damage case starts from a freshly loaded document, so
// one case's damage cannot reach the next. Each refusal must be a gf::ContentError whose text
// contains the fragment listed with the case. Tables are indexed from 0 while fish types count
// from 1, so type n sits at index n - 1.
json shipped() { return gf::loadJsonFile(std::filesystem::path(GF_CONTENT_DIR) / gf::kFishContentFile); }

TEST(FishTables, TheShippedTablesCoverEveryTypeAndRareFishAreWorthMore) {
  const gf::FishTables t = gf::parseFishTables(shipped(), "fish.json");
  ASSERT_EQ(t.typeCount(), 36);
  // The tables hold the common types first. With the 24 common types that the refusal below names,
  // indexes 0 to 23 are common and 24 to 35 rare.
  const auto common = [](const auto& v) { return std::vector(v.begin(), v.begin() + gf::kCommonFishTypes); };
  const auto rare = [](const auto& v) { return std::vector(v.begin() + gf::kCommonFishTypes, v.end()); };
  const auto lowest = [](const auto& v) { return *std::min_element(v.begin(), v.end()); };
  const auto highest = [](const auto& v) { return *std::max_element(v.begin(), v.end()); };
  // Comparing the lowest rare value with the highest common one covers every pair at once, and a
  // tie fails too.
  EXPECT_GT(lowest(rare(t.LifeFishes)), highest(common(t.LifeFishes)));
  EXPECT_GT(lowest(rare(t.CoinsAmountProduce)), highest(common(t.CoinsAmountProduce)));
  EXPECT_GT(lowest(rare(t.SellPriceFishes)), highest(common(t.SellPriceFishes)));
  for (int type = 1; type <= t.typeCount(); ++type) {
    const auto i = static_cast<std::size_t>(type - 1);
    EXPECT_LT(t.FeedLevelFishes[i], t.LifeFishes[i]) << "type " << type << " starves before it is hungry";
  }
  EXPECT_EQ(t.namesFish[17], "Catfish") << "type 18 has the catfish sound";
}

TEST(FishTables, ADamagedFileIsRefusedWithAClearMessage) {
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
    // Searched for inside the exception text, so the message may say more around it without
    // failing the case.
    const char* message;
  };
  const Case cases[] = {
      {"a table missing", [](json& d) { d.erase("LifeFishes"); }, "fish.json/LifeFishes: expected an entry"},
      {"a table too short", [](json& d) { d["SellPriceFishes"].erase(35); },
       "fish.json/SellPriceFishes: expected 36 entries, found 35"},
      {"a table too long", [](json& d) { d["namesFish"].push_back("Extra"); },
       "fish.json/namesFish: expected 36 entries, found 37"},
      {"a value of the wrong kind", [](json& d) { d["FeedLevelFishes"][4] = "six"; },
       "fish.json/FeedLevelFishes[4]: expected a number, found string"},
      {"a price that is not whole", [](json& d) { d["SellPriceFishes"][0] = 9.5; },
       "fish.json/SellPriceFishes[0]: expected an integer"},
      {"a life span of 0", [](json& d) { d["LifeFishes"][30] = 0; },
       "fish.json/LifeFishes[30] (type 31): expected a life span above 0 hours"},
      {"an empty name", [](json& d) { d["namesFish"][2] = ""; }, "fish.json/namesFish[2] (type 3): expected a non-empty name"},
      {"the common types moved", [](json& d) { d["commonTypes"] = 20; }, "fish.json/commonTypes: expected 24"},
      {"no rare types", [](json& d) { d["rareTypes"] = 0; }, "fish.json/rareTypes: expected at least 1 rare type"},
      {"not an object", [](json& d) { d = json::array(); }, "fish.json: expected an object"},
  };
  for (const Case& c : cases) {
    // The trace puts the case's description on each failure below, as the failing line is the same
    // for all cases.
    SCOPED_TRACE(c.what);
    json doc = shipped();
    c.damage(doc);
    try {
      (void)gf::parseFishTables(doc, "fish.json");
      // Reached only when the parser throws nothing. An exception of another type is not caught
      // here, so it ends the test and the later cases do not run.
      ADD_FAILURE() << "accepted";
    } catch (const gf::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
