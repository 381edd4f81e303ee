// Log fan-out to standard error and registered sinks.
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace eng {
namespace {
// The state shared by all logging calls; setters act on it at once.
struct LogState {
  std::map<int, LogSink> sinks;
  int nextId = 1;
  bool toStderr = true;
  bool debug = false;
};
LogState& state() {
  // GLIMMERFIN_DEBUG=1 in the environment turns debug lines on from the start.
  static LogState s = [] {
    LogState init;
    const char* env = std::getenv("GLIMMERFIN_DEBUG");
    // Unset, empty or starting with 0 leaves debug off; any other value turns it on.
    init.debug = env && *env && *env != '0';
    return init;
  }();
  return s;
}
const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}
}  // namespace

void log(LogLevel level, std::string_view module, std::string_view message) {
  LogState& s = state();
  // Dropped debug lines reach neither standard error nor the sinks.
  if (level == LogLevel::Debug && !s.debug) return;
  if (s.toStderr) {
    // A string_view need not end in a null, so the lengths are passed along with the pointers.
    std::fprintf(stderr, "[%.*s] %s: %.*s\n", static_cast<int>(module.size()), module.data(),
                 levelName(level), static_cast<int>(message.size()), message.data());
  }
  // Copy so a sink may remove itself while being called.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, module, message);
}

int addLogSink(LogSink sink) {
  LogState& s = state();
  // Ids count up from 1 and are not reused, so a stale id cannot remove a newer sink.
  int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}
// An unknown id is ignored.
void removeLogSink(int id) { state().sinks.erase(id); }
void setLogToStderr(bool enabled) { state().toStderr = enabled; }
void setDebugLogging(bool enabled) { state().debug = enabled; }

LogCapture::LogCapture() {
  // The sink holds this object's address, which is why the class cannot be copied and must remove
  // the sink when destroyed.
  id_ = addLogSink([this](LogLevel, std::string_view module, std::string_view message) {
    text_.append("[").append(module).append("] ").append(message).append("\n");
  });
}
LogCapture::~LogCapture() { removeLogSink(id_); }
bool LogCapture::contains(std::string_view fragment) const { return text_.find(fragment) != std::string::npos; }

}  // namespace eng
