// The first start's panels come one at a time: a player who left before answering the
// privacy panel and comes back later meets the privacy panel alone, and the greeting or
// the away report only after Accept, never under it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/object.h"
#include "engine/world_calls.h"
#include "sim/runner.h"
#include "tests/support/scratch_save.h"

namespace {

bool shown(gf::sim::Runner& r, const std::string& path) {
  eng::GameObject* o = eng::find(r.game()->world(), path);
  return o && o->activeInHierarchy();
}

// Any of the greeting's variants, or the one panel named.
bool told(gf::sim::Runner& r, const std::string& panel) {
  if (panel != "greeting") return shown(r, panel);
  for (const char* v : {"Welcome0", "Welcome1", "Welcome2"})
    if (shown(r, std::string("Canvas/Panels/Welcome/") + v)) return true;
  return false;
}

struct Case {
  const char* away;   // time away before the second start
  const char* panel;  // what the tank has to tell after it
};

TEST(FirstStart, ThePrivacyPanelComesAloneAndTheGreetingOrAwayReportAfterAccept) {
  const Case cases[] = {{"1d", "greeting"}, {"2h", "Canvas/Panels/Away/AwayPanel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    testsupport::ScratchSave scratch(std::string("gf-first-start-") + c.away);
    std::ostringstream out, err;
    gf::sim::RunnerConfig config;
    config.saveDir = scratch.dir();
    gf::sim::Runner r(config, out, err);
    int n = 0;
    for (const std::string& line : {std::string("now 2026-12-20 12:00:00"), std::string("set tt int 1"),
                                   std::string("launch fishscene"), std::string("run 5s"), std::string("quit"),
                                   "wait " + std::string(c.away), std::string("launch fishscene"), std::string("run 8s")})
      ASSERT_EQ(r.runLine(line, ++n), gf::sim::Outcome::Ok) << line << "\n" << err.str();
    EXPECT_TRUE(shown(r, "Canvas/Panels/MainPage/PrivacyPanel"));
    EXPECT_FALSE(told(r, c.panel)) << "nothing under the privacy panel";
    ASSERT_EQ(r.runLine("tap Canvas/Panels/MainPage/PrivacyPanel/AcceptBtn", ++n), gf::sim::Outcome::Ok) << err.str();
    ASSERT_EQ(r.runLine("run 3s", ++n), gf::sim::Outcome::Ok) << err.str();
    EXPECT_FALSE(shown(r, "Canvas/Panels/MainPage/PrivacyPanel"));
    EXPECT_TRUE(told(r, c.panel)) << "its turn after Accept";
    r.finish();
  }
}

}  // namespace
