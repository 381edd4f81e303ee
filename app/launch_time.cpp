// The launch time from the environment, checked.
#include "app/launch_time.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace app {
namespace {
// Turns the launcher's wall-clock text into a start on the steady clock: the text is parsed, its
// age is measured against the wall clock, and that age is taken off the steady reading. A rejected
// value leaves the start at main.
constexpr std::int64_t kLongestStartNs = 60'000'000'000;  // a launch longer ago is not this start
}  // namespace

LaunchTime launchTime(const char* launchNs, std::chrono::steady_clock::time_point mainSteady,
                      std::chrono::system_clock::time_point mainWall) {
  LaunchTime t{mainSteady, -1, {}};
  if (!launchNs) return t;
  std::int64_t launch = 0;
  const char* end = launchNs + std::strlen(launchNs);
  auto [ptr, ec] = std::from_chars(launchNs, end, launch);
  if (ec != std::errc{} || ptr != end || launch < 0) {
    t.note = std::string("GF_LAUNCH_NS \"") + launchNs + "\" is not a time in nanoseconds; the start counts from main";
    return t;
  }
  const std::int64_t wall =
      std::chrono::duration_cast<std::chrono::nanoseconds>(mainWall.time_since_epoch()).count();
  const std::int64_t before = wall - launch;
  if (before < 0 || before > kLongestStartNs) {
    t.note = std::string("GF_LAUNCH_NS ") + launchNs + (before < 0 ? " lies in the future" : " is over a minute back") +
             "; the start counts from main";
    return t;
  }
  // Only the difference passes between the clocks, as their epochs need not agree: a launch
  // 45,000,000 ns before main moves the start back 45 ms and gives 45.0 below.
  t.start = mainSteady - std::chrono::nanoseconds(before);
  t.beforeMainMs = static_cast<double>(before) / 1e6;
  return t;
}

}  // namespace app
