// The routines' waits for scaled game time, by the time they are due. A wheel of short
// buckets holds the next 64 seconds (a fish's swims and its once-a-minute life pass)
// and a heap the waits beyond it, so a frame looks only at the buckets its time has
// reached (a full tank has thousands of waits, and a heap of them all cost each frame
// its sift-downs). Private to the world.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class TimedWaits {
 public:
  struct Wait {
    double at;           // game time it is due at
    std::uint64_t seq;   // the order it was queued in, for waits due at the same time
    std::uint64_t id;    // the routine
    // Left unset when made without values: the lists are written before they are read.
    Wait() {}  // NOLINT
    Wait(double dueAt, std::uint64_t order, std::uint64_t routine) : at(dueAt), seq(order), id(routine) {}
  };

  TimedWaits();
  void push(const Wait& w) { push(w.at, w.seq, w.id); }
  void push(double at, std::uint64_t seq, std::uint64_t id) {
    // Nearly every wait is due within the wheel's reach: its bucket is the truncated
    // time there (the wheel never starts below 0, so truncation is the floor).
    const double x = at * kBucketsPerSecond;
    if (x >= reachFrom_ && x < reachTo_) [[likely]]
      bucket(static_cast<std::int64_t>(x)).push(at, seq, id);
    else
      placeOutside(at, seq, id);
    ++size_;
  }
  // Moves every wait due by `limit` into `due` (emptied first), earliest first and,
  // at the same time, in the order they were queued.
  void takeDue(double limit, std::vector<Wait>& due);
  [[nodiscard]] std::size_t size() const { return size_; }
  void clear();

 private:
  static constexpr double kBucketsPerSecond = 32;
  static constexpr std::int64_t kBuckets = 2048;  // 64 seconds
  static_assert((kBuckets & (kBuckets - 1)) == 0);

  // A bucket's waits in the order they were filed (16 bytes beside the others).
  struct Bucket {
    std::unique_ptr<Wait[]> waits;
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    void push(double at, std::uint64_t seq, std::uint64_t id) {
      if (size == capacity) [[unlikely]]
        return pushGrown(at, seq, id);
      waits[size++] = Wait(at, seq, id);
    }
    void pushGrown(double at, std::uint64_t seq, std::uint64_t id);  // out of line, with more room
  };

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
  [[nodiscard]] Bucket& bucket(std::int64_t b) {
    return wheel_[static_cast<std::size_t>(b & (kBuckets - 1))];  // b mod kBuckets, a power of two
  }
  void place(const Wait& w) {
    // A wait already due goes into the first bucket, looked at next.
    const std::int64_t b = std::max(bucketOf(w.at), first_);
    if (b - first_ >= kBuckets)
      placeLater(w);
    else
      bucket(b).push(w.at, w.seq, w.id);
  }
  void placeLater(const Wait& w);
  void placeOutside(double at, std::uint64_t seq, std::uint64_t id);  // push's rare case, out of line
  void moveTo(std::int64_t first);  // the wheel's first bucket from now on

  std::unique_ptr<Bucket[]> wheel_;
  // The bucket of the last limit asked for (game time starts at 0): never ahead of the
  // game's time, so a wait filed into it is looked at in the next frame.
  std::int64_t first_ = 0;
  // first_ and the end of the wheel's reach as bucket numbers in doubles, for push.
  double reachFrom_ = 0;
  double reachTo_ = static_cast<double>(kBuckets);
  std::vector<Wait> later_;  // min-heap of the waits past the wheel's reach
  std::size_t size_ = 0;
};

}  // namespace eng
