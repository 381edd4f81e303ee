#include "engine/timed_waits.h"

#include <algorithm>
#include <functional>

namespace eng {
namespace {
constexpr auto earlier = [](const TimedWaits::Wait& a, const TimedWaits::Wait& b) {
  return a.at != b.at ? a.at < b.at : a.seq < b.seq;
};
constexpr auto later = [](const TimedWaits::Wait& a, const TimedWaits::Wait& b) { return earlier(b, a); };
}  // namespace

TimedWaits::TimedWaits() : wheel_(static_cast<std::size_t>(kBuckets)) {}

void TimedWaits::placeLater(const Wait& w) {
  later_.push_back(w);
  std::push_heap(later_.begin(), later_.end(), later);
}

void TimedWaits::takeDue(double limit, std::vector<Wait>& due) {
  due.clear();
  const std::int64_t last = bucketOf(limit);
  if (size_ == 0) {
    first_ = std::max(first_, last);
    return;
  }
  // Each bucket of the wheel up to the limit's (all of them after a long step).
  const std::int64_t end = std::min(last, first_ + kBuckets - 1);
  // A bucket's waits come before the next bucket's: each bucket's due ones are sorted
  // on their own (a few each), and the list is in order bucket by bucket.
  for (std::int64_t b = first_; b <= end; ++b) {
    auto& waits = bucket(b);
    if (waits.empty()) continue;
    const std::size_t start = due.size();
    std::size_t kept = 0;
    for (const Wait& w : waits) {
      if (w.at <= limit)
        due.push_back(w);
      else
        waits[kept++] = w;
    }
    waits.resize(kept);
    std::sort(due.begin() + static_cast<std::ptrdiff_t>(start), due.end(), earlier);
  }
  const std::size_t fromWheel = due.size();
  const std::int64_t first = std::max(first_, last);  // the limit's bucket may still hold waits
  // Waits that were past the wheel's reach: due now, or into the wheel as it moves on.
  // (Kept in the heap until then, so those waits' buckets are not yet in use.)
  first_ = first;
  while (!later_.empty() && bucketOf(later_.front().at) - first_ < kBuckets) {
    std::pop_heap(later_.begin(), later_.end(), later);
    const Wait w = later_.back();
    later_.pop_back();
    if (w.at <= limit)
      due.push_back(w);
    else
      place(w);
  }
  size_ -= due.size();
  // Those from the heap came out earliest first; a long step may have them among the
  // wheel's.
  std::inplace_merge(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(fromWheel), due.end(), earlier);
  // The next frames' buckets were filled long ago: ask for them now.
  for (std::int64_t b = first_; b < first_ + 4; ++b)
    if (const auto& waits = bucket(b); !waits.empty()) __builtin_prefetch(waits.data());
}

void TimedWaits::clear() {
  for (auto& b : wheel_) b.clear();
  later_.clear();
  size_ = 0;
}

}  // namespace eng
