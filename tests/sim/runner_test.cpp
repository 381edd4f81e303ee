// The runner's command contract: outputs, exit codes, the closed-game store, crash and
// the auto-flush rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "sim/runner.h"
#include "sim/store_dump.h"

namespace {
namespace fs = std::filesystem;

// Each test owns one folder on disk, and every run() builds a new Runner over it. What a later
// script in the same test finds must therefore have been saved there by an earlier one.
class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes running side by side out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("gf-sim-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that was killed may have left a folder of this name.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs a script in a fresh runner; returns the exit code.
  int run(const std::string& script) {
    // Both streams outlive the runner, so without clearing them the checks would also match text
    // from the previous script.
    out_.str("");
    err_.str("");
    gf::sim::RunnerConfig c;
    c.saveDir = dir_;
    gf::sim::Runner r(c, out_, err_);
    std::istringstream in(script);
    // The cast fixes the exit codes the tests compare: 0 for success, 1 for a failed expect, 2 for
    // a script error.
    return static_cast<int>(r.runScript(in));
  }

  fs::path dir_;
  std::ostringstream out_, err_;
};
}  // namespace

TEST_F(RunnerTest, PreparesASaveWithoutAGameAndReadsItBack) {
  // Expecting 2.5004 of a stored 2.5 passes, so floats are compared with a tolerance. A text value
  // runs to the end of its line, spaces included.
  EXPECT_EQ(run("# prepare\nset Gems int 50\nset LifeNumber1 float 2.5\nset playerName text Ann Lee\n"
                "get Gems\nget Missing\ndump\nexpect Gems 50\nexpect LifeNumber1 2.5004\nexpect playerName Ann Lee\n"
                "expect Missing <missing>\n"),
            0)
      << err_.str();
  // Only get and dump print; set and an expect that holds stay silent. A missing key prints as
  // empty here, while expect spells it <missing>.
  EXPECT_EQ(out_.str(),
            "Gems=50\nMissing=\n{\"Gems\":50,\"LifeNumber1\":2.5,\"playerName\":\"Ann Lee\"}\n");
  EXPECT_EQ(run("delete Gems\nexpect Gems <missing>\nexpect playerName Ann Lee\n"), 0) << "the save kept it";
}

