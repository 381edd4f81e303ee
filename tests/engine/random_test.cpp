// Random semantics: int ranges exclude the maximum, float ranges include it; seeded.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"

// Draws many numbers from seeded generators and checks their bounds, their spread and that equal
// seeds repeat the same sequence.
TEST(Random, RangesAndSeeds) {
  eng::Random r(42);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    int v = r.range(3, 11);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 11);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 8u) << "every value 3..10 appears, 11 never";
  EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(r.range(0, 1), 0);

  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    float v = r.range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // Of 200000 even draws about 200 fall within 0.001 of each end, so missing either end means a
  // skewed range.
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);

  eng::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}
