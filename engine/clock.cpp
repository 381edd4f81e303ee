// Wall-clock helpers over the C library's zone handling.
#include "engine/clock.h"

#include <chrono>
#include <ctime>

namespace eng {

std::int64_t SystemWallClock::nowUnixMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t localUtcOffsetSeconds(std::int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A failed conversion counts as UTC.
  if (localtime_r(&t, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

bool localCivilToUnix(int year, int month, int day, int hour, int minute, int second,
                      std::int64_t* unixSeconds) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so March 2024 goes in as 124 and 2.
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // -1 makes mktime pick summer or standard time itself.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  // -1 is also the true answer for the second before the epoch, so that date is let through.
  if (t == static_cast<std::time_t>(-1) && !(year == 1969 && month == 12 && day == 31)) return false;
  *unixSeconds = static_cast<std::int64_t>(t);
  return true;
}

}  // namespace eng