TEST_F(RunnerTest, FailedExpectAndErrorsGiveLineNumbersAndExitCodes) {
  struct Case {
    std::string script;
    int code;
    std::string message;
  };
  // All cases share one save folder, so each script sets up what it needs. The frame counts are
  // duration over step: 100000 days are 8640000000 s, which makes 86400000000 frames at 0.1 s and
  // 144000000 at 60 s.
  const Case cases[] = {
      {"set Gems int 3\nexpect Gems 4\n", 1, "line 2: expect Gems: expected 4, actual 3"},
      {"fly away\n", 2, "line 1: unknown command fly"},
      {"wait 5x\n", 2, "line 1: wait: expected a duration"},
      {"launch nowhere\n", 2, "line 1: launch: no scene named nowhere"},
      {"launch\ntap Canvas/Missing\n", 2, "line 2: tap: no object at Canvas/Missing"},
      {"launch\ncall Nothing Op\n", 2, "line 2: call: no object at Nothing"},
      {"launch\ntapat 10\n", 2, "line 2: tapat: expected X Y"},
      {"run 5s\n", 2, "line 1: run: no game is running"},
      {"launch\nnow 2026-01-01 10:00:00\n", 2, "line 2: now: the game is running"},
      {"set Gems long 3\n", 2, "line 1: set: the kind must be int, float or text"},
      {"now 2026-13-01 10:00:00\n", 2, "line 1: now: expected YYYY-MM-DD HH:MM:SS"},
      // Durations and dates beyond what the game's clocks hold, or runs that would never end.
      {"now 99999-01-01 00:00:00\n", 2, "line 1: now: the date must lie in the years 1970 to 9999"},
      {"now 9999-12-20 00:00:00\nwait 30d\n", 2, "line 2: wait: the clock would pass the year 9999"},
      {"wait 1e308d\n", 2, "line 1: wait: the clock would pass the year 9999"},
      {"launch\nrun 1e300d\n", 2, "line 2: run: the clock would pass the year 9999"},
      {"launch\nrun 100000d\n", 2, "line 2: run: 100000d in steps of 0.1 s is 86400000000 frames"},
      {"launch\nrun 100000d 60\n", 2, "line 2: run: 100000d in steps of 60 s is 144000000 frames"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(run(c.script), c.code);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
}

TEST_F(RunnerTest, AFolderGivenAsTheScriptIsABadScript) {
  fs::create_directories(dir_ / "scripts");
  // On Linux a folder opens like a file and only reading it fails, so the error has to be noticed
  // at the read; otherwise it would pass for an empty script.
  std::ifstream folder(dir_ / "scripts");
  gf::sim::RunnerConfig c;
  c.saveDir = dir_ / "save";
  gf::sim::Runner r(c, out_, err_);
  EXPECT_EQ(r.runScript(folder), gf::sim::Outcome::ScriptError);
  EXPECT_NE(err_.str().find("the script cannot be read"), std::string::npos) << err_.str();
}

TEST_F(RunnerTest, CrashLosesOnlyWhatWasNotFlushed) {
  // The two seconds of frames give the auto-flush time to save the first key. No frame runs
  // between the second set and the crash, so that value never reaches the disk.
  ASSERT_EQ(run("launch\nset kept int 1\nrun 2s\nset lost int 2\ncrash\nexpect kept 1\nexpect lost <missing>\n"), 0)
      << err_.str();
  // No frames run here either, so it is the quit that saves the value.
  ASSERT_EQ(run("launch\nset onquit int 3\nquit\nexpect onquit 3\nlaunch\nset atend int 4\n"), 0) << err_.str();
  EXPECT_EQ(run("expect atend 4\n"), 0) << "a game still running at the end quits normally";
  EXPECT_EQ(run("launch\nset afterError int 5\nbogus\n"), 2);
  EXPECT_EQ(run("expect afterError <missing>\n"), 0) << "nothing is saved after an error";
}

TEST_F(RunnerTest, ClockCommandsMoveTheWallClock) {
  gf::sim::RunnerConfig c;
  c.saveDir = dir_;
  gf::sim::Runner r(c, out_, err_);
  ASSERT_EQ(r.runLine("now 2026-03-01 12:00:00", 1), gf::sim::Outcome::Ok);
  const auto start = r.clock().nowUnixMicros();
  ASSERT_EQ(r.runLine("wait 2.5h", 2), gf::sim::Outcome::Ok);
  // 2.5 h is 9000 s. The LL matters: 9000 * 1000000 does not fit in a 32-bit int.
  EXPECT_EQ(r.clock().nowUnixMicros() - start, 9000LL * 1000000);
  ASSERT_EQ(r.runLine("launch", 3), gf::sim::Outcome::Ok);
  ASSERT_EQ(r.runLine("run 90s 0.25", 4), gf::sim::Outcome::Ok);
  EXPECT_EQ(r.clock().nowUnixMicros() - start, 9090LL * 1000000);
  // Game time counts from the launch, so the earlier wait shows only in the wall clock: 9000 + 90
  // s there, 90 s here.
  EXPECT_NEAR(eng::clockOf(r.game()->world()).time, 90.0, 1e-6);
  // The lines were fed one by one, not through runScript, so the test ends the session itself.
  r.finish();
}

TEST(RunnerFormat, DurationsAndFloats) {
  struct Case { const char* text; bool ok; double seconds; };
  // A duration is one unsigned number and a unit, so a bare 5, a lone h, a minus sign or a second
  // point is refused; 3d gives 3 * 86400 = 259200 s.
  const Case cases[] = {{"90s", true, 90}, {"5m", true, 300}, {"2.5h", true, 9000}, {"3d", true, 259200},
                        {"0s", true, 0},   {"5", false, 0},    {"-1h", false, 0},    {"h", false, 0},
                        {"1.5.2m", false, 0}};
  for (const auto& c : cases) {
    double s = -1;
    EXPECT_EQ(gf::sim::parseDuration(c.text, &s), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(s, c.seconds) << c.text;
    }
  }
  EXPECT_EQ(gf::sim::formatFloat(3.0f, true), "3.0");
  // The shortest text that reads back as the same float, not the longer digits of its double
  // value.
  EXPECT_EQ(gf::sim::formatFloat(0.1f, true), "0.1");
  EXPECT_EQ(gf::sim::formatFloat(-0.0f, true), "-0.0");
  EXPECT_EQ(gf::sim::formatFloat(1e30f, true), "1e+30");
  // JSON has no NaN, so null stands in for it.
  EXPECT_EQ(gf::sim::formatFloat(std::nanf(""), true), "null");
}
