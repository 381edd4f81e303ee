// The aquarium through the headless runner, as a tester drives it: make fish by path,
// tap one, let the tank live, close it for hours and come back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "engine/log.h"
#include "sim/runner.h"

namespace {
namespace fs = std::filesystem;

TEST(AquariumRunner, FishLiveEarnAndCatchUpAcrossAClosedNight) {
  setenv("TZ", "UTC", 1);
  tzset();
  eng::setLogToStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("gf-aquarium-runner-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::ostringstream out, err;
  gf::sim::Runner runner({.saveDir = dir}, out, err);
  // Type 5 pays 4 coins a period, type 26 pays 10; the baby grows up at 4 hours.
  std::istringstream script(R"(
now 2025-03-01 08:00:00
set Lauched1 int 1
launch fishscene
run 1s
call Tank/BgForMovement/fishInstiator InstFish 5
call Tank/BgForMovement/fishInstiator InstBabyFish 26
tap Tank/BgForMovement/fishInstiator/Type5Amnt1
run 5h 1
expect Gems 8
pause
expect FishNumber 2
expect isBaby2 0
expect Type2 26
quit
wait 10h
launch fishscene
run 1s
# 11 hours since the last periods: 5 more of each fish
expect Gems 78
quit
)");
  EXPECT_EQ(runner.runScript(script), gf::sim::Outcome::Ok) << err.str();
  fs::remove_all(dir);
}

}  // namespace
