// Timestamp texts, local clock readings and the elapsed-minutes calculator.
#include "core/timestamp.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/utc_offset_cache.h"
#include "engine/log.h"

namespace gf {
namespace {

// Converts between instants, their stored text and local clock readings, and measures elapsed
// minutes on the local clock face. Encoding clamps the ticks and packs them with the mark bit;
// parsing undoes this and rejects dates out of range. Local conversions take a ZoneReading so that
// the instants of one calculation share one look at TZ; the public functions without a zone
// parameter make their own. The elapsed-minutes overloads end in the one taking a LocalNow, where
// the rounding is done.
constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;  // added to a negative count
constexpr std::uint64_t kTicksMask = std::uint64_t(kTicksCeiling) - 1;
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;  // 0001-01-01 to 1970-01-01
// Division truncates toward zero, so both limits land just inside the tick range and scaling them
// back by 10 cannot leave it.
constexpr std::int64_t kMinMicros = (kMinTicks - kUnixEpochTicks) / 10;
constexpr std::int64_t kMaxMicros = (kMaxTicks - kUnixEpochTicks) / 10;
constexpr std::int64_t kTicksPerHundredthMinute = kTicksPerMinute / 100;
constexpr std::size_t kLoggedTextLength = 40;  // a damaged value can be long; the log shows its start

// Rounds down where plain division rounds toward zero: floorDiv(-1, 10) is -1, not 0. Instants
// before 1970 thus fall in the right second and day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::int64_t unixSecondsOf(std::int64_t ticks) { return floorDiv(ticks - kUnixEpochTicks, kTicksPerSecond); }

std::int64_t clampTicks(std::int64_t ticks) { return std::clamp(ticks, kMinTicks, kMaxTicks); }

void logUnparsable(std::string_view text, std::string_view key) {
  std::string shown(text.substr(0, kLoggedTextLength));
  if (text.size() > kLoggedTextLength) shown += "...";
  std::string line = "the timestamp \"" + shown + "\"";
  if (!key.empty()) line.append(" under \"").append(key).append("\"");
  eng::logWarn("time", line + " is not a valid date; counted as now");
}

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's civil_from_days).
void civilFromDays(std::int64_t z, int* year, int* month, int* day) {
  // Moves the origin to 0000-03-01, so a leap day comes last in its counted year. Day 0 becomes
  // 719468: era 4, doe 135080, yoe 369, doy 306, mp 10, which gives 1 January 1970.
  z += 719'468;
  const std::int64_t era = floorDiv(z, 146'097);
  const std::int64_t doe = z - era * 146'097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  // Counted years start in March, so mp 10 and 11 are January and February; the year below gets 1
  // added for them.
  const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
  *year = static_cast<int>(yoe + era * 400 + (m <= 2));
  *month = static_cast<int>(m);
  *day = static_cast<int>(d);
}

}  // namespace

Timestamp timestampFromUnixMicros(std::int64_t micros) {
  // Clamping comes before the multiplication, which could otherwise overflow 64 bits.
  return {std::clamp(micros, kMinMicros, kMaxMicros) * 10 + kUnixEpochTicks};
}

std::int64_t unixMicros(Timestamp t) { return floorDiv(t.utcTicks - kUnixEpochTicks, 10); }

Timestamp currentTimestamp(const eng::WallClock& clock) { return timestampFromUnixMicros(clock.nowUnixMicros()); }

void encodeTimestampInto(Timestamp t, std::string& out) {
  std::int64_t ticks = t.utcTicks;
  // parseTimestamp refuses such dates, so writing one unclamped would leave a text that cannot be
  // read back.
  if (ticks < kMinTicks || ticks > kMaxTicks) {
    eng::logWarn("time", "a timestamp beyond the years 1 to 9999 was clamped");
    ticks = clampTicks(ticks);
  }
  // A count of -1 becomes 2^62 - 1, which keeps its sign out of bits 62 and 63.
  if (ticks < 0) ticks += kTicksCeiling;
  // With bit 63 set the signed value is the ticks minus 2^63: the 1970 epoch, 621355968000000000,
  // is written as -8602016068854775808.
  const auto value = static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMark);
  // Room for a sign and 19 digits; no terminator is needed, as assign takes the range.
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.assign(text, end);
}

std::string encodeTimestamp(Timestamp t) {
  std::string text;
  encodeTimestampInto(t, text);
  return text;
}

std::string timestampNow(const eng::WallClock& clock) { return encodeTimestamp(currentTimestamp(clock)); }

namespace {
// The form the game writes, "-" and 19 digits, read without from_chars' general path
// (a tank's life passes read thousands a minute). Nullopt when the text is another form.
std::optional<std::int64_t> readWrittenForm(std::string_view text) {
  if (text.size() != 20 || text[0] != '-') return std::nullopt;
  std::uint64_t magnitude = 0;
  for (std::size_t i = 1; i < 20; ++i) {
    // A character below '0' wraps to a large unsigned number, so the one comparison rejects both
    // sides of the digit range.
    const auto digit = static_cast<unsigned>(text[i] - '0');
    if (digit > 9) return std::nullopt;
    magnitude = magnitude * 10 + digit;  // 19 digits stay below 2^64
  }
  constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
  if (magnitude > kMostNegative) return std::nullopt;  // beyond the 64 bits
  // Negated while unsigned, because 2^63 itself is allowed and has no positive signed counterpart.
  return static_cast<std::int64_t>(0 - magnitude);
}
}  // namespace

std::optional<Timestamp> parseTimestamp(std::string_view text) {
  std::int64_t value = 0;
  if (const auto written = readWrittenForm(text)) {
    value = *written;
  } else {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  }
  const auto bits = static_cast<std::uint64_t>(value);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (!(bits & kLocalMark)) {
    // The mask has already made ticks non-negative, so the upper limit is the one left to test.
    if (ticks > kMaxTicks) return std::nullopt;
    return fromLocalTicks(ticks);
  }
  // Counts near the top of the 62 bits are negative counts that had 2^62 added.
  if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
  if (ticks < kMinTicks || ticks > kMaxTicks) return std::nullopt;
  return Timestamp{ticks};
}

Timestamp readTimestampOrNow(std::string_view text, std::string_view key, const eng::WallClock& clock) {
  if (text.empty()) return currentTimestamp(clock);
  if (auto t = parseTimestamp(text)) return *t;
  logUnparsable(text, key);
  return currentTimestamp(clock);
}

namespace {
// One reading of the zone serves every instant of one calculation (TZ is looked at once).
std::int64_t localTicksIn(const detail::ZoneReading& zone, Timestamp t) {
  return t.utcTicks + zone.utcOffsetSeconds(unixSecondsOf(t.utcTicks)) * kTicksPerSecond;
}

Timestamp fromLocalTicksIn(const detail::ZoneReading& zone, std::int64_t local) {
  // Keeps the second and offset arithmetic below far from the 64-bit limits.
  local = clampTicks(local);
  const std::int64_t localSeconds = unixSecondsOf(local);
  // Offsets a day either side cover any change near this reading (no zone moves by more).
  const std::int64_t before = zone.utcOffsetSeconds(localSeconds - 86'400);
  const std::int64_t after = zone.utcOffsetSeconds(localSeconds + 86'400);
  // The larger offset gives the earlier instant: the first occurrence of a repeated hour.
  for (const std::int64_t offset : {std::max(before, after), std::min(before, after)}) {
    // An offset fits when it is in force at the very instant it produces. If clocks go from +2 h
    // to +1 h at 01:00 UTC, a reading of 02:30 tries 7200 first, gets 00:30 UTC, where 7200 still
    // holds, and takes it.
    if (zone.utcOffsetSeconds(localSeconds - offset) == offset) return {local - offset * kTicksPerSecond};
  }
  // If clocks go from +1 h to +2 h at 01:00 UTC, a reading of 02:30 fits neither offset; the
  // earlier one gives 01:30 UTC, which the local clock shows as 03:30.
  return {local - before * kTicksPerSecond};  // in the skipped hour
}
}  // namespace

std::int64_t localTicks(Timestamp t) { return localTicksIn(detail::ZoneReading{}, t); }

Timestamp fromLocalTicks(std::int64_t local) { return fromLocalTicksIn(detail::ZoneReading{}, local); }

LocalDateTime toLocalDateTime(Timestamp t) {
  const std::int64_t local = localTicks(t);
  // Rounding down keeps the time of day non-negative even for a reading before 0001-01-01.
  const std::int64_t days = floorDiv(local, kTicksPerDay);
  const std::int64_t inDay = local - days * kTicksPerDay;
  LocalDateTime out;
  civilFromDays(days - kDaysBeforeUnixEpoch, &out.year, &out.month, &out.day);
  const std::int64_t seconds = inDay / kTicksPerSecond;
  out.hour = static_cast<int>(seconds / 3600);
  out.minute = static_cast<int>(seconds / 60 % 60);
  out.second = static_cast<int>(seconds % 60);
  out.ticks = static_cast<int>(inDay % kTicksPerSecond);
  return out;
}

namespace {
Timestamp addSecondsIn(const detail::ZoneReading& zone, Timestamp t, double seconds) {
  const double delta = seconds * static_cast<double>(kTicksPerSecond);
  // NaN compares false with both limits below and would slip through to llround.
  if (std::isnan(delta)) {
    eng::logWarn("time", "a clock was moved by NaN seconds; left unchanged");
    return t;
  }
  const std::int64_t local = localTicksIn(zone, t);
  // The range is tested in double first, since a huge delta would not fit the integer llround
  // returns.
  const double target = static_cast<double>(local) + delta;
  if (target < static_cast<double>(kMinTicks) || target > static_cast<double>(kMaxTicks)) {
    eng::logWarn("time", "a clock was moved beyond the years 1 to 9999; clamped");
    return fromLocalTicksIn(zone, target < 0 ? kMinTicks : kMaxTicks);
  }
  // Only the delta passes through double. Present-day counts have 18 digits, more than a double
  // holds exactly, so the sum is made in integers.
  return fromLocalTicksIn(zone, local + std::llround(delta));
}
}  // namespace

Timestamp addSeconds(Timestamp t, double seconds) { return addSecondsIn(detail::ZoneReading{}, t, seconds); }
Timestamp addMinutes(Timestamp t, double minutes) { return addSeconds(t, minutes * 60.0); }
Timestamp addHours(Timestamp t, double hours) { return addSeconds(t, hours * 3600.0); }
Timestamp addMinutes(Timestamp t, double minutes, const detail::ZoneReading& zone) {
  return addSecondsIn(zone, t, minutes * 60.0);
}

float TimeDiffernceCalculator(const std::string& text, const eng::WallClock& clock, std::string_view key) {
  // An unset clock is answered before the zone is looked at.
  if (text.empty()) return 0.0f;
  return TimeDiffernceCalculator(text, clock, detail::ZoneReading{}, key);
}

float TimeDiffernceCalculator(std::string_view text, const eng::WallClock& clock, const detail::ZoneReading& zone,
                              std::string_view key) {
  if (text.empty()) return 0.0f;
  const std::optional<Timestamp> then = parseTimestamp(text);
  if (!then) {
    logUnparsable(text, key);
    return 0.0f;
  }
  return TimeDiffernceCalculator(*then, clock, zone);
}

LocalNow localNow(const eng::WallClock& clock, const detail::ZoneReading& zone) {
  const Timestamp now = currentTimestamp(clock);
  return {now, localTicksIn(zone, now)};
}

float TimeDiffernceCalculator(Timestamp then, const eng::WallClock& clock, const detail::ZoneReading& zone) {
  return TimeDiffernceCalculator(then, localNow(clock, zone), zone);
}

float TimeDiffernceCalculator(Timestamp then, const LocalNow& now, const detail::ZoneReading& zone) {
  // Subtracts local readings, not UTC ticks, to match addSeconds, which also moves clocks on the
  // local face.
  const std::int64_t diff = now.localTicks - localTicksIn(zone, then);
  // Exact decimal rounding on the integer ticks: a double of the minutes would carry
  // binary error into the halfway test.
  std::int64_t hundredths = diff / kTicksPerHundredthMinute;
  const std::int64_t rest = diff % kTicksPerHundredthMinute;  // same sign as diff
  const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
  // A hundredth of a minute is 6,000,000 ticks. A diff of 9,000,000 gives 1 and exactly half; 1 is
  // odd, so it becomes 2, or 0.02 minutes. 15,000,000 gives 2 and a half, and stays 2.
  if (twice > kTicksPerHundredthMinute || (twice == kTicksPerHundredthMinute && hundredths % 2 != 0)) {
    // The division truncated toward zero, so rounding up in size means stepping away from zero on
    // the side of diff.
    hundredths += diff < 0 ? -1 : 1;
  }
  return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

int wholeMinutes(float minutes) {
  if (std::isnan(minutes)) return 0;
  // The limit is 2^31 because a float cannot hold INT_MAX; casting a value outside the int range
  // is undefined.
  if (minutes >= 2147483648.0f) return INT_MAX;
  // Strictly less, since -2^31 itself fits an int.
  if (minutes < -2147483648.0f) return INT_MIN;
  return static_cast<int>(minutes);  // truncates toward zero
}

// Part hours are dropped: 119.99 minutes is 1 hour and -90 is -1.
int wholeHours(float minutes) { return wholeMinutes(minutes / 60.0f); }

}  // namespace gf
