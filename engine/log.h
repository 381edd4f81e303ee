// The engine's log: one line per message with a module prefix, to standard error and to
// any extra sinks (a log file, a test that checks a message).
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes "[module] message". Debug lines are dropped unless enabled.
void log(LogLevel level, std::string_view module, std::string_view message);
inline void logInfo(std::string_view module, std::string_view message) { log(LogLevel::Info, module, message); }
inline void logWarn(std::string_view module, std::string_view message) { log(LogLevel::Warning, module, message); }
inline void logError(std::string_view module, std::string_view message) { log(LogLevel::Error, module, message); }
inline void logDebug(std::string_view module, std::string_view message) { log(LogLevel::Debug, module, message); }

using LogSink = std::function<void(LogLevel, std::string_view module, std::string_view message)>;

// Adds a sink; returns an id for removeLogSink. Sinks are called on the frame thread.
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Standard error output on or off (tests keep it quiet), debug lines on or off.
void setLogToStderr(bool enabled);
void setDebugLogging(bool enabled);

// Collects log lines while alive; for tests that check what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  [[nodiscard]] bool contains(std::string_view fragment) const;
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  int id_;
  std::string text_;
};

}  // namespace eng
