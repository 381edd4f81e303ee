// The bubble game's log hook: standard error unless a host installs its own sink.
#include "bubbles/log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace bub {
namespace {

LogSink& sink() {
  static LogSink current;
  return current;
}

}  // namespace

void setLogSink(LogSink newSink) { sink() = std::move(newSink); }

void logWarning(std::string_view message) {
  if (sink()) {
    sink()(kLogModule, message);
    return;
  }
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(kLogModule.size()), kLogModule.data(),
               static_cast<int>(message.size()), message.data());
}

}  // namespace bub
