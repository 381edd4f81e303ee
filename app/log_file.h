// The log file in the save folder (glimmerfin.log, the previous run's kept as
// glimmerfin.log.1): every engine log line with its local time, beside standard error.
#pragma once
#include <cstdio>
#include <filesystem>

namespace app {

class LogFile {
 public:
  // Starts writing to `<folder>/glimmerfin.log`; false (logged) when it cannot be made.
  [[nodiscard]] bool open(const std::filesystem::path& folder);
  ~LogFile();
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  int sink_ = 0;
  std::filesystem::path path_;
};

}  // namespace app
