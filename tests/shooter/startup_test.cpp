// The level set is checked when the game starts: a bad level file stops the start with a
// message naming the file and what is wrong, instead of failing in the middle of play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "game/assembly.h"

namespace {
namespace fs = std::filesystem;

class LevelSetAtStart : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogToStderr(false);
    content_ = fs::temp_directory_path() / ("gf-levels-" + std::to_string(::getpid()));
    fs::remove_all(content_);
    fs::copy(GF_CONTENT_DIR, content_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(content_); }

  std::unique_ptr<gf::Game> start(std::string* error) {
    gf::GameConfig config;
    config.wallClock = &clock_;
    config.contentDir = content_;
    return gf::createGame(config, error);
  }

  eng::ManualWallClock clock_;
  fs::path content_;
};

TEST_F(LevelSetAtStart, GoodLevelsStartAndBadOnesStopTheGame) {
  std::string error;
  EXPECT_NE(start(&error), nullptr) << error;

  std::ofstream(content_ / "levels" / "5.json") << R"({"colors": 9, "moves": 10, "stars": [1, 2, 3], "rows": ["000"]})";
  error.clear();
  EXPECT_EQ(start(&error), nullptr);
  EXPECT_NE(error.find("bad level file"), std::string::npos) << error;
  EXPECT_NE(error.find("5.json"), std::string::npos) << error;
  EXPECT_NE(error.find("colors"), std::string::npos) << error;

  fs::remove_all(content_ / "levels");
  error.clear();
  EXPECT_EQ(start(&error), nullptr);
  EXPECT_NE(error.find("1.json"), std::string::npos) << "no level at all: " << error;
}

}  // namespace
