// A scratch save folder for flow tests, with the process quiet and on UTC while it
// lives: the folder is named after the running test, emptied on the way in and removed
// on the way out, and TZ and the log go back to what they were.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/log.h"

namespace testsupport {

class ScratchSave {
 public:
  explicit ScratchSave(const std::string& prefix) {
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    hadTz_ = std::getenv("TZ") != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
    eng::setLogToStderr(false);
    dir_ = std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  ~ScratchSave() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    if (hadTz_) setenv("TZ", savedTz_.c_str(), 1); else unsetenv("TZ");
    tzset();
    eng::setLogToStderr(true);
  }
  ScratchSave(const ScratchSave&) = delete;
  ScratchSave& operator=(const ScratchSave&) = delete;

  [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::string savedTz_;
  bool hadTz_ = false;
};

}  // namespace testsupport
