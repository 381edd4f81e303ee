// Frame-time figures of a run: median and high percentiles over every recorded frame.
#pragma once
#include <cstddef>
#include <vector>

namespace app {

class FrameStats {
 public:
  // Records one frame's length in milliseconds.
  void add(double milliseconds) { samples_.push_back(milliseconds); }
  [[nodiscard]] std::size_t count() const { return samples_.size(); }
  // The nearest-rank percentile (0 < p <= 100) in milliseconds; 0 with no frames.
  [[nodiscard]] double percentile(double p) const;
  [[nodiscard]] double median() const { return percentile(50); }

 private:
  std::vector<double> samples_;
};

}  // namespace app
