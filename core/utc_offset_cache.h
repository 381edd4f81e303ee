// A cache in front of the OS zone lookup: every fish asks for local times each minute,
// and a localtime call costs far more than the arithmetic around it.
#pragma once
#include <cstdint>

namespace gf::detail {

// Local UTC offset in seconds in force at the instant (same answer as
// eng::localUtcOffsetSeconds). Cached per UTC hour when the offset is the same at
// both ends of that hour; an hour holding a summer-time change is never cached, so
// zones whose changes fall at half hours stay exact. A change of TZ empties the cache.
[[nodiscard]] std::int64_t utcOffsetSeconds(std::int64_t unixSeconds);

// The same for several instants of one reading: TZ is looked at once, by the first.
class ZoneReading {
 public:
  ZoneReading();
  [[nodiscard]] std::int64_t utcOffsetSeconds(std::int64_t unixSeconds) const;
};

}  // namespace gf::detail
