// Reads /proc/self/status (Linux); other systems report no figure.
#include "app/process_stats.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace app {

long parseVmRssKilobytes(std::string_view status) {
  const auto at = status.find("VmRSS:");
  if (at == std::string_view::npos) return -1;
  std::size_t p = at + 6;
  while (p < status.size() && (status[p] == ' ' || status[p] == '\t')) ++p;
  long kb = -1;
  auto [ptr, ec] = std::from_chars(status.data() + p, status.data() + status.size(), kb);
  return ec == std::errc{} ? kb : -1;
}

long residentKilobytes() {
  std::ifstream in("/proc/self/status");
  if (!in) return -1;
  std::stringstream text;
  text << in.rdbuf();
  return parseVmRssKilobytes(text.str());
}

}  // namespace app
