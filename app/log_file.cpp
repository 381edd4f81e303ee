// Log file sink. Lines are flushed one by one: the log is read after a crash.
#include "app/log_file.h"

#include <ctime>
#include <string>

#include "engine/log.h"

namespace app {
namespace {
// Collects engine log lines from construction on: the sink formats each one and holds it in early_
// until open() has a file, then writes straight to that. The held lines go out first, so the order
// is kept. A failed open() ends the collecting.
const char* levelName(eng::LogLevel level) {
  switch (level) {
    case eng::LogLevel::Debug: return "debug";
    case eng::LogLevel::Info: return "info";
    case eng::LogLevel::Warning: return "warning";
    case eng::LogLevel::Error: return "error";
  }
  return "";
}

std::string formatLine(eng::LogLevel level, std::string_view module, std::string_view message) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::string line = stamp;
  line.append(" [").append(module).append("] ").append(levelName(level)).append(": ").append(message).append("\n");
  return line;
}
}  // namespace

LogFile::LogFile() {
  sink_ = eng::addLogSink([this](eng::LogLevel level, std::string_view module, std::string_view message) {
    const std::string line = formatLine(level, module, message);
    if (!file_) {
      early_ += line;
      return;
    }
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
  });
}

bool LogFile::open(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  path_ = folder / "glimmerfin.log";
  // Moved aside before fopen, whose "w" mode would empty the previous run's log; a failed rename
  // does not stop the opening.
  if (std::filesystem::exists(path_, ec)) std::filesystem::rename(path_, folder / "glimmerfin.log.1", ec);
  file_ = std::fopen(path_.string().c_str(), "w");
  if (!file_) {
    // Removed before the warning, which would otherwise land in early_; the zero keeps the
    // destructor from removing it again.
    eng::removeLogSink(sink_);
    sink_ = 0;
    eng::logWarn("app", "cannot write the log file " + path_.string() + "; logging to standard error only");
    return false;
  }
  std::fputs(early_.c_str(), file_);
  std::fflush(file_);
  early_.clear();
  return true;
}

LogFile::~LogFile() {
  // The sink goes first, as its lambda uses file_ through this.
  if (sink_) eng::removeLogSink(sink_);
  if (file_) std::fclose(file_);
}

}  // namespace app
