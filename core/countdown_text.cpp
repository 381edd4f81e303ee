// Formatting countdowns.
#include "core/countdown_text.h"

#include <cmath>

namespace gf {
namespace {

// Longer than any clock of the game (a year), so the figure never overflows.
constexpr double kLongestSeconds = 366.0 * 24 * 3600;

std::string twoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

std::string countdownText(double secondsLeft) {
  if (!std::isfinite(secondsLeft) || secondsLeft <= 0) return "0:00";
  const auto total = static_cast<long long>(std::ceil(std::min(secondsLeft, kLongestSeconds)));
  const long long hours = total / 3600, minutes = (total / 60) % 60, seconds = total % 60;
  if (hours > 0) return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
  return std::to_string(minutes) + ":" + twoDigits(seconds);
}

}  // namespace gf
