// A test fixture that sets the local zone (TZ) and puts the old one back.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"

namespace gf::test {

class ZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    eng::setLogToStderr(false);
    useZone("UTC");
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    eng::setLogToStderr(true);
  }

  // Sets the zone; false when the zone data is not installed (the offset in July
  // and January then does not show the expected values).
  static bool useZone(const char* tz, std::optional<int> januaryOffset = {}, std::optional<int> julyOffset = {}) {
    setenv("TZ", tz, 1);
    tzset();
    if (januaryOffset && eng::localUtcOffsetSeconds(1'610'000'000) != *januaryOffset) return false;
    if (julyOffset && eng::localUtcOffsetSeconds(1'625'000'000) != *julyOffset) return false;
    return true;
  }
  static bool useBerlin() { return useZone("Europe/Berlin", 3600, 7200); }

  // Unix microseconds of a UTC date and time.
  static std::int64_t utcMicros(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    const sys_days date = std::chrono::year{year} / month / day;
    const auto instant = date + hours{hour} + minutes{minute} + seconds{second};
    return duration_cast<microseconds>(instant.time_since_epoch()).count();
  }

 private:
  std::optional<std::string> saved_;
};

}  // namespace gf::test
