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

}  // namespace
