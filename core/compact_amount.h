// Balances as the top bar shows them: in full up to `maxDigits` digits ("99999"), beyond
// that in thousands, millions or billions with at most three figures ("100K", "999K",
// "1.2M", "45M", "2.1B"), always rounded down so the bar never shows more than is held.
// A negative amount reads as "0".
#pragma once
#include <string>

namespace gf {

[[nodiscard]] std::string compactAmount(long long amount, int maxDigits = 5);

}  // namespace gf
