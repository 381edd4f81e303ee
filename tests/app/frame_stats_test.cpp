// Frame-time figures: nearest-rank percentiles over what was recorded.
#include <gtest/gtest.h>

#include "app/frame_stats.h"

namespace {

// Feeds known frame times to FrameStats and checks that a percentile is one of the recorded times,
// not an average, and that no frames give 0.
TEST(FrameStats, MedianAndHighPercentilesAreFramesThatHappened) {
  app::FrameStats stats;
  // 1..100 ms, recorded out of order.
  for (int i = 100; i >= 1; i -= 2) stats.add(i);
  // The even times went in falling and the odd ones follow rising, so the order of arrival cannot
  // pass for the ranking.
  for (int i = 1; i <= 99; i += 2) stats.add(i);
  EXPECT_EQ(stats.count(), 100u);
  EXPECT_DOUBLE_EQ(stats.median(), 50);
  EXPECT_DOUBLE_EQ(stats.percentile(99), 99);
  EXPECT_DOUBLE_EQ(stats.percentile(100), 100);
  EXPECT_DOUBLE_EQ(stats.percentile(1), 1);
}

TEST(FrameStats, FewFramesAndNoFrames) {
  app::FrameStats none;
  EXPECT_DOUBLE_EQ(none.median(), 0);
  EXPECT_DOUBLE_EQ(none.percentile(99), 0);

  app::FrameStats ten;
  for (double ms : {4.0, 4.0, 5.0, 4.5, 4.0, 30.0, 4.2, 4.1, 4.0, 4.3}) ten.add(ms);
  // Sorted, the fifth of ten is 4.1; averaging the middle two would give 4.15.
  EXPECT_DOUBLE_EQ(ten.median(), 4.1);
  EXPECT_DOUBLE_EQ(ten.percentile(99), 30) << "with ten frames the p99 is the worst one";

  app::FrameStats one;
  one.add(7.5);
  EXPECT_DOUBLE_EQ(one.median(), 7.5);
  // Zero percent has to give the first frame, not a rank before it.
  EXPECT_DOUBLE_EQ(one.percentile(0), 7.5);
}

}  // namespace
