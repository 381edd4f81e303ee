// The log file in the save folder (glimmerfin.log, the previous run's kept as
// glimmerfin.log.1): every engine log line with its local time, beside standard error.
// Lines logged before the file opens are kept and written first, so the file is opened
// only once the game holds its save (a second copy of the game refused by the save's
// lock must not take over the running one's log).
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

namespace app {

class LogFile {
 public:
  LogFile();  // starts collecting lines
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Writes the collected lines to `<folder>/glimmerfin.log` and every later line;
  // false (logged) when the file cannot be made.
  [[nodiscard]] bool open(const std::filesystem::path& folder);
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  int sink_ = 0;
  std::string early_;  // lines before open
  std::filesystem::path path_;
};

}  // namespace app
