// The top bar's short balances: full up to the digit limit, then K, M and B, rounded down.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "core/compact_amount.h"

namespace {

// Units start only when the full number has more digits than maxDigits: 9999 stays whole at 4,
// 10000 becomes 10K.
TEST(CompactAmountTest, ShowsBalancesInFullThenRoundedDownWithAUnit) {
  struct Case {
    long long amount;
    int maxDigits;
    const char* shown;
  };
  // One decimal is kept while the whole part has a single digit, and the rest is cut: 9999999
  // gives 9.9M, not 10.0M. Amounts below zero show as 0.
  const Case cases[] = {
      {0, 5, "0"},          {-40, 5, "0"},         {7, 5, "7"},
      {99999, 5, "99999"},  {100000, 5, "100K"},   {999999, 5, "999K"},
      {1000000, 5, "1.0M"}, {1299999, 5, "1.2M"},  {9999999, 5, "9.9M"},
      {45678901, 5, "45M"}, {999999999, 5, "999M"}, {INT_MAX, 5, "2.1B"},
      {9999, 4, "9999"},    {10000, 4, "10K"},     {12345, 4, "12K"},
      {1500, 3, "1.5K"},    {LLONG_MAX, 5, "9223Q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " in " + std::to_string(c.maxDigits) + " digits");
    const std::string shown = gf::compactAmount(c.amount, c.maxDigits);
    EXPECT_EQ(shown, c.shown);
    if (c.amount < LLONG_MAX) {
      // The floor of 4 is for texts like "1.5K", four characters long under a limit of three.
      EXPECT_LE(shown.size(), std::size_t(std::max(c.maxDigits, 4)));
    }
  }
}

}  // namespace
