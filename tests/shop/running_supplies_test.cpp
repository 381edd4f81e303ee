// The badges of the timed supplies: shown while a supply runs, stacked without gaps, each
// with its time left as a clock; gone when the supply ends.
#include <gtest/gtest.h>

#include "core/supply_state.h"
#include "core/timestamp.h"
#include "shop/running_supplies.h"
#include "shop_fixture.h"
#include "ui/toast.h"

namespace {

using shoptest::ShopGameTest;

// Checks the time left of running supplies, first as a plain sum and then on the badges. The sum
// is tested without a game by passing start times and a manual clock to supplySecondsLeft(). The
// badge test starts supplies by name in a launched game and reads the texts and positions. It
// works with two times: clock_ is the wall clock that supplies count by and run() lets frames
// pass, so it moves the clock first and then runs before it reads a badge.
const std::string kBadges = "Canvas/HUD/RunningSupplies";

TEST(RunningSupplyClock, TimeLeftCountsFromTheStartAndNeverBelowZero) {
  eng::ManualWallClock clock(shoptest::kStartMicros);
  const std::string now = gf::timestampNow(clock);
  struct Case {
    double startedSecondsAgo;
    int hours;
    double left;
  };
  const Case cases[] = {
      {0, 24, 86400}, {90, 24, 86310}, {3600, 1, 0}, {7200, 1, 0}, {-600, 6, 6 * 3600 + 600},  // a start ahead: more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startedSecondsAgo) + " s ago, " + std::to_string(c.hours) + " h");
    // A second clock, set back by the given seconds, writes the start time in the game's own
    // format. Started 90 s ago with 24 h to run, 86400 - 90 leaves 86310; 7200 s ago with 1 h
    // would give -3600 and stops at 0.
    eng::ManualWallClock then(shoptest::kStartMicros - static_cast<std::int64_t>(c.startedSecondsAgo * 1e6));
    EXPECT_NEAR(gf::supplySecondsLeft(gf::timestampNow(then), c.hours, clock), c.left, 1e-6);
  }
  EXPECT_NEAR(gf::supplySecondsLeft("not a clock", 48, clock), 48 * 3600, 1e-6) << "an unreadable start counts as now";
  EXPECT_NEAR(gf::supplySecondsLeft(now, 48, clock), 48 * 3600, 1e-6);
}

class RunningBadgeTest : public ShopGameTest {
 protected:
  std::string badge(const char* name) { return kBadges + "/" + name; }
  gf::SupplyState& state() { return eng::context<gf::SupplyState>(world()); }
};

TEST_F(RunningBadgeTest, ABadgePerRunningSupplyWithItsTimeLeftStackedFromTheTop) {
  launch();
  for (const char* name : {"AutoFeeder", "Snail", "InstaValue", "Magic"}) EXPECT_FALSE(shown(badge(name))) << name;

  call(shoptest::kSupplies, "MagicExist");
  run(0.3);
  ASSERT_TRUE(shown(badge("Magic")));
  EXPECT_EQ(text(badge("Magic/Text")), "6:00:00") << "six hours, the seconds rounded up";
  EXPECT_EQ(object(badge("Magic")).transform().localPosition().y, 0) << "the only badge stands at the top";

  call(shoptest::kSupplies, "FeederAuto");
  run(0.3);
  ASSERT_TRUE(shown(badge("AutoFeeder")));
  EXPECT_EQ(text(badge("AutoFeeder/Text")), "24:00:00");
  // The feeder started after the magic but takes the top place, so the stack follows a fixed order
  // and not the order of starting.
  EXPECT_EQ(object(badge("AutoFeeder")).transform().localPosition().y, 0);
  EXPECT_EQ(object(badge("Magic")).transform().localPosition().y, -gf::kRunningBadgeStep) << "stacked, no gap";

  // 90 minutes off the feeder's 24 hours leave the 22:30:00 expected below.
  clock_.advanceSeconds(90 * 60);
  run(0.3);
  EXPECT_EQ(text(badge("AutoFeeder/Text")), "22:30:00") << "the clock moves as time passes";
  EXPECT_TRUE(touch(badge("AutoFeeder")));
  EXPECT_EQ(eng::context<gf::ToastLog>(world()).last(), "Auto Feeder: 22:30:00 left") << "a tap names the supply";

  // The supply routine ends the magic at its first pass after six hours.
  clock_.advanceSeconds(5 * 3600);
  // Moving the clock does not end a supply by itself; the routine has to make a pass, and 61 s
  // leave room for one. By now 6.5 hours have gone: past the magic's 6, well within the feeder's
  // 24.
  run(61);
  EXPECT_FALSE(state().isMagicExist);
  EXPECT_FALSE(shown(badge("Magic")));
  EXPECT_TRUE(shown(badge("AutoFeeder")));
}

}  // namespace
