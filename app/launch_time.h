// When the program was launched. `main` runs only after the loader has mapped and
// linked SDL's libraries and the rest (tens of milliseconds), so a start measured from
// `main` leaves that out: a launcher that writes down the launch time in GF_LAUNCH_NS
// (wall-clock nanoseconds since 1970, as `date +%s%N` prints them) gets it counted.
#pragma once
#include <chrono>
#include <string>

namespace app {

struct LaunchTime {
  std::chrono::steady_clock::time_point start;  // what the start figures count from
  double beforeMainMs = -1;                     // launch to `main`; -1 when not known
  std::string note;                             // why GF_LAUNCH_NS was not used (empty: fine or unset)
};

// The start from GF_LAUNCH_NS's text (null: unset) read at `mainSteady` / `mainWall`
// (the same moment on both clocks); a value that is not a whole number, lies in the
// future or more than a minute back is not used (`note` says so) and `main` counts.
[[nodiscard]] LaunchTime launchTime(const char* launchNs, std::chrono::steady_clock::time_point mainSteady,
                                    std::chrono::system_clock::time_point mainWall);

}  // namespace app
