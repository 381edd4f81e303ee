// The back key through the level scene: one action per press however long it is held.
// In play it pauses, on the pause menu it resumes, on the continue offer it declines.
#include "tests/shooter/flow_fixture.h"

#include <string>
#include <vector>

#include "core/keys.h"
#include "engine/input.h"

namespace {

using bub::GameState;
using flowtest::ShooterFlow;

class ShooterBackKey : public ShooterFlow {
 protected:
  // Presses the back key and holds it for `frames` frames of 0.1 s.
  void pressBack(int frames = 5) {
    eng::inputOf(world()).keyDown(eng::Key::Back);
    for (int i = 0; i < frames; ++i) run("run 0.1s");
    eng::inputOf(world()).keyUp(eng::Key::Back);
    run("run 0.1s");
  }
};

TEST_F(ShooterBackKey, ActsOncePerPress) {
  newPlayer();
  run("launch game");
  enterPlay();

  pressBack();
  EXPECT_EQ(state(), GameState::Pause) << "held, it paused and did not resume again";
  EXPECT_TRUE(shown("Canvas/PauseMenu"));
  pressBack();
  EXPECT_FALSE(shown("Canvas/PauseMenu")) << "the second press resumes";
  ASSERT_TRUE(runUntil(GameState::Playing, 1.5));

  run("call LevelManager SetMoves 1");
  run("call boxCatapult Shoot 90");
  ASSERT_TRUE(runUntil(GameState::PreFailed, 5));
  pressBack(10);
  EXPECT_EQ(state(), GameState::GameOver) << "the offer was declined";
  EXPECT_TRUE(shown("Canvas/FailedMenu")) << "and the same press did not close the failed menu";
  EXPECT_FALSE(shown("Canvas/Loading"));
  EXPECT_EQ(store().getInt(gf::key::Lifes), 4);

  pressBack();
  EXPECT_TRUE(shown("Canvas/Loading")) << "the next press leaves the level";
  run("run 2s");
  EXPECT_EQ(eng::activeSceneName(world()), "fishscene");
  EXPECT_EQ(store().getInt(gf::key::Lifes), 4);
}

TEST_F(ShooterBackKey, BeforePlayItLeavesWithoutCost) {
  newPlayer();
  run("launch game");
  run("run 0.2s");
  ASSERT_TRUE(shown("Canvas/PlayMenu"));
  pressBack();
  run("run 2s");
  EXPECT_EQ(eng::activeSceneName(world()), "fishscene");
  EXPECT_EQ(store().getInt(gf::key::Lifes), 5);

  run("set tt int 0");  // the first-run tutorial is not done: leaving goes back to it
  run("quit");
  run("launch game");
  run("run 0.2s");
  std::vector<std::string> loaded;
  eng::onSceneLoaded(world(), [&loaded](const std::string& name) { loaded.push_back(name); });
  pressBack();
  run("run 2s");
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(loaded.front(), "Tutorail");
  // The walk-through stays until it is finished: only its last step marks it done.
  EXPECT_EQ(eng::activeSceneName(world()), "Tutorail");
  EXPECT_EQ(store().getInt("tt"), 0);
}

}  // namespace
