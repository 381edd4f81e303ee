// Countdowns as a player reads a clock: "m:ss" under an hour ("14:05", "0:09") and
// "h:mm:ss" from an hour on ("2:03:00"). Whole seconds rounded up, so a timer never shows
// 0:00 while time is left; a negative or non-finite time reads as "0:00".
#pragma once
#include <string>

namespace gf {

[[nodiscard]] std::string countdownText(double secondsLeft);

}  // namespace gf
