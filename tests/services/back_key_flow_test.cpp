// The back key in a whole aquarium, through the runner's `back`: the open shop closes
// first, then the rate panel with "Tap Again To Exit", and a second press in time quits
// through the normal save.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/log.h"
#include "sim/runner.h"

namespace {
namespace fs = std::filesystem;

TEST(BackKeyFlow, ShopFirstThenTheRatePanelThenQuit) {
  eng::setLogToStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("gf-back-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  gf::sim::RunnerConfig c;
  c.saveDir = dir;
  std::ostringstream out, err;
  gf::sim::Runner runner(c, out, err);
  std::istringstream script(R"(now 2026-12-23 12:00:00
set privacy int 1
launch fishscene
run 2s
tap Canvas/HUD/ShopButton
run 1s
back
tree Canvas/Panels/Shop
toast
back
toast
tree Canvas/Panels/MainPage/RatePanel
run 1s
back
set Gems int 77
launch fishscene
run 1s
expect Gems 77
)");
  EXPECT_EQ(runner.runScript(script), gf::sim::Outcome::Ok) << err.str();
  runner.finish();
  const std::string text = out.str();
  EXPECT_NE(text.find("*Shop"), std::string::npos) << "the shop closed first:\n" << text;
  EXPECT_NE(text.find("toast=\ntoast=Tap Again To Exit\nRatePanel"), std::string::npos) << text;
  fs::remove_all(dir);
  eng::setLogToStderr(true);
}

// The greeting after a day away has an OK button, no Close: the back key still closes it
// rather than offering to quit over it.
TEST(BackKeyFlow, TheGreetingClosesBeforeAnyQuestionToQuit) {
  eng::setLogToStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("gf-back-greeting-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  gf::sim::RunnerConfig c;
  c.saveDir = dir;
  std::ostringstream out, err;
  gf::sim::Runner runner(c, out, err);
  std::istringstream script(R"(now 2026-12-23 12:00:00
set privacy int 1
set tt int 1
launch fishscene
run 5s
quit
wait 1d
launch fishscene
run 8s
tree Canvas/Panels/Welcome
back
toast
tree Canvas/Panels/Welcome
)");
  EXPECT_EQ(runner.runScript(script), gf::sim::Outcome::Ok) << err.str();
  runner.finish();
  const std::string text = out.str();
  const std::size_t toast = text.find("toast=");
  ASSERT_NE(toast, std::string::npos) << text;
  const std::string before = text.substr(0, toast), after = text.substr(toast);
  EXPECT_NE(before.find("\n  Welcome"), std::string::npos) << "a greeting shows after a day:\n" << text;
  EXPECT_EQ(after.rfind("toast=\n", 0), 0u) << "no question to quit over the greeting:\n" << text;
  EXPECT_EQ(after.find("\n  Welcome"), std::string::npos) << "the greeting closed:\n" << text;
  fs::remove_all(dir);
  eng::setLogToStderr(true);
}

}  // namespace
