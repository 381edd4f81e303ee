// Figures about the running process for the --frames report.
#pragma once
#include <string_view>

namespace app {

// A "Name: N kB" figure from the text of /proc/self/status ("VmRSS", "VmHWM"); -1 when
// absent.
[[nodiscard]] long parseStatusKilobytes(std::string_view status, std::string_view name);

struct MemoryFigures {
  long residentKb = -1;      // now
  long peakResidentKb = -1;  // the most the process has held
};
// This process's memory; -1 where /proc is not available.
[[nodiscard]] MemoryFigures memoryFigures();

}  // namespace app
