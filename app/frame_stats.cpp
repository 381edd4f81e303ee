// Nearest-rank percentiles: the value below which p% of the frames fall, always one of
// the recorded frames (no interpolation, so a p99 is a frame that really happened).
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace app {

double FrameStats::percentile(double p) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  const double clamped = std::clamp(p, 0.0, 100.0);
  auto rank = static_cast<std::size_t>(std::ceil(clamped / 100.0 * static_cast<double>(sorted.size())));
  rank = std::clamp<std::size_t>(rank, 1, sorted.size());
  return sorted[rank - 1];
}

}  // namespace app
