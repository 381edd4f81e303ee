// The back key in a whole aquarium, through the runner's `back`: the open shop closes
// first, then the rate panel with "Tap Again To Exit", and a second press in time quits
// through the normal save.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "sim/runner.h"
#include "tests/support/scratch_save.h"

namespace {

// Plays a runner script on a fresh save of its own; what the runner printed (a failed
// script fails the test with the runner's errors).
std::string playScript(const std::string& text) {
  testsupport::ScratchSave save{"gf-back"};
  gf::sim::RunnerConfig c;
  c.saveDir = save.dir();
  std::ostringstream out, err;
  gf::sim::Runner runner(c, out, err);
  std::istringstream script(text);
  EXPECT_EQ(runner.runScript(script), gf::sim::Outcome::Ok) << err.str();
  runner.finish();
  return out.str();
}

TEST(BackKeyFlow, ShopFirstThenTheRatePanelThenQuit) {
  const std::string text = playScript(R"(now 2026-12-23 12:00:00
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
  EXPECT_NE(text.find("*Shop"), std::string::npos) << "the shop closed first:\n" << text;
  EXPECT_NE(text.find("toast=\ntoast=Tap Again To Exit\nRatePanel"), std::string::npos) << text;
}

// The greeting after a day away has an OK button, no Close: the back key still closes it
// rather than offering to quit over it.
TEST(BackKeyFlow, TheGreetingClosesBeforeAnyQuestionToQuit) {
  const std::string text = playScript(R"(now 2026-12-23 12:00:00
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
  const std::size_t toast = text.find("toast=");
  ASSERT_NE(toast, std::string::npos) << text;
  const std::string before = text.substr(0, toast), after = text.substr(toast);
  EXPECT_NE(before.find("\n  Welcome"), std::string::npos) << "a greeting shows after a day:\n" << text;
  EXPECT_EQ(after.rfind("toast=\n", 0), 0u) << "no question to quit over the greeting:\n" << text;
  EXPECT_EQ(after.find("\n  Welcome"), std::string::npos) << "the greeting closed:\n" << text;
}

}  // namespace
