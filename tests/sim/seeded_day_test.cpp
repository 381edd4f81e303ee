// A seeded day of a sixty-fish tank in the headless runner ends in exactly the saved
// state it always has: every fish's place to the last bit of its float, its clocks, the
// coins, the deaths. The frame loop's shortcuts (moves worked out only when read, waits
// filed by when they are due, clocks kept as numbers between saves) must leave what a
// plain step of every routine and tween each frame would leave, in the same order of
// random draws; any drift in a position, a clock or a coin shows up here as a diff.
//
// After a change that is meant to alter the day (a new rule, other content), write the
// expected state again with GF_WRITE_FIXTURES=1 and review the diff of the fixture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "aquarium/fish_record.h"
#include "core/fish_scene.h"
#include "core/keys.h"
#include "core/timestamp.h"
#include "engine/store.h"
#include "sim/runner.h"
#include "tests/support/scratch_save.h"

namespace {

constexpr int kFish = 60;
constexpr const char* kFeed = "call Tank/BgForMovement/SuppliesBackup FeedFishes";
const std::string kFixture = std::string(GF_TEST_DATA_DIR) + "/sim/fixtures/seeded_day_end.json";

// A stored tank of sixty fish of every type in turn, saved an hour ago and restored at
// the launch: most adults fed two hours before, every fifth still a baby, every
// seventh starving and every eleventh ill, spread over the swim box.
void writeStoredTank(const std::filesystem::path& dir, const eng::WallClock& clock) {
  namespace key = gf::key;
  std::string error;
  auto store = eng::Store::open(dir, &error);
  ASSERT_TRUE(store) << error;
  const gf::Timestamp now = gf::currentTimestamp(clock);
  const auto ago = [&](double minutes) { return gf::encodeTimestamp(gf::addMinutes(now, -minutes)); };
  store->setInt(key::Lauched1, 1);
  store->setInt(key::FishProducer, 1);
  store->setInt(key::Once, 1);
  store->setString(key::fungusLife, ago(60));
  store->setString(key::dateopen, ago(60));
  store->setInt(key::FishNumber, kFish);
  for (int i = 1; i <= kFish; ++i) {
    gf::FishRecord r;
    r.type = 1 + (i - 1) % 36;
    r.isBaby = i % 5 == 0;
    r.totalLife = ago(r.isBaby ? 30 + i : 90 + i);
    r.life = ago(600 + 7 * i);
    r.fed = ago(i % 7 == 0 ? 2000 : 120 + i);
    r.fedLevel = 1;
    r.lifeFeedCheck = i % 7 == 0;
    r.isDisease = i % 11 == 0;
    r.firstTime = r.isDisease;
    r.timeCheck = true;
    const eng::Vec3 lo = gf::kFishSwimMin, hi = gf::kFishSwimMax;
    const int w = static_cast<int>(hi.x - lo.x), h = static_cast<int>(hi.y - lo.y);
    r.pos = {lo.x + static_cast<float>((i * 97) % w), lo.y + static_cast<float>((i * 53) % h), 0};
    r.save(*store, i);
  }
  ASSERT_TRUE(store->flush());
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The store's lines that differ, with the expected line first (the dump is one key a line).
std::string lineDiff(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string la, lb, diff;
  int shown = 0;
  for (int n = 1; shown < 20; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) break;
    if (moreA && moreB && la == lb) continue;
    diff += "line " + std::to_string(n) + "\n  expected: " + (moreA ? la : "<end>") + "\n  actual:   " +
            (moreB ? lb : "<end>") + "\n";
    ++shown;
  }
  return diff;
}

TEST(SeededDay, SixtyFishEndTheDayInTheRecordedState) {
  testsupport::ScratchSave save("gf-seeded-day");
  std::ostringstream out, err;
  gf::sim::Runner runner({.saveDir = save.dir(), .seed = 7}, out, err);
  int line = 0;
  auto run = [&](const std::string& command) {
    ASSERT_EQ(runner.runLine(command, ++line), gf::sim::Outcome::Ok) << command << ": " << err.str();
  };
  run("now 2026-12-01 08:00:00");
  writeStoredTank(save.dir(), runner.clock());
  run("launch fishscene");
  // The babies grow up; all are fed, swim at the default step and at another one, go
  // hungry and fall ill, some die and float; a second feed, then the normal quit's save.
  run("run 5h");
  run(kFeed);
  run("run 6h");
  run("run 1h 0.05");
  run("run 12h");
  run(kFeed);
  run("run 1h");
  run("quit");
  out.str("");
  run("dump");
  std::string actual = out.str();
  for (std::size_t at = 0; (at = actual.find(",\"", at)) != std::string::npos; at += 2) actual.insert(at + 1, "\n");

  if (std::getenv("GF_WRITE_FIXTURES")) {
    std::ofstream(kFixture, std::ios::binary) << actual;
    GTEST_SKIP() << "wrote " << kFixture;
  }
  const std::string expected = readFile(kFixture);
  ASSERT_FALSE(expected.empty()) << "missing fixture " << kFixture;
  EXPECT_TRUE(expected == actual) << lineDiff(expected, actual);
}

}  // namespace
