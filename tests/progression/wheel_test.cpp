// The fortune wheel: where a spin stops and what it pays, the offers by the free-spin
// clock across restarts and a crash, and a spin cut short by quitting or crashing paid
// once for one gem.
#include <gtest/gtest.h>

#include "aquarium/static_functions_tembry.h"
#include "core/content.h"
#include "progression/fortune_wheel.h"
#include "progression/wheel_content.h"
#include "tests/aquarium/tank_fixture.h"

namespace {
using namespace aquariumtest;
namespace key = gf::key;

constexpr const char* kPanel = "Canvas/Panels/Wheel/WheelPanel";
constexpr double kHour = 3600;

TEST(WheelSpin, SectorsByStoppingAngleAndDecelerationBands) {
  struct Case {
    float z;
    int sector;
  };
  // Each sector spans 36 degrees, with sector 0 centred on 0, from 342 up to but not including 18.
  // Numbers fall as the angle grows, so 18 starts sector 9. Angles outside one turn wrap: -18 is
  // 342, and 378 is 18.
  for (const Case c : {Case{342, 0}, Case{359.99f, 0}, Case{0, 0}, Case{17.99f, 0}, Case{18, 9}, Case{53.99f, 9},
                       Case{306, 1}, Case{341.99f, 1}, Case{-18, 0}, Case{378, 9}}) {
    SCOPED_TRACE(c.z);
    EXPECT_EQ(gf::wheelSector(c.z), c.sector);
  }
  // The slower the wheel, the harder it brakes. The limits belong to the slower band: 2.51 still
  // gets 0.068, while exactly 2.5 already gets 0.1015.
  EXPECT_FLOAT_EQ(gf::wheelDeceleration(2.51f), 0.068f);
  EXPECT_FLOAT_EQ(gf::wheelDeceleration(2.5f), 0.1015f);
  EXPECT_FLOAT_EQ(gf::wheelDeceleration(2.0f), 0.135f);
}

TEST(WheelSpin, PrizesBySector) {
  gf::WheelContent c;
  // Some entries are there to be ignored: sector 0 has 10 but pays nothing, and sector 7 has 40
  // but gives 5 lives. Sectors 1, 2, 4 and 9 pay the amount in their entry.
  c.values = {10, 9, 10, 0, 50, 100, 0, 40, 0, 2};
  struct Case {
    int sector;
    gf::WheelPrizeKind kind;
    int amount;
    bool again;
  };
  using K = gf::WheelPrizeKind;
  for (const Case x : {Case{0, K::Nothing, 0, true}, Case{1, K::Supply, 9, false}, Case{2, K::Coins, 10, true},
                       Case{3, K::Nothing, 0, false}, Case{4, K::Coins, 50, false}, Case{7, K::Lives, 5, false},
                       Case{9, K::Gems, 2, false}}) {
    SCOPED_TRACE(x.sector);
    const gf::WheelPrize p = gf::wheelPrize(c, x.sector);
    EXPECT_EQ(p.kind, x.kind);
    EXPECT_EQ(p.amount, x.amount);
    EXPECT_EQ(p.spinAgain, x.again);
  }
}

TEST(WheelContentFile, BadTablesAreRefusedWithTheirPlace) {
  const auto good = R"({"values": [0, 9, 20, 10, 50, 100, 0, 5, 0, 2],
    "labels": ["a","b","c","d","e","f","g","h","i","j"], "icons": ["","","","","","","","","",""]})"_json;
  EXPECT_EQ(gf::parseWheel(good, "wheel.json").values[5], 100);
  struct Case {
    const char* path;
    nlohmann::json value;
    const char* says;
  };
  // Entry 1 names a supply rather than an amount, so 0 is refused there although the good table
  // has 0 in other places. The first row replaces the ten values with three.
  for (const Case& c : {Case{"/values", {0, 9, 20}, "values"}, Case{"/values/4", -5, "values[4]"},
                        Case{"/values/1", 0, "supply number"}, Case{"/labels/2", "", "labels[2]"}}) {
    SCOPED_TRACE(c.path);
    nlohmann::json bad = good;
    bad[nlohmann::json::json_pointer(c.path)] = c.value;
    try {
      (void)gf::parseWheel(bad, "wheel.json");
      ADD_FAILURE() << "accepted";
    } catch (const gf::ContentError& e) {
      // The message must name the damaged place, down to the index where there is one, so that a
      // bad entry can be found in the file.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

class WheelTest : public TankTest {
 protected:
  // Looked up afresh on each call, because quitting and launching again builds a new world and a
  // kept reference would point into the old one.
  gf::FortuneWheelManager& wheel() {
    return *eng::find(world(), std::string(kPanel) + "/WheelDisc")->get<gf::FortuneWheelManager>();
  }
  bool shown(const std::string& path) { return eng::find(world(), path)->activeInHierarchy(); }
  void tap(const std::string& path) { ASSERT_TRUE(eng::tapObject(world(), *eng::find(world(), path))) << path; }
  void openWheel() {
    tap("Canvas/HUD/WheelBtn");
    ASSERT_TRUE(shown(kPanel));
  }
  // Goes through every sector instead of stopping at the first lit one, so that two lit at once is
  // reported. Returns -1 when none is lit.
  int litSector() {
    int lit = -1;
    for (int i = 0; i < gf::kWheelSectors; ++i)
      if (eng::find(world(), std::string(kPanel) + "/WheelDisc/Sectors/Sector" + std::to_string(i))->activeSelf()) {
        EXPECT_EQ(lit, -1) << "one sector lit";
        lit = i;
      }
    return lit;
  }
};

TEST_F(WheelTest, EachStartSpeedStopsOnItsSectorAndPaysItOnce) {
  // Golden stops of spins from rest at 0 degrees (the same steps in any frame rate).
  struct Case {
    float speed;
    int sector;
    int coins, gems, lives, medicine;
    bool spinAgain;
  };
  for (const Case c : {Case{5.5f, 3, 0, 0, 0, 0, true}, Case{5.6f, 4, 50, 0, 0, 0, false},
                       Case{5.9f, 5, 100, 0, 0, 0, false}}) {
    SCOPED_TRACE(c.speed);
    open();
    // The key names run against the prize names: coins are stored under `key::Gems` and gems under
    // `key::coins`. The three balances start at different values above 0, so a prize paid into the
    // wrong one shows up.
    store().setInt(key::Gems, 10);
    store().setInt(key::coins, 1);
    store().setInt(key::Lifes, 2);
    launch();
    openWheel();
    ASSERT_TRUE(wheel().Go(c.speed));
    EXPECT_FALSE(wheel().Go(6)) << "no second spin while one runs";
    // The sector is worked out and stored as soon as the spin starts, before the wheel has turned.
    // The animation must then arrive at that same sector, and a game that ends early still knows
    // what it owes.
    EXPECT_EQ(store().getInt(gf::kWheelPendingKey), c.sector) << "settled at the start";
    // Gives the wheel at most 40 runs of 0.5 s, so a spin that never ends fails the next assertion
    // instead of hanging the test.
    for (int frame = 0; frame < 40 && wheel().inAction; ++frame) run(0.5, 1.0 / 30);  // an uneven frame rate
    ASSERT_FALSE(wheel().inAction);
    EXPECT_EQ(gf::wheelSector(wheel().angle()), c.sector);
    EXPECT_EQ(litSector(), c.sector) << "the sector shown is the one paid";
    EXPECT_EQ(wheel().value, c.sector);
    EXPECT_EQ(store().getInt(key::Gems), 10 + c.coins);
    EXPECT_EQ(store().getInt(key::coins), 1 + c.gems);
    EXPECT_EQ(store().getInt(key::Lifes), 2 + c.lives);
    // The pending key goes away with the payment; if it stayed, the next start would pay the same
    // spin again.
    EXPECT_FALSE(store().hasKey(gf::kWheelPendingKey));
    EXPECT_EQ(shown(std::string(kPanel) + "/SpinAgainBtn"), c.spinAgain);
    run(5);
    EXPECT_EQ(store().getInt(key::Gems), 10 + c.coins) << "paid once";
    quit();
  }
}

TEST_F(WheelTest, APaidSpinTakesOneGemAndWithoutGemsSaysSo) {
  open();
  launch();
  openWheel();
  tap(std::string(kPanel) + "/CloseBtn");  // the first visit offers the free spin; the gem spin is wired too
  openWheel();
  wheel().GemsCall();
  EXPECT_FALSE(wheel().inAction);
  eng::GameObject* noGems = eng::findByName(world(), "noGems");
  ASSERT_NE(noGems, nullptr);
  EXPECT_TRUE(noGems->activeInHierarchy()) << "the message says why nothing turns";
  // Two gems, so that a second charge would be possible: 2 - 1 = 1 shows the press in mid-spin
  // took nothing.
  store().setInt(key::coins, 2);
  wheel().GemsCall();
  EXPECT_TRUE(wheel().inAction);
  wheel().GemsCall();  // pressed again mid-spin
  EXPECT_EQ(store().getInt(key::coins), 1) << "one gem for one spin";
}

TEST_F(WheelTest, TheFreeSpinComesBackExactlyTwentyFourHoursLaterAcrossACrash) {
  open();
  launch();
  openWheel();
  EXPECT_TRUE(shown(std::string(kPanel) + "/FreeSpinBtn")) << "a first visit offers the free spin";
  tap(std::string(kPanel) + "/FreeSpinBtn");
  EXPECT_EQ(store().getInt(key::spinWheel), 1);
  crash();  // before any save: the free-spin clock was stored with the spin
  wait(1);
  launch();
  run(20);
  // The steps are measured from the stored time of the spin, not from now, since the wait and the
  // 20 s run have moved the clock on.
  const std::int64_t spunAt = gf::unixMicros(*gf::parseTimestamp(store().getString(key::spinTime)));
  struct Step {
    double hoursLater;
    bool free;
  };
  for (const Step s : {Step{23.99, false}, Step{24.0, true}}) {
    SCOPED_TRACE(s.hoursLater);
    quit();
    // The clock is moved while the game is closed, so the offer depends on the stored time alone.
    // 23.99 hours is 36 s short of the full day; at exactly 24 hours the free spin must already be
    // back.
    clock_.set(spunAt + static_cast<std::int64_t>(s.hoursLater * kHour * 1e6));
    launch();
    openWheel();
    EXPECT_EQ(shown(std::string(kPanel) + "/FreeSpinBtn"), s.free);
    EXPECT_EQ(shown(std::string(kPanel) + "/GemSpinBtn"), !s.free);
  }
}

TEST_F(WheelTest, AGameEndedMidSpinPaysOnceAtTheNextStartForOneGem) {
  for (const bool crashes : {false, true}) {
    SCOPED_TRACE(crashes ? "crash" : "quit");
    open();
    store().setInt(key::Gems, 10);
    store().setInt(key::coins, 3);
    launch();
    openWheel();
    wheel().GemsCall();
    ASSERT_TRUE(wheel().inAction);
    // This spin's speed is not chosen by the test, so the expected prize is worked out from the
    // stored sector and the wheel's loaded content.
    const int sector = store().getInt(gf::kWheelPendingKey);
    const gf::WheelPrize prize = gf::wheelPrize(eng::context<gf::WheelContent>(world()), sector);
    // Half a second leaves the wheel still turning, so the prize has not been paid when the game
    // ends.
    run(0.5);
    if (crashes) crash();
    else quit();
    launch();
    // Of 3 gems one went on the spin, leaving 2, and a gem prize is added to that. The coins below
    // start at 10 and grow only if the sector pays coins.
    EXPECT_EQ(store().getInt(key::coins), 2 + (prize.kind == gf::WheelPrizeKind::Gems ? prize.amount : 0));
    EXPECT_EQ(store().getInt(key::Gems), 10 + (prize.kind == gf::WheelPrizeKind::Coins ? prize.amount : 0));
    EXPECT_FALSE(store().hasKey(gf::kWheelPendingKey));
    quit();
    launch();
    // The second start finds no pending key, so the balance must be the same as after the first.
    EXPECT_EQ(store().getInt(key::Gems), 10 + (prize.kind == gf::WheelPrizeKind::Coins ? prize.amount : 0))
        << "not paid again";
    quit();
  }
}

TEST_F(WheelTest, ADamagedPendingPrizeIsDroppedWithNothingPaid) {
  // Valid sectors run from 0 to 9, so these are one below, one above and far outside. The launch
  // must remove the key as well as pay nothing, or the bad value would come up at every start.
  for (const int damaged : {-1, 10, 99999}) {
    SCOPED_TRACE(damaged);
    open();
    store().setInt(key::Gems, 10);
    store().setInt(gf::kWheelPendingKey, damaged);
    launch();
    EXPECT_FALSE(store().hasKey(gf::kWheelPendingKey));
    EXPECT_EQ(store().getInt(key::Gems), 10);
    quit();
  }
}

}  // namespace
