// Whether a shared library is mapped into this process, read from /proc/self/maps
// without asking the dynamic loader (which would count a reference or load it): for the
// tests that check a library is loaded at its first use and not before.
#pragma once
#include <fstream>
#include <string>
#include <string_view>

namespace testsupport {

// True when a file named `soname` (or a versioned name after it, "libcurl.so.4.8.0")
// is mapped.
inline bool libraryMapped(std::string_view soname) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const auto slash = line.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string_view file = std::string_view(line).substr(slash + 1);
    if (file.starts_with(soname) && (file.size() == soname.size() || file[soname.size()] == '.')) return true;
  }
  return false;
}

}  // namespace testsupport
