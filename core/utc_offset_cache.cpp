// Per-hour cache of the local UTC offset.
#include "core/utc_offset_cache.h"

#include <unistd.h>  // environ

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace gf::detail {
namespace {

constexpr std::int64_t kHour = kSecondsPerHour;
constexpr std::size_t kSlots = std::tuple_size_v<OffsetSlots>;  // a power of two: slot = hour & (kSlots - 1)
static_assert((kSlots & (kSlots - 1)) == 0);
using Slot = OffsetSlot;

bool isTzEntry(const char* e) { return e[0] == 'T' && e[1] == 'Z' && e[2] == '='; }

// The environment as it stood when TZ was last read: its array and every entry in it.
// setenv, putenv, unsetenv and clearenv each change the array or an entry of it, so
// while the array holds the same entries (and TZ's entry the same text) TZ reads as it
// did. Comparing the entries is a few dozen instructions; getenv compares every name,
// and a full tank asks at every fish's life pass.
struct EnvironmentMark {
  char** env = nullptr;
  std::vector<char*> entries;  // env's entries and its closing null
  std::size_t tzAt = 0;        // the place of TZ's entry, when there is one

  // True when TZ still reads as `tz` (set) or is still missing (!set).
  [[nodiscard]] bool holds(bool set, const std::string& tz) const {
    if (environ != env) return false;
    if (!env) return !set;
    // Entry by entry up to the first that differs: never reads past the end of the
    // array in use, which may be shorter than the one marked (a new array at the old
    // array's address after clearenv, say).
    for (std::size_t i = 0;; ++i) {
      if (env[i] != entries[i]) return false;
      if (!env[i]) break;
    }
    return !set || std::strcmp(entries[tzAt] + 3, tz.c_str()) == 0;
  }

  // Reads TZ as getenv does (its first entry) and marks the environment.
  const char* read() {
    env = environ;
    entries.clear();
    if (!env) return nullptr;
    const char* tz = nullptr;
    for (std::size_t i = 0; env[i]; ++i) {
      if (!tz && isTzEntry(env[i])) {
        tz = env[i] + 3;
        tzAt = i;
      }
      entries.push_back(env[i]);
    }
    entries.push_back(nullptr);
    return tz;
  }
};

struct Cache {
  bool tzSet = false;
  std::string tz;
  EnvironmentMark mark;
  OffsetSlots slots{};

  // The zone comes from TZ; tests and the headless runner change it at run time.
  void checkZone() {
    if (mark.holds(tzSet, tz)) return;
    const char* now = mark.read();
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

ZoneReading::ZoneReading() {
  Cache& c = cache();
  c.checkZone();
  slots_ = &c.slots;
}

std::int64_t ZoneReading::lookUp(std::int64_t unixSeconds) const { return cachedOffset(cache(), unixSeconds); }

}  // namespace gf::detail
