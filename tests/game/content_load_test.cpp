// Every content file the game loads at start: damage that the JSON reader itself trips
// on (a number beyond a double), numbers beyond what the tables hold, and a level file
// missing from the numbered set refuse the start with the file and the place named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "game/assembly.h"

namespace {
namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the first `from` in a content file of `dir` with `to`.
void edit(const fs::path& dir, const std::string& file, const std::string& from, const std::string& to) {
  std::string text = readText(dir / file);
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in " << file;
  text.replace(at, from.size(), to);
  std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << text;
}

class ContentLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogToStderr(false);
    dir_ = fs::temp_directory_path() / ("gf-content-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    eng::setLogToStderr(true);
  }
  void freshCopy() {
    fs::remove_all(dir_);
    fs::copy(GF_CONTENT_DIR, dir_, fs::copy_options::recursive);
  }
  // The start's error, empty when the game started.
  std::string start() {
    eng::ManualWallClock clock(0);
    gf::GameConfig config;
    config.wallClock = &clock;
    config.contentDir = dir_;
    std::string error;
    auto game = gf::createGame(config, &error);
    return game ? std::string() : error;
  }
  fs::path dir_;
};

TEST_F(ContentLoadTest, TheShippedContentStarts) {
  freshCopy();
  EXPECT_EQ(start(), "");
}

TEST_F(ContentLoadTest, DamagedNumbersAndAMissingLevelRefuseTheStartNamingThePlace) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> named;  // every fragment appears in the error
  };
  const Case cases[] = {
      {"a fish number beyond a double", [](const fs::path& d) { edit(d, "fish.json", "\"LifeFishes\": [24,", "\"LifeFishes\": [1e400,"); },
       {"fish.json", "line ", "1e400"}},
      {"a shop price beyond a double", [](const fs::path& d) { edit(d, "shop.json", "\"prices\": [50,", "\"prices\": [1e400,"); },
       {"shop.json", "line ", "1e400"}},
      {"a revival share beyond a double",
       [](const fs::path& d) { edit(d, "revival.json", "\"priceShare\": 0.8", "\"priceShare\": -1e400"); },
       {"revival.json", "line ", "1e400"}},
      {"a level number beyond a double", [](const fs::path& d) { edit(d, "levels/7.json", "\"moves\": 25", "\"moves\": 1e400"); },
       {"7.json", "line ", "1e400"}},
      {"a price beyond 32 bits", [](const fs::path& d) { edit(d, "shop.json", "\"prices\": [50,", "\"prices\": [4294967346,"); },
       {"shop.json/fish/prices[0]", "4294967346"}},
      {"a capacity beyond 32 bits",
       [](const fs::path& d) { edit(d, "shop.json", "\"fishesInAq\": [5,", "\"fishesInAq\": [-4294967291,"); },
       {"shop.json/fishesInAq[0]", "-4294967291"}},
      {"a fish number beyond a float", [](const fs::path& d) { edit(d, "fish.json", "\"LifeFishes\": [24,", "\"LifeFishes\": [1e39,"); },
       {"fish.json/LifeFishes[0]", "1e+39"}},
      {"a level missing in the middle", [](const fs::path& d) { fs::remove(d / "levels" / "50.json"); },
       {"50.json", "missing", "51.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshCopy();
    c.damage(dir_);
    const std::string error = start();
    ASSERT_NE(error, "") << "the game started";
    for (const std::string& fragment : c.named) EXPECT_NE(error.find(fragment), std::string::npos) << fragment << " in: " << error;
  }
}

}  // namespace
