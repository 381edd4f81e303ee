// A cache in front of the OS zone lookup: every fish asks for local times each minute,
// and a localtime call costs far more than the arithmetic around it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace gf::detail {

// Local UTC offset in seconds in force at the instant (same answer as
// eng::localUtcOffsetSeconds). Cached per UTC hour when the offset is the same at
// both ends of that hour; an hour holding a summer-time change is never cached, so
// zones whose changes fall at half hours stay exact. A change of TZ empties the cache.
[[nodiscard]] std::int64_t utcOffsetSeconds(std::int64_t unixSeconds);

// The cache's table: the offset of each cached UTC hour, at hour % 64.
struct OffsetSlot {
  std::int64_t hour = INT64_MIN;
  std::int64_t offset = 0;
};
inline constexpr std::int64_t kSecondsPerHour = 3600;
using OffsetSlots = std::array<OffsetSlot, 64>;

// The same for several instants of one reading: TZ is looked at once, by the first.
// A cached hour is answered here, without a call (a life pass reads several clocks).
class ZoneReading {
 public:
  ZoneReading();
  [[nodiscard]] std::int64_t utcOffsetSeconds(std::int64_t unixSeconds) const {
    const std::int64_t hour = unixSeconds / kSecondsPerHour - (unixSeconds % kSecondsPerHour < 0);  // floor
    const OffsetSlot& slot = (*slots_)[static_cast<std::size_t>(hour) % std::tuple_size_v<OffsetSlots>];
    return slot.hour == hour ? slot.offset : lookUp(unixSeconds);
  }

 private:
  [[nodiscard]] std::int64_t lookUp(std::int64_t unixSeconds) const;  // from the OS, cached when it can be
  OffsetSlots* slots_;
};

}  // namespace gf::detail
