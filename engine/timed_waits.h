// The routines' waits for scaled game time, by the time they are due. A wheel of short
// buckets holds the next 64 seconds (a fish's swims and its once-a-minute life pass)
// and a heap the waits beyond it, so a frame looks only at the buckets its time has
// reached (a full tank has thousands of waits, and a heap of them all cost each frame
// its sift-downs). Private to the world.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace eng {

class TimedWaits {
 public:
  struct Wait {
    double at;           // game time it is due at
    std::uint64_t seq;   // the order it was queued in, for waits due at the same time
    std::uint64_t id;    // the routine
  };

  TimedWaits();
  void push(const Wait& w) {
    place(w);
    ++size_;
  }
  // Moves every wait due by `limit` into `due` (emptied first), earliest first and,
  // at the same time, in the order they were queued.
  void takeDue(double limit, std::vector<Wait>& due);
  [[nodiscard]] std::size_t size() const { return size_; }
  void clear();
  // Calls f(id) for the wheel's waits due by `limit` (a look ahead, nothing moves): the
  // next frame's routines, asked for from memory a frame early.
  template <class F>
  void forEachDueBy(double limit, F&& f) const {
    if (size_ == 0) return;
    const std::int64_t end = std::min(bucketOf(limit), first_ + kLookAheadBuckets - 1);
    for (std::int64_t b = first_; b <= end; ++b)
      for (const Wait& w : wheel_[static_cast<std::size_t>(b & (kBuckets - 1))])
        if (w.at <= limit) f(w.id);
  }

 private:
  static constexpr double kBucketsPerSecond = 32;
  static constexpr std::int64_t kBuckets = 2048;  // 64 seconds
  static_assert((kBuckets & (kBuckets - 1)) == 0);
  static constexpr std::int64_t kLookAheadBuckets = 8;  // a quarter second
  // (Inline: every routine's wait is filed through these.)
  [[nodiscard]] static std::int64_t bucketOf(double at) {
    // Far times (and nonsense ones) all count as the last bucket there is.
    const double x = at * kBucketsPerSecond;
    constexpr double kFar = 4e18;
    if (!(x < kFar)) return static_cast<std::int64_t>(kFar);
    if (x < -kFar) return -static_cast<std::int64_t>(kFar);
    const auto b = static_cast<std::int64_t>(x);  // toward zero; floor below it
    return static_cast<double>(b) > x ? b - 1 : b;
  }
  [[nodiscard]] std::vector<Wait>& bucket(std::int64_t b) {
    return wheel_[static_cast<std::size_t>(b & (kBuckets - 1))];  // b mod kBuckets, a power of two
  }
  void place(const Wait& w) {
    // A wait already due goes into the first bucket, looked at next.
    const std::int64_t b = std::max(bucketOf(w.at), first_);
    if (b - first_ >= kBuckets)
      placeLater(w);
    else
      bucket(b).push_back(w);
  }
  void placeLater(const Wait& w);

  std::vector<std::vector<Wait>> wheel_;
  // The bucket of the last limit asked for (game time starts at 0): never ahead of the
  // game's time, so a wait filed into it is looked at in the next frame.
  std::int64_t first_ = 0;
  std::vector<Wait> later_;  // min-heap of the waits past the wheel's reach
  std::size_t size_ = 0;
};

}  // namespace eng
