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

TimedWaits::TimedWaits() : wheel_(std::make_unique<Bucket[]>(static_cast<std::size_t>(kBuckets))) {}

void TimedWaits::Bucket::pushGrown(double at, std::uint64_t seq, std::uint64_t id) {
  capacity = std::max<std::uint32_t>(8, capacity * 2);
  std::unique_ptr<Wait[]> more(new Wait[capacity]);
  std::copy(waits.get(), waits.get() + size, more.get());
  waits = std::move(more);
  waits[size++] = Wait(at, seq, id);
}

void TimedWaits::placeOutside(double at, std::uint64_t seq, std::uint64_t id) { place(Wait(at, seq, id)); }

void TimedWaits::placeLater(const Wait& w) {
  later_.push_back(w);
  std::push_heap(later_.begin(), later_.end(), later);
}

void TimedWaits::takeDue(double limit, std::vector<Wait>& due) {
  due.clear();
  const std::int64_t last = bucketOf(limit);
  if (size_ == 0) {
    moveTo(std::max(first_, last));
    return;
  }
  // Each bucket of the wheel up to the limit's (all of them after a long step).
  const std::int64_t end = std::min(last, first_ + kBuckets - 1);
  // A bucket's waits come before the next bucket's: each due wait is put in its place
  // among its bucket's as it is taken (a few each, often nearly in order already), and
  // the list is in order bucket by bucket.
  // Room for every wait first (a wait made without values is left unset).
  due.resize(size_);
  Wait* out = due.data();
  for (std::int64_t b = first_; b <= end; ++b) {
    Bucket& waits = bucket(b);
    if (waits.size == 0) continue;
    Wait* const from = out;
    Wait* kept = waits.waits.get();
    for (const Wait *it = kept, *stop = it + waits.size; it != stop; ++it) {
      const Wait w = *it;
      if (!(w.at <= limit)) {
        *kept++ = w;
        continue;
      }
      Wait* at = out++;
      for (; at != from && earlier(w, at[-1]); --at) *at = at[-1];
      *at = w;
    }
    waits.size = static_cast<std::uint32_t>(kept - waits.waits.get());
  }
  due.resize(static_cast<std::size_t>(out - due.data()));
  const std::size_t fromWheel = due.size();
  // Waits that were past the wheel's reach: due now, or into the wheel as it moves on.
  // (Kept in the heap until then, so those waits' buckets are not yet in use.)
  moveTo(std::max(first_, last));  // the limit's bucket may still hold waits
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
  if (due.size() != fromWheel)
    std::inplace_merge(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(fromWheel), due.end(), earlier);
  // The next frames' buckets were filled long ago: ask for them now.
  for (std::int64_t b = first_; b < first_ + 4; ++b)
    if (const Bucket& waits = bucket(b); waits.size != 0) __builtin_prefetch(waits.waits.get());
}

void TimedWaits::moveTo(std::int64_t first) {
  first_ = first;
  // Past 2^52 buckets a double no longer holds every bucket number: all goes through place.
  constexpr std::int64_t kExact = std::int64_t{1} << 52;
  const bool exact = first_ >= 0 && first_ < kExact;
  reachFrom_ = exact ? static_cast<double>(first_) : 0;
  reachTo_ = exact ? static_cast<double>(first_ + kBuckets) : 0;
}

void TimedWaits::clear() {
  for (std::int64_t b = 0; b < kBuckets; ++b) bucket(b).size = 0;
  later_.clear();
  size_ = 0;
}

}  // namespace eng
