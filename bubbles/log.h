// The bubble game's log hook: one line per message with the "bubbles" prefix.
// The module has no engine of its own; whoever hosts it may route the lines elsewhere.
#pragma once
#include <functional>
#include <string_view>

namespace bub {

inline constexpr std::string_view kLogModule = "bubbles";

// Receives the module name and the message. Called on the caller's thread.
using LogSink = std::function<void(std::string_view module, std::string_view message)>;

// Routes every line to `sink`; an empty sink restores the default (standard error).
void setLogSink(LogSink sink);

// Logs one warning line about bad input or a refused call.
void logWarning(std::string_view message);

}  // namespace bub
