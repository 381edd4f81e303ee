// Timestamp texts, local clock readings, moving clocks and the elapsed-minutes
// calculator, including summer-time changes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/timestamp.h"
#include "core/utc_offset_cache.h"
#include "tests/core/zone_fixture.h"

namespace {

using gf::Timestamp;
using gf::test::ZoneTest;
// Ticks are tenths of a microsecond, which is why microseconds are multiplied by 10 throughout
// these tests.
constexpr std::int64_t kSecond = gf::kTicksPerSecond;

using TimestampTest = ZoneTest;

TEST_F(TimestampTest, InstantsAreWrittenAsTheirExactTexts) {
  // The text is the UTC tick count with bit 63 set, read as a signed number. 2020-01-01 is
  // 637134336000000000 ticks, and less 2^63 that gives -8586237700854775808. The first instant,
  // with count 0, is therefore exactly -2^63.
  const struct {
    const char* name;
    std::int64_t unixMicros;
    const char* text;
  } cases[] = {
      {"2020-01-01", 1'577'836'800'000'000, "-8586237700854775808"},
      {"1970-01-01", 0, "-8602016068854775808"},
      {"a second before 1970", -1'000'000, "-8602016068864775808"},
      {"1900-01-01", -2'208'988'800'000'000, "-8624105956854775808"},
      {"1066-10-14 09:30", -28'502'721'000'000'000, "-8887043278854775808"},
      {"0001-01-01", -62'135'596'800'000'000, "-9223372036854775808"},
      {"2038-01-19 03:14:08", 2'147'483'648'000'000, "-8580541232374775808"},
      {"9999-12-31 23:59:59", 253'402'300'799'000'000, "-6067993060864775808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::ManualWallClock clock(c.unixMicros);
    EXPECT_EQ(gf::timestampNow(clock), c.text);
    const auto parsed = gf::parseTimestamp(c.text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(gf::unixMicros(*parsed), c.unixMicros);
  }
  // Before 0001-01-01 the count is negative and 2^62 is added to it.
  EXPECT_EQ(gf::encodeTimestamp(Timestamp{-1}), "-4611686018427387905");
  // -1 + 2^62 is 4611686018427387903, and less 2^63 that is this text. The parser has to take the
  // 2^62 off again.
  EXPECT_EQ(gf::parseTimestamp("-4611686018427387905"), Timestamp{-1});
}

TEST_F(TimestampTest, EncodeAndParseRoundTripOverTheWholeRange) {
  // Steps by a 997th of the largest count, which samples the whole range in about a thousand
  // values. The steps need not land on the upper end, so that is checked by itself after the loop.
  for (std::int64_t ticks = gf::kMinTicks; ticks < gf::kMaxTicks; ticks += gf::kMaxTicks / 997) {
    const std::string text = gf::encodeTimestamp(Timestamp{ticks});
    // Bit 63 is set in every written text, so the sign is always there.
    EXPECT_EQ(text[0], '-');
    EXPECT_EQ(gf::parseTimestamp(text), Timestamp{ticks}) << text;
  }
  EXPECT_EQ(gf::parseTimestamp(gf::encodeTimestamp(Timestamp{gf::kMaxTicks})), Timestamp{gf::kMaxTicks});
}

TEST_F(TimestampTest, TextsThatAreNotTimestampsDoNotParse) {
  // The whole text has to be one decimal number within 64 bits: a space, a letter or a second sign
  // anywhere makes it fail, even when the length is that of a written text.
  for (const char* bad : {"", "-", "abc", "none", "-8586237700854775808x", " -8586237700854775808",
                          "-8586237700854775808 ", "99999999999999999999", "-99999999999999999999", "1.5", "--1",
                          "0x10",
                          // the written form's length, but past the 64 bits or not all digits
                          "-9223372036854775809", "-9999999999999999999", "-858623770085477580a",
                          "-8586237700854775-08", "-858623770085477580 ",
                          // bit 63 set but a date after the year 9999 (ticks 4e18)
                          "-5223372036854775808"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(gf::parseTimestamp(bad));
  }
}

TEST_F(TimestampTest, WithoutTheLocalMarkTheTicksAreTheLocalClockReading) {
  // 2020-01-01 00:00 as plain ticks, never written by the game.
  EXPECT_EQ(gf::parseTimestamp("637134336000000000"), gf::timestampFromUnixMicros(1'577'836'800'000'000));
  if (!useBerlin()) GTEST_SKIP() << "no zone data for Europe/Berlin";
  // Berlin is an hour ahead of UTC in January, so local midnight is 3600 seconds earlier as an
  // instant: 1577836800 becomes 1577833200.
  EXPECT_EQ(gf::parseTimestamp("637134336000000000"), gf::timestampFromUnixMicros(1'577'833'200'000'000));
}

TEST_F(TimestampTest, OutOfRangeInstantsAreClampedWhenWritten) {
  eng::LogCapture log;
  EXPECT_EQ(gf::parseTimestamp(gf::encodeTimestamp(Timestamp{gf::kMaxTicks + 5})), Timestamp{gf::kMaxTicks});
  EXPECT_TRUE(log.contains("[time]"));
  // Turning this many microseconds into ticks would overflow 64 bits, so the limit has to apply
  // before the multiplication.
  const eng::ManualWallClock farFuture(std::numeric_limits<std::int64_t>::max());
  // The clock counts whole microseconds, ten ticks each, so the latest reading it can give is the
  // largest count rounded down to a multiple of 10.
  EXPECT_EQ(gf::currentTimestamp(farFuture), Timestamp{gf::kMaxTicks - gf::kMaxTicks % 10});
  const eng::ManualWallClock farPast(std::numeric_limits<std::int64_t>::min());
  EXPECT_GE(gf::currentTimestamp(farPast).utcTicks, gf::kMinTicks);
}

TEST_F(TimestampTest, AClockKeyThatDoesNotParseIsLoggedAndCountsAsNow) {
  const eng::ManualWallClock clock(1'577'836'800'000'000);
  eng::LogCapture log;
  // An empty text means the clock was never set and is no damage: it gives the current time
  // without a log line. The line comes only for the damaged text below, and names both the key and
  // the text.
  EXPECT_EQ(gf::readTimestampOrNow("", "Fed3", clock), gf::currentTimestamp(clock));
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(gf::readTimestampOrNow("12:30 yesterday", "Fed3", clock), gf::currentTimestamp(clock));
  EXPECT_TRUE(log.contains("\"Fed3\"")) << log.text();
  EXPECT_TRUE(log.contains("12:30 yesterday")) << log.text();
}

TEST_F(TimestampTest, TheCalculatorGivesMinutesRoundedHalfToEven) {
  const std::int64_t now = 1'577'836'800'000'000;
  const eng::ManualWallClock clock(now);
  // Results are rounded to hundredths of a minute, with exact halves going to the even digit:
  // 0.125 gives 0.12 and 0.375 gives 0.38. A single tick over the half, as in "just over a half",
  // rounds up.
  const struct {
    const char* name;
    std::int64_t ticksAgo;
    float minutes;
  } cases[] = {
      {"now", 0, 0.0f},
      {"90 s old", 90 * kSecond, 1.5f},
      {"an hour ahead", -3600 * kSecond, -60.0f},
      {"0.125 min", 75 * kSecond / 10, 0.12f},
      {"0.375 min", 225 * kSecond / 10, 0.38f},
      {"-0.125 min", -75 * kSecond / 10, -0.12f},
      {"0.005 min", 3 * kSecond / 10, 0.0f},
      {"0.015 min", 9 * kSecond / 10, 0.02f},
      {"just over a half", 3 * kSecond / 10 + 1, 0.01f},
      {"a day", 86'400 * kSecond, 1440.0f},
      {"30 days and 0.6 s", (30 * 86'400 + 0) * kSecond + 6 * kSecond / 10, 43200.01f},
      {"3 ticks", 3, 0.0f},
      {"1900", (now + 2'208'988'800'000'000) * 10, 63'113'760.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Subtracting makes a positive ticksAgo an age, so instants in the past give positive minutes
    // and those ahead negative ones.
    const Timestamp then{gf::currentTimestamp(clock).utcTicks - c.ticksAgo};
    EXPECT_EQ(gf::TimeDiffernceCalculator(gf::encodeTimestamp(then), clock), c.minutes);
  }
}

TEST_F(TimestampTest, TheCalculatorTakesEmptyAndDamagedTextsAsNow) {
  const eng::ManualWallClock clock(1'577'836'800'000'000);
  eng::LogCapture log;
  EXPECT_EQ(gf::TimeDiffernceCalculator("", clock), 0.0f);
  EXPECT_EQ(log.text(), "");
  // The last argument is the key name, needed only for the log line. The result is the same 0 as
  // for an empty text.
  EXPECT_EQ(gf::TimeDiffernceCalculator("garbage", clock, "Life2"), 0.0f);
  EXPECT_TRUE(log.contains("\"Life2\"")) << log.text();
}

// The calculator subtracts local clock readings, not instants. From 01:30 to 03:30 it gives 120
// minutes though one hour has passed, and from 02:30 to the repeated 02:30 it gives 0.
TEST_F(TimestampTest, SummerTimeChangesShiftTheCalculatorByTheirSize) {
  if (!useBerlin()) GTEST_SKIP() << "no zone data for Europe/Berlin";
  // Each pair is one real hour apart.
  const struct {
    const char* name;
    std::int64_t thenMicros;
    float minutes;
  } cases[] = {
      {"summer time starts (01:30 CET to 03:30 CEST)", utcMicros(2021, 3, 28, 0, 30), 120.0f},
      {"summer time ends (02:30 CEST to 02:30 CET)", utcMicros(2021, 10, 31, 0, 30), 0.0f},
      {"an ordinary summer hour", utcMicros(2021, 7, 1, 10, 0), 60.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::ManualWallClock clock(c.thenMicros + 3'600'000'000LL);
    const std::string then = gf::encodeTimestamp(gf::timestampFromUnixMicros(c.thenMicros));
    EXPECT_EQ(gf::TimeDiffernceCalculator(then, clock), c.minutes);
  }
  // The same instants in a zone without summer time are an hour apart.
  ASSERT_TRUE(useZone("UTC"));
  const eng::ManualWallClock clock(utcMicros(2021, 3, 28, 1, 30));
  EXPECT_EQ(gf::TimeDiffernceCalculator(gf::encodeTimestamp(gf::timestampFromUnixMicros(utcMicros(2021, 3, 28, 0, 30))),
                                        clock),
            60.0f);
}

TEST_F(TimestampTest, ClocksMoveOnTheLocalClockFace) {
  if (!useBerlin()) GTEST_SKIP() << "no zone data for Europe/Berlin";
  // Saturday 12:00 CET, the day before summer time starts.
  const eng::ManualWallClock clock(utcMicros(2021, 3, 27, 11, 0));
  const Timestamp now = gf::currentTimestamp(clock);

  // The hours are added to the local reading: 12:00 stays 12:00 on the next day, although the
  // offset has grown by an hour in between.
  const Timestamp tomorrow = gf::addHours(now, 24);
  EXPECT_EQ(gf::toLocalDateTime(tomorrow), (gf::LocalDateTime{2021, 3, 28, 12, 0, 0}));
  EXPECT_EQ(gf::unixMicros(tomorrow), utcMicros(2021, 3, 28, 10, 0));  // 23 real hours later
  // The calculator also works on local readings, so it undoes addHours exactly: 24 hours ahead is
  // -1440, not the -1380 of real time.
  EXPECT_EQ(gf::TimeDiffernceCalculator(gf::encodeTimestamp(tomorrow), clock), -1440.0f);

  EXPECT_EQ(gf::TimeDiffernceCalculator(gf::encodeTimestamp(gf::addMinutes(now, -90)), clock), 90.0f);
  // Half a second ahead is -0.0083 minutes, which rounds to -0.01.
  EXPECT_EQ(gf::TimeDiffernceCalculator(gf::encodeTimestamp(gf::addSeconds(now, 0.5)), clock), -0.01f);
  // A step that is not a number leaves the clock where it was.
  EXPECT_EQ(gf::addSeconds(now, std::nan("")), now);
}

TEST_F(TimestampTest, RepeatedAndSkippedLocalHours) {
  if (!useBerlin()) GTEST_SKIP() << "no zone data for Europe/Berlin";
  const auto localTicksOf = [](int y, int mo, int d, int h, int mi) {
    return utcMicros(y, mo, d, h, mi) * 10 + gf::kUnixEpochTicks;  // the reading, as if it were UTC
  };
  // 02:30 on 31 October 2021 happens twice: the first time is 00:30 UTC (CEST).
  EXPECT_EQ(gf::unixMicros(gf::fromLocalTicks(localTicksOf(2021, 10, 31, 2, 30))), utcMicros(2021, 10, 31, 0, 30));
  // 02:30 on 28 March 2021 never happens: read with the winter offset, it is 01:30 UTC.
  EXPECT_EQ(gf::unixMicros(gf::fromLocalTicks(localTicksOf(2021, 3, 28, 2, 30))), utcMicros(2021, 3, 28, 1, 30));
  // Ordinary readings go back and forth exactly.
  const Timestamp t = gf::timestampFromUnixMicros(utcMicros(2021, 7, 1, 10, 0) + 123);
  EXPECT_EQ(gf::fromLocalTicks(gf::localTicks(t)), t);
}

TEST_F(TimestampTest, LocalReadingsFollowTheZoneAtEveryInstant) {
  // St. John's changes at 02:00 local, half past a UTC hour: an hour-wide cache would
  // be wrong for half an hour.
  if (!useZone("America/St_Johns", -12'600, -9'000)) GTEST_SKIP() << "no zone data for America/St_Johns";
  // 02:00 local at three and a half hours behind UTC is 05:30 UTC. Divided down to seconds, as the
  // offset lookup takes them.
  const std::int64_t change = utcMicros(2021, 3, 14, 5, 30) / 1'000'000;
  // From change - 1800 to change + 1799 is exactly one UTC hour, 05:00:00 to 05:59:59, whose
  // halves have different offsets.
  for (std::int64_t s : {change - 1800, change - 1, change, change + 1, change + 1799, change - 1799, change + 3600}) {
    SCOPED_TRACE(s - change);
    const Timestamp t = gf::timestampFromUnixMicros(s * 1'000'000);
    EXPECT_EQ(gf::localTicks(t) - t.utcTicks, eng::localUtcOffsetSeconds(s) * kSecond);
  }
  // A change of TZ is seen at once.
  const Timestamp t = gf::timestampFromUnixMicros(utcMicros(2021, 1, 1));
  EXPECT_EQ(gf::localTicks(t) - t.utcTicks, -12'600 * kSecond);
  ASSERT_TRUE(useZone("UTC"));
  // Asks for the same instant as before the switch, so an offset kept from the former zone would
  // show.
  EXPECT_EQ(gf::localTicks(t), t.utcTicks);
}

// The zone cache knows TZ unchanged from a look at the environment's entries, not from
// a walk of its names: every way the environment can change must still be seen at once.
TEST_F(TimestampTest, EveryChangeOfTheEnvironmentThatMovesTzIsSeenAtOnce) {
  // putenv keeps the pointer and does not copy, so the buffer must outlive the call and is static.
  // Its value part is five characters long, the same as the one later written over it, so the
  // terminator stays in place.
  static char putBuffer[] = "TZ=EEE-4";
  static char* ownArray[] = {const_cast<char*>("TZ=GGG-1"), nullptr};
  // The array in use when it is replaced (setenv may have moved it since the start).
  static char** inUse = nullptr;
  // The steps run in order, each on the environment the one before left, so they cannot be
  // rearranged freely. In these TZ values the sign is turned round: AAA-3 is three hours ahead of
  // UTC, BBB+5 five behind. Successive values have different offsets, so a stale one shows.
  const struct {
    const char* what;
    std::function<void()> edit;
  } steps[] = {
      {"TZ set", [] { setenv("TZ", "AAA-3", 1); }},
      {"TZ replaced", [] { setenv("TZ", "BBB+5", 1); }},
      {"TZ removed: the system's zone", [] { unsetenv("TZ"); }},
      {"another variable added, then TZ", [] { setenv("GF_ZONE_TEST_A", "1", 1), setenv("TZ", "CCC-7", 1); }},
      {"an earlier variable removed", [] { unsetenv("GF_ZONE_TEST_A"); }},
      {"then TZ replaced", [] { setenv("TZ", "DDD+2", 1); }},
      {"TZ put as a buffer", [] { putenv(putBuffer); }},
      {"the put buffer rewritten in place", [] { std::memcpy(putBuffer + 3, "FFF+6", 5); }},
      {"TZ removed, another variable in its place",
       [] { unsetenv("TZ"), setenv("GF_ZONE_TEST_B", "1", 1); }},
      {"TZ back to a value it had", [] { setenv("TZ", "BBB+5", 1); }},
      {"a new environment array", [] { inUse = environ, environ = ownArray; }},
      {"the old array again", [] { environ = inUse; }},
      {"nothing", [] {}},
      {"the environment cleared", [] { clearenv(); }},
      {"a smaller one set in its place", [] { setenv("TZ", "HHH-9", 1); }},
  };
  // Put back as it was after the steps: the other tests of this program read it.
  std::vector<std::pair<std::string, std::string>> before;
  // Copies names and values as strings, because the steps replace and clear the array these
  // pointers come from.
  for (char** e = environ; e && *e; ++e)
    if (const char* eq = std::strchr(*e, '=')) before.emplace_back(std::string(*e, static_cast<std::size_t>(eq - *e)), eq + 1);
  const Timestamp t = gf::timestampFromUnixMicros(utcMicros(2021, 1, 1));
  const std::int64_t s = utcMicros(2021, 1, 1) / 1'000'000;
  (void)gf::localTicks(t);  // the cache knows the fixture's zone
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit();
    // Makes the C library take up the edited TZ before the two readings are compared.
    tzset();
    EXPECT_EQ(gf::localTicks(t) - t.utcTicks, eng::localUtcOffsetSeconds(s) * kSecond)
        << "TZ is " << (std::getenv("TZ") ? std::getenv("TZ") : "unset");
  }
  // Clearing first also removes the variables the steps added. setenv copies its arguments, so
  // nothing in the environment points into the vector afterwards.
  clearenv();
  for (const auto& [name, value] : before) setenv(name.c_str(), value.c_str(), 1);
}

// The zone cache answers hours it holds without asking the OS, and a life pass reads
// now once for several clocks: both against the plain answers over random instants of
// zones with summer time (one whose changes fall at half past a UTC hour).
TEST_F(TimestampTest, CachedReadingsAndOneMomentAgreeWithThePlainAnswers) {
  // january and july are the offsets in seconds that useZone expects of the zone. The second entry
  // is a rule spelled out in TZ itself: one hour ahead of UTC, with summer time from 1 March at
  // 07:00 to the last Sunday of October at 03:00.
  const struct {
    const char* tz;
    std::optional<int> january, july;
  } zones[] = {
      {"UTC", {}, {}},
      {"WWW-1SSS,J60/7,M10.5.0/3", 3600, 7200},
      {"America/St_Johns", -12'600, -9'000},
      {"Europe/Berlin", 3600, 7200},
  };
  // A fixed seed, so a failing pair of instants comes up again on the next run.
  std::mt19937_64 rng(18);
  const std::int64_t from = utcMicros(2020, 1, 1) / 1'000'000, to = utcMicros(2023, 1, 1) / 1'000'000;
  // The second instant lies within three days of the first, so pairs near a change often have it
  // between them.
  std::uniform_int_distribution<std::int64_t> instant(from, to), near(-3 * 86'400, 3 * 86'400);
  for (const auto& z : zones) {
    SCOPED_TRACE(z.tz);
    // Goes on to the next zone instead of skipping the test, so the zones that are available are
    // still checked.
    if (!useZone(z.tz, z.january, z.july)) continue;  // no zone data for it here
    for (int i = 0; i < 2000; ++i) {
      const std::int64_t nowSeconds = instant(rng);
      const std::int64_t thenSeconds = nowSeconds + near(rng);
      const Timestamp now = gf::timestampFromUnixMicros(nowSeconds * 1'000'000 + 123);
      const Timestamp then = gf::timestampFromUnixMicros(thenSeconds * 1'000'000);
      EXPECT_EQ(gf::localTicks(then) - then.utcTicks, eng::localUtcOffsetSeconds(thenSeconds) * kSecond) << thenSeconds;
      eng::ManualWallClock clock(nowSeconds * 1'000'000 + 123);
      const gf::detail::ZoneReading zone;
      const gf::LocalNow moment = gf::localNow(clock, zone);
      EXPECT_EQ(moment.instant, now);
      EXPECT_EQ(moment.localTicks - now.utcTicks, eng::localUtcOffsetSeconds(nowSeconds) * kSecond) << nowSeconds;
      // The form taking a moment already read must agree with the one that parses the text and
      // reads the clock itself.
      EXPECT_EQ(gf::TimeDiffernceCalculator(then, moment, zone),
                gf::TimeDiffernceCalculator(gf::encodeTimestamp(then), clock))
          << nowSeconds << " " << thenSeconds;
    }
  }
}

TEST_F(TimestampTest, LocalDatesAndTimes) {
  // The last field is the ticks within the second: 5 microseconds are 50. One microsecond before
  // 1970 has to round down to 23:59:59 of the day before, with 9999990 ticks, and not toward zero.
  const struct {
    std::int64_t unixMicros;
    gf::LocalDateTime expected;
  } cases[] = {
      {utcMicros(2020, 1, 1), {2020, 1, 1, 0, 0, 0}},
      {utcMicros(2024, 2, 29, 23, 59, 59) + 5, {2024, 2, 29, 23, 59, 59, 50}},
      {-1, {1969, 12, 31, 23, 59, 59, 9'999'990}},
      {utcMicros(1066, 10, 14, 9, 30), {1066, 10, 14, 9, 30, 0}},
      {-62'135'596'800'000'000, {1, 1, 1, 0, 0, 0}},
      {253'402'300'799'000'000, {9999, 12, 31, 23, 59, 59}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unixMicros);
    EXPECT_EQ(gf::toLocalDateTime(gf::timestampFromUnixMicros(c.unixMicros)), c.expected);
  }
  if (!useBerlin()) GTEST_SKIP() << "no zone data for Europe/Berlin";
  EXPECT_EQ(gf::toLocalDateTime(gf::timestampFromUnixMicros(utcMicros(2020, 1, 1))), (gf::LocalDateTime{2020, 1, 1, 1}));
}

TEST(WholeMinutes, TruncateTowardZero) {
  // Minutes beyond an int stop at its limits, and NaN gives 0. Hours come from the float and not
  // from the limited minutes: 1e10 / 60 is about 166666666.7, and the nearest float to that is
  // 166666672.
  const struct {
    float minutes;
    int whole;
    int hours;
  } cases[] = {
      {0.0f, 0, 0},       {59.99f, 59, 0},     {60.0f, 60, 1},          {-0.5f, 0, 0},
      {-61.0f, -61, -1},  {1439.99f, 1439, 23}, {-119.99f, -119, -1},   {1e10f, INT_MAX, 166'666'672},
      {-1e10f, INT_MIN, -166'666'672}, {std::numeric_limits<float>::quiet_NaN(), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutes);
    EXPECT_EQ(gf::wholeMinutes(c.minutes), c.whole);
    EXPECT_EQ(gf::wholeHours(c.minutes), c.hours);
  }
}

}  // namespace
