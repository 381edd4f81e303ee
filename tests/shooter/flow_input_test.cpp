// Playing with the pointer and the keys as in the window: drag to aim and release to
// shoot, a release below the catapult takes the shot back, a tap on the catapult swaps,
// arrow keys aim and space shoots; controls above the field never shoot.
#include "tests/shooter/flow_fixture.h"

#include <cmath>

#include "bubbles/view_space.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "shooter/aim_view.h"
#include "shooter/ball_behaviour.h"
#include "shooter/catapult.h"

namespace {

using bub::GameState;
using flowtest::ShooterFlow;

// Each test here starts with a new player already in play, because SetUp launches the game and
// enters play before the test body. The helpers read the live scene and session again on each
// call, so a test can compare values before and after an input. Shots are counted through the
// moves used.
class ShooterInput : public ShooterFlow {
 protected:
  void SetUp() override {
    ShooterFlow::SetUp();
    newPlayer();
    run("launch game");
    enterPlay();
  }
  // Looks the object up on each call instead of keeping a pointer. The result is dereferenced at
  // once, so the game scene has to be loaded.
  bub::Catapult& catapult() { return *eng::find(world(), bub::kCatapultObject)->get<bub::Catapult>(); }
  int dotsShown() { return eng::find(world(), bub::kAimLineObject)->get<bub::AimLineView>()->dotsShown(); }
  // The level's own limit minus what is left. It counts shots only while nothing else, such as a
  // SetMoves call, changes the moves.
  int movesUsed() { return level().session().level().moves - level().moves(); }
  // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
  void settle() { ASSERT_TRUE(runUntil(GameState::Playing, 3)); }
};

TEST_F(ShooterInput, DragAimsAndReleaseShootsTowardThePointer) {
  const eng::Vec2 press{-100, -300}, release{250, 200};
  // Taken before the shot, because the level's count drops at release while the top bar keeps the
  // old number until the ball lands.
  const std::string movesShown = std::to_string(level().moves());
  auto hudMoves = [&] { return eng::find(world(), "Canvas/TopBar/Moves")->get<eng::Text>()->text; };
  EXPECT_EQ(hudMoves(), movesShown);
  eng::pointerDown(world(), press);
  EXPECT_GT(dotsShown(), 0) << "the aim line shows while the finger is down";
  eng::pointerMove(world(), {100, 0});
  eng::pointerUp(world(), release);
  EXPECT_EQ(state(), GameState::BlockedGame);
  EXPECT_EQ(movesUsed(), 1);
  // Computed from the release point alone: neither the press nor the move on the way enters it.
  // The pointer is in world units, so it is converted to board units first.
  const double expected = bub::aimAngleToward(bub::layout::kCatapult, bub::toBoard(release));
  EXPECT_NEAR(catapult().aimAngle(), expected, 1e-6);
  EXPECT_LT(expected, 90) << "a pointer right of the catapult aims right";
  EXPECT_EQ(dotsShown(), 0) << "the line goes when the ball flies";
  run("run 0.1s");
  EXPECT_EQ(hudMoves(), movesShown) << "the top bar waits for the ball to land";
  settle();
  EXPECT_EQ(hudMoves(), std::to_string(level().moves()));
}

TEST_F(ShooterInput, ReleaseBelowTheCatapultTakesTheShotBack) {
  eng::pointerDown(world(), {0, 0});
  // The line is already gone during the drag, before the finger lifts, so the player can see that
  // letting go here shoots nothing.
  eng::pointerMove(world(), {-300, -900});
  EXPECT_EQ(dotsShown(), 0);
  eng::pointerUp(world(), {-300, -900});
  run("run 0.1s");
  EXPECT_EQ(state(), GameState::Playing);
  EXPECT_EQ(movesUsed(), 0);
}

TEST_F(ShooterInput, TapOnTheCatapultSwapsAndADragFromItShoots) {
  // Held by value, so the swap below cannot change what the test compares with.
  const bub::Ball loaded = level().session().current();
  const bub::Ball waiting = *level().session().waiting();
  const eng::Vec3 at = eng::find(world(), bub::kCatapultObject)->transform().position();
  EXPECT_TRUE(eng::tapAt(world(), {at.x, at.y}));
  EXPECT_EQ(level().session().current(), waiting);
  EXPECT_EQ(*level().session().waiting(), loaded);
  EXPECT_EQ(eng::find(world(), "boxCatapult/Loaded")->get<bub::BallBehaviour>()->bubble().color, waiting.color)
      << "the picture follows the swap";
  EXPECT_EQ(movesUsed(), 0);

  // The press is at the very point that swapped when tapped. After the first swap the waiting ball
  // is in the catapult, and a plain shot brings the other one, "loaded", up next. Had the drag
  // swapped as well, "loaded" would have flown and "waiting" would be current.
  eng::pointerDown(world(), {at.x, at.y});
  eng::pointerMove(world(), {at.x + 20, at.y + 300});
  eng::pointerUp(world(), {at.x + 20, at.y + 600});
  EXPECT_EQ(state(), GameState::BlockedGame) << "dragging out of the catapult aims and shoots";
  EXPECT_EQ(level().session().current(), loaded) << "and did not swap on the way";
  settle();
}

TEST_F(ShooterInput, ArrowKeysAimAndSpaceShoots) {
  const double before = catapult().aimAngle();
  // The key counts as held until keyUp, so the aim turns for the whole 0.5 s. Angles grow to the
  // left, and the test asks for more than 30 degrees.
  eng::inputOf(world()).keyDown(eng::Key::Left);
  run("run 0.5s");
  eng::inputOf(world()).keyUp(eng::Key::Left);
  EXPECT_GT(catapult().aimAngle(), before + 30) << "left turns the aim to the left";
  EXPECT_GT(dotsShown(), 0);
  eng::inputOf(world()).keyDown(eng::Key::Space);
  run("run 0.1s");
  eng::inputOf(world()).keyUp(eng::Key::Space);
  EXPECT_EQ(movesUsed(), 1);
  settle();
}

TEST_F(ShooterInput, TapsOnTheTopBarAndShotsOutOfPlayDoNothing) {
  EXPECT_FALSE(eng::tapAt(world(), {-400, 880}));
  run("run 0.1s");
  EXPECT_EQ(movesUsed(), 0) << "the top bar takes its taps";
  run("tap Canvas/TopBar/PauseBtn");
  ASSERT_EQ(state(), GameState::Pause);
  // These calls go straight to the component, past pointer and keys, so the refusal while paused
  // cannot rest on the input handling alone.
  run("call boxCatapult Shoot 80");
  run("call boxCatapult Swap");
  eng::pointerDown(world(), {0, 0});
  eng::pointerUp(world(), {0, 100});
  EXPECT_EQ(movesUsed(), 0) << "no shot while paused";
  run("call boxCatapult Shoot 80");
  EXPECT_EQ(state(), GameState::Pause);
}

TEST_F(ShooterInput, AimLineBouncesOnceAndStaysBetweenTheWalls) {
  run("call boxCatapult Aim 25");  // flat to the right: the line meets the right wall
  // The same angle as the Aim command, so the session's line and the drawn dots describe one aim.
  // The two checks on its size together demand exactly three points.
  const bub::AimLine line = level().session().aim(25);
  ASSERT_GE(line.points.size(), 3u) << "start, the bounce, the end";
  EXPECT_LE(line.points.size(), 3u) << "one bounce only without the aim booster";
  const eng::GameObject* dots = eng::find(world(), bub::kAimLineObject);
  int active = 0;
  for (const eng::GameObject* d : dots->children()) {
    // Inactive children and those with another name are left out, so the count can be compared
    // with what the view reports.
    if (!d->activeSelf() || d->name() != "Dot") continue;
    ++active;
    const float x = d->transform().position().x;
    // The walls lie equally far from x = 0, so the absolute value checks both sides at once.
    EXPECT_LE(std::fabs(x), bub::layout::kCanvasWidth / 2 - bub::layout::kBoardLeft);
  }
  EXPECT_EQ(active, dotsShown());
  EXPECT_GT(active, 10);
}

}  // namespace
