// A clock kept as text and as an instant: whichever was set last, the other reads the
// same as the plain text would (the stored form, what the calculator makes of it), a
// damaged text stays as it was, and a text without the local mark follows the zone.
#include <gtest/gtest.h>

#include <sstream>

#include "core/clock_text.h"
#include "core/timestamp.h"
#include "tests/core/zone_fixture.h"

namespace {

using gf::ClockText;
using gf::Timestamp;
using Reading = gf::ClockText::Reading;
using ClockTextTest = gf::test::ZoneTest;

TEST_F(ClockTextTest, TextsReadAsTheTimestampParserReadsThem) {
  const struct {
    const char* text;
    Reading reading;
  } cases[] = {
      {"", Reading::Empty},
      {"-8586237700854775808", Reading::Instant},      // 2020-01-01 UTC, as the game writes it
      {"-4611686018427387905", Reading::Instant},      // before the year 1
      {"637134336000000000", Reading::Instant},        // plain local ticks, never written by the game
      {"none", Reading::Damaged},
      {"-9223372036854775809", Reading::Damaged},      // past the 64 bits
      {"-8586237700854775808 ", Reading::Damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ClockText clock(c.text);
    EXPECT_EQ(clock.reading(), c.reading);
    if (c.reading == Reading::Instant) {
      EXPECT_EQ(clock.instant(), *gf::parseTimestamp(c.text));
    }
    EXPECT_EQ(clock.text(), c.text) << "the stored text is kept as it is";
    EXPECT_EQ(clock.empty(), c.reading == Reading::Empty);
  }
}

TEST_F(ClockTextTest, AnInstantSetIsWrittenAsItsTextWhenAskedAndReadsBackAsSet) {
  ClockText clock("damaged");
  for (const std::int64_t micros : {1'577'836'800'000'000LL, 1'740'823'200'123'456LL, -62'135'596'800'000'000LL}) {
    const Timestamp t = gf::timestampFromUnixMicros(micros);
    clock.set(t);
    EXPECT_FALSE(clock.empty());
    EXPECT_EQ(clock.reading(), Reading::Instant);
    EXPECT_EQ(clock.instant(), t);
    EXPECT_EQ(clock, gf::encodeTimestamp(t));
    const std::string copied = clock;  // reads as the text it stands for
    EXPECT_EQ(copied, gf::encodeTimestamp(t));
    std::ostringstream shown;
    shown << clock;
    EXPECT_EQ(shown.str(), copied);
  }
  // Beyond the years a timestamp holds: clamped as the text's writing clamps it.
  clock.set(Timestamp{gf::kMaxTicks + gf::kTicksPerDay * 400});
  EXPECT_EQ(clock.text(), gf::encodeTimestamp(Timestamp{gf::kMaxTicks}));
  EXPECT_EQ(clock.instant(), Timestamp{gf::kMaxTicks});
  // A text assigned after an instant wins again.
  clock = "-8586237700854775808";
  EXPECT_EQ(clock.instant(), *gf::parseTimestamp("-8586237700854775808"));
}

TEST_F(ClockTextTest, ATextWithoutTheLocalMarkFollowsAChangeOfZone) {
  const ClockText clock("637134336000000000");  // 2020-01-01 00:00 on the local clock
  EXPECT_EQ(clock.instant(), gf::timestampFromUnixMicros(1'577'836'800'000'000));
  if (!useBerlin()) GTEST_SKIP() << "no zone data for Europe/Berlin";
  EXPECT_EQ(clock.instant(), gf::timestampFromUnixMicros(1'577'833'200'000'000));
}

}  // namespace
