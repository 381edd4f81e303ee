// The return from a level to the tank, frame by frame as the window draws it: the first
// frame drawn after the load shows the tank as it stays (the supplies' chest, no
// temporary care bar, the counters awake), never a half-built one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/scene_settle.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "sim/runner.h"
#include "tests/support/scratch_save.h"

namespace {

bool drawn(const eng::World& world, const std::string& path) {
  for (const eng::DrawItem& item : eng::buildDrawList(world))
    if (item.object->path() == path) return true;
  return false;
}

TEST(SceneSettle, TheFirstFrameDrawnAfterALevelShowsTheFinishedTank) {
  testsupport::ScratchSave scratch("gf-settle");
  std::ostringstream out, err;
  gf::sim::RunnerConfig config;
  config.saveDir = scratch.dir();
  gf::sim::Runner r(config, out, err);
  int n = 0;
  for (const char* line : {"now 2026-12-20 12:00:00", "set tt int 1", "set privacy int 1", "launch game", "run 1.5s",
                           "tap Canvas/PlayMenu/HomeBtn"})
    ASSERT_EQ(r.runLine(line, ++n), gf::sim::Outcome::Ok) << line << "\n" << err.str();

  app::SceneSettle settle;
  std::string loaded;
  eng::onSceneLoaded(r.game()->world(), [&](const std::string& scene) {
    loaded = scene;
    settle.sceneLoaded();
  });
  bool skippedOne = false;
  for (int frame = 0; frame < 200; ++frame) {
    r.clock().advanceSeconds(0.02);
    r.game()->frame(0.02f);
    if (!settle.drawAfterUpdate()) {
      skippedOne = true;
      continue;
    }
    if (loaded != "fishscene") continue;
    const eng::World& world = r.game()->world();
    EXPECT_TRUE(skippedOne) << "the load's own frame is not drawn";
    EXPECT_FALSE(drawn(world, "Canvas/HUD/CareBar")) << "the temporary care bar is gone";
    EXPECT_TRUE(drawn(world, "Canvas/HUD/myItems/ItemsButton")) << "the supplies' chest shows";
    EXPECT_TRUE(drawn(world, "Tank/BgForMovement")) << "the tank's picture shows";
    EXPECT_TRUE(drawn(world, "Tank/BgForMovement/fishInstiator/Type1Amnt1")) << "the fish is in its tank";
    r.finish();
    return;
  }
  FAIL() << "no return to the tank:\n" << err.str();
}

}  // namespace
