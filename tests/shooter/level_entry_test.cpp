// The aquarium's play button: with a life it saves the tank and opens a level after the
// loading pause; with none it shows the lives panel and stays, still saving the tank.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "sim/runner.h"
#include "tests/support/scratch_save.h"

namespace {

class PlayEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gf::sim::RunnerConfig config;
    config.saveDir = scratch_.dir();
    runner_ = std::make_unique<gf::sim::Runner>(config, out_, err_);
  }
  void TearDown() override {
    runner_->finish();
    runner_.reset();
  }
  void line(const std::string& text) {
    ASSERT_EQ(runner_->runLine(text, ++n_), gf::sim::Outcome::Ok) << text << "\n" << err_.str();
  }
  testsupport::ScratchSave scratch_{"gf-play"};
  std::ostringstream out_, err_;
  std::unique_ptr<gf::sim::Runner> runner_;
  int n_ = 0;
};

TEST_F(PlayEntryTest, WithALifeTheLevelOpensAfterTheLoadingPause) {
  line("launch fishscene");
  line("run 1s");
  line("tap Canvas/HUD/PlayButton");
  eng::World& w = runner_->game()->world();
  EXPECT_TRUE(eng::find(w, "Canvas/Panels/Loading")->activeSelf());
  line("expect FishNumber 1");  // the tank was saved on the way out
  line("run 1.5s");
  EXPECT_EQ(eng::activeSceneName(w), "fishscene");
  line("run 0.5s");
  EXPECT_EQ(eng::activeSceneName(w), "game");
}

TEST_F(PlayEntryTest, WithNoLivesThePanelShowsAndTheTankStays) {
  line("launch fishscene");
  line("run 1s");
  line("set Lifes int 0");
  line("tap Canvas/HUD/PlayButton");
  eng::World& w = runner_->game()->world();
  EXPECT_TRUE(eng::find(w, "Canvas/Panels/LifePanel")->activeSelf());
  EXPECT_FALSE(eng::find(w, "Canvas/Panels/Loading")->activeSelf());
  line("run 3s");
  EXPECT_EQ(eng::activeSceneName(w), "fishscene");
  line("tap Canvas/Panels/LifePanel/Close");
  EXPECT_FALSE(eng::find(w, "Canvas/Panels/LifePanel")->activeSelf());
}
}  // namespace
