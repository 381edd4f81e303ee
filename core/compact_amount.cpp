// Shortening balances for the top bar.
#include "core/compact_amount.h"

#include <algorithm>

namespace gf {

// Shortens a balance by dividing it by growing powers of 1000 until fewer than 1000 units remain,
// with integer division dropping the rest.
std::string compactAmount(long long amount, int maxDigits) {
  if (amount <= 0) return "0";
  std::string full = std::to_string(amount);
  if (static_cast<int>(full.size()) <= std::max(maxDigits, 1)) return full;
  static constexpr const char* kUnits[] = {"K", "M", "B", "T", "Q"};
  long long scale = 1000;
  for (const char* unit : kUnits) {
    const long long whole = amount / scale;
    if (whole < 10) {
      // For 1250000 at scale 1000000, whole is 1 and 1250000 / 100000 = 12 leaves tenth 2: "1.2M".
      const long long tenth = (amount / (scale / 10)) % 10;
      return std::to_string(whole) + "." + std::to_string(tenth) + unit;
    }
    if (whole < 1000) return std::to_string(whole) + unit;
    scale *= 1000;
  }
  return std::to_string(amount / (scale / 1000)) + kUnits[4];  // beyond any balance the game holds
}

}  // namespace gf
