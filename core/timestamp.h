// The timestamp string behind every clock of the game, and the elapsed-minutes
// calculator that reads those clocks.
//
// A timestamp is the decimal text of a signed 64-bit value: bits 0–61 the instant as
// UTC ticks of 100 ns since 0001-01-01 00:00:00 UTC (2^62 added to a negative count),
// bit 62 clear, bit 63 set as the mark of a local time. So the text starts with "-"
// and is 20 characters long for present-day dates: 2020-01-01 00:00:00 UTC is
// -8586237700854775808. Other tools read these texts, so the form is kept exactly.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"

namespace gf {

namespace detail {
class ZoneReading;
}

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
// The dates a timestamp holds: 0001-01-01 to 9999-12-31, with a day of room either side
// for the local offset. Encoding clamps to this range; parsing rejects what lies outside.
inline constexpr std::int64_t kMinTicks = -kTicksPerDay + 1;
inline constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999 + kTicksPerDay;

// An instant: UTC ticks of 100 ns since 0001-01-01 00:00:00 UTC.
struct Timestamp {
  std::int64_t utcTicks = 0;
  friend auto operator<=>(Timestamp, Timestamp) = default;
};

// No clock of the game can be older than 2020-01-01 00:00:00 UTC: the game did not exist.
inline constexpr Timestamp kFirstGameClock{kUnixEpochTicks + 1'577'836'800LL * kTicksPerSecond};

[[nodiscard]] Timestamp timestampFromUnixMicros(std::int64_t unixMicros);
[[nodiscard]] std::int64_t unixMicros(Timestamp t);
[[nodiscard]] Timestamp currentTimestamp(const eng::WallClock& clock);

[[nodiscard]] std::string encodeTimestamp(Timestamp t);
// The same text written into `out`, whose buffer is kept (a clock moved every minute
// of a fish's life costs no allocation).
void encodeTimestampInto(Timestamp t, std::string& out);
// The stored text of now.
[[nodiscard]] std::string timestampNow(const eng::WallClock& clock);
// Decimal signed 64-bit text, nothing around it. With bit 63 clear (never written by
// the game) the low 62 bits are taken as the local clock reading itself. Nullopt when
// the text is not such a number or the date lies outside kMinTicks..kMaxTicks.
[[nodiscard]] std::optional<Timestamp> parseTimestamp(std::string_view text);
// What a clock key reads as: the empty text is now; a text that does not parse is
// logged with `key` and counts as now.
[[nodiscard]] Timestamp readTimestampOrNow(std::string_view text, std::string_view key,
                                           const eng::WallClock& clock);

// The local clock reading at an instant (UTC + the TZ offset in force then), as ticks
// since 0001-01-01 00:00:00 local time.
[[nodiscard]] std::int64_t localTicks(Timestamp t);
// The instant of a local clock reading. An ambiguous reading (the repeated hour when
// summer time ends) takes its first occurrence; one in the skipped hour when summer
// time starts is read with the offset before the change.
[[nodiscard]] Timestamp fromLocalTicks(std::int64_t localTicks);

struct LocalDateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int ticks = 0;  // the 100-ns ticks within the second
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};
[[nodiscard]] LocalDateTime toLocalDateTime(Timestamp t);

// Moving a clock: on the local clock face, as the game does it, so "now plus 24 hours"
// is the same local time tomorrow and the calculator reads it as exactly -1440 minutes.
[[nodiscard]] Timestamp addSeconds(Timestamp t, double seconds);
[[nodiscard]] Timestamp addMinutes(Timestamp t, double minutes);
[[nodiscard]] Timestamp addHours(Timestamp t, double hours);
// With the zone looked at already (a pass over several clocks at one moment).
[[nodiscard]] Timestamp addMinutes(Timestamp t, double minutes, const detail::ZoneReading& zone);

// Minutes from the timestamp text to now on the local clock (a change of the local
// offset in between, summer time, shifts the result by its size), rounded to 2
// decimals with halves to even; negative for a timestamp in the future. The empty text
// is now (0); a text that does not parse is logged (with `key` when given) and also
// counts as now.
[[nodiscard]] float TimeDiffernceCalculator(const std::string& text, const eng::WallClock& clock,
                                            std::string_view key = {});
// The same with the zone looked at already.
[[nodiscard]] float TimeDiffernceCalculator(std::string_view text, const eng::WallClock& clock,
                                            const detail::ZoneReading& zone, std::string_view key = {});
// The same from the instant a timestamp text reads as.
[[nodiscard]] float TimeDiffernceCalculator(Timestamp then, const eng::WallClock& clock,
                                            const detail::ZoneReading& zone);

// Now read once for a calculation over several clocks at one moment (a fish's life
// pass): the instant and its local clock reading in the zone looked at already.
struct LocalNow {
  Timestamp instant;
  std::int64_t localTicks = 0;
};
[[nodiscard]] LocalNow localNow(const eng::WallClock& clock, const detail::ZoneReading& zone);
// The calculator from that moment: the same result as asking the clock at that moment.
[[nodiscard]] float TimeDiffernceCalculator(Timestamp then, const LocalNow& now, const detail::ZoneReading& zone);

// Whole minutes and whole hours of a calculator result: truncated toward zero, clamped
// to the int range (NaN gives 0).
[[nodiscard]] int wholeMinutes(float minutes);
[[nodiscard]] int wholeHours(float minutes);

}  // namespace gf
