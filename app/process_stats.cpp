// Reads /proc/self/status (Linux); other systems report no figure.
#include "app/process_stats.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace app {

long parseStatusKilobytes(std::string_view status, std::string_view name) {
  for (std::size_t at = status.find(name); at != std::string_view::npos; at = status.find(name, at + 1)) {
    // The name must start a line and end at its colon ("VmRSS:", not "RssFile:").
    const bool lineStart = at == 0 || status[at - 1] == '\n';
    std::size_t p = at + name.size();
    if (!lineStart || p >= status.size() || status[p] != ':') continue;
    ++p;
    while (p < status.size() && (status[p] == ' ' || status[p] == '\t')) ++p;
    long kb = -1;
    auto [ptr, ec] = std::from_chars(status.data() + p, status.data() + status.size(), kb);
    return ec == std::errc{} ? kb : -1;
  }
  return -1;
}

MemoryFigures memoryFigures() {
  std::ifstream in("/proc/self/status");
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  return {parseStatusKilobytes(s, "VmRSS"), parseStatusKilobytes(s, "VmHWM")};
}

}  // namespace app
