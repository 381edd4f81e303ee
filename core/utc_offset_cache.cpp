// Per-hour cache of the local UTC offset.
#include "core/utc_offset_cache.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/clock.h"

namespace gf::detail {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::size_t kSlots = 64;  // a power of two: slot = hour & (kSlots - 1)

struct Slot {
  std::int64_t hour = INT64_MIN;
  std::int64_t offset = 0;
};

struct Cache {
  bool tzSet = false;
  std::string tz;
  std::array<Slot, kSlots> slots{};

  // The zone comes from TZ; tests and the headless runner change it at run time.
  void checkZone() {
    const char* now = std::getenv("TZ");
    if ((now != nullptr) == tzSet && (!now || tz == now)) return;
    tzSet = now != nullptr;
    tz = now ? now : "";
    slots.fill(Slot{});
  }
};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

Cache& cache() {
  thread_local Cache c;
  return c;
}

std::int64_t cachedOffset(Cache& cache, std::int64_t unixSeconds) {
  const std::int64_t hour = floorDiv(unixSeconds, kHour);
  Slot& slot = cache.slots[static_cast<std::size_t>(hour) & (kSlots - 1)];
  if (slot.hour == hour) return slot.offset;
  const std::int64_t start = eng::localUtcOffsetSeconds(hour * kHour);
  const std::int64_t end = eng::localUtcOffsetSeconds(hour * kHour + kHour - 1);
  if (start != end) return eng::localUtcOffsetSeconds(unixSeconds);
  slot = {hour, start};
  return start;
}

}  // namespace

std::int64_t utcOffsetSeconds(std::int64_t unixSeconds) {
  Cache& c = cache();
  c.checkZone();
  return cachedOffset(c, unixSeconds);
}

ZoneReading::ZoneReading() { cache().checkZone(); }

std::int64_t ZoneReading::utcOffsetSeconds(std::int64_t unixSeconds) const { return cachedOffset(cache(), unixSeconds); }

}  // namespace gf::detail
