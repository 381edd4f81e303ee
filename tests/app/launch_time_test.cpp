// The launch time a launcher writes down: used when it is a plausible moment before
// main, refused with a reason otherwise (the start then counts from main).
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/launch_time.h"

namespace {
using namespace std::chrono_literals;

// Runs app::launchTime over a table of texts against one fixed pair of clock readings, so the
// results never depend on when the test runs. The texts are built as distances from the wall
// reading, and an accepted distance must come off the steady one. Every row checks the distance,
// the start and the note together.
TEST(LaunchTimeTest, APlausibleLaunchMovesTheStartBackAndAnythingElseLeavesItAtMain) {
  const auto steady = std::chrono::steady_clock::time_point{} + 1000s;
  const auto wall = std::chrono::system_clock::time_point{} + 1'766'000'000s;
  const auto wallNs = std::chrono::duration_cast<std::chrono::nanoseconds>(wall.time_since_epoch()).count();
  struct Case {
    std::string text;  // "-": unset
    double beforeMainMs;
    const char* note;
  };
  const Case cases[] = {
      {"-", -1, ""},
      {std::to_string(wallNs - 37'500'000), 37.5, ""},
      {std::to_string(wallNs), 0, ""},
      {std::to_string(wallNs - 59'000'000'000), 59'000, ""},
      {std::to_string(wallNs + 1'000'000), -1, "lies in the future"},
      {std::to_string(wallNs - 61'000'000'000), -1, "over a minute back"},
      {"", -1, "is not a time"},
      {"12ms", -1, "is not a time"},
      {"-5", -1, "is not a time"},
      {"99999999999999999999999", -1, "is not a time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("GF_LAUNCH_NS=" + c.text);
    // Null stands for an unset variable and gives no note, while the empty row passes a real empty
    // string, which must be refused with a reason.
    const app::LaunchTime t = app::launchTime(c.text == "-" ? nullptr : c.text.c_str(), steady, wall);
    EXPECT_DOUBLE_EQ(t.beforeMainMs, c.beforeMainMs);
    const auto back = std::chrono::duration<double, std::milli>(steady - t.start).count();
    // A refusal reports -1 but leaves the start at the steady reading, so the distance back is 0;
    // the 37'500'000 ns row must move it back 37.5 ms.
    EXPECT_DOUBLE_EQ(back, c.beforeMainMs < 0 ? 0 : c.beforeMainMs);
    if (*c.note) {
      EXPECT_NE(t.note.find(c.note), std::string::npos) << t.note;
      EXPECT_NE(t.note.find("counts from main"), std::string::npos) << t.note;
    } else {
      EXPECT_EQ(t.note, "");
    }
  }
}

}  // namespace
