// Figures about the running process for the --frames report.
#pragma once
#include <string_view>

namespace app {

// Resident memory in kilobytes from the text of /proc/self/status; -1 when absent.
[[nodiscard]] long parseVmRssKilobytes(std::string_view status);
// This process's resident memory in kilobytes; -1 where /proc is not available.
[[nodiscard]] long residentKilobytes();

}  // namespace app
