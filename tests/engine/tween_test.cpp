// Tweens: easing values at known points, loops, pause and resume, completion.
#include <gtest/gtest.h>

#include "engine/easing.h"
#include "engine/tween.h"
#include "tests/engine/test_world.h"

using enginetest::TestWorld;
using eng::Ease;

// Checks the tween system from the easing curves up to whole tweens driven frame by frame. Each
// tween test creates an object in its own TestWorld, queues tweens on its ref through
// world.tweens(), advances with frames(n) and then reads the transform. A frame lasts a tenth of a
// second, so frames(10) plays a tween of duration 1 to its end. Linear easing keeps the expected
// midpoints plain fractions of the distance.
TEST(Easing, KnownValues) {
  struct Case { Ease ease; float t; float expected; };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBack, 1.0f, 1.0f},    {Ease::OutBack, 0.0f, 0.0f},
      {Ease::OutBounce, 1.0f, 1.0f},    {Ease::InOutQuad, 0.75f, 0.875f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(eng::evaluateEase(c.ease, c.t), c.expected, 1e-5);
  }
  EXPECT_EQ(eng::easeFromName("easeOutBack"), Ease::OutBack);
  EXPECT_EQ(eng::easeFromName("linear"), Ease::Linear);
  EXPECT_FALSE(eng::easeFromName("wobble"));
}

TEST(Tween, MoveWithDelayAndCompletion) {
  TestWorld t;
  auto* o = t.world.create("fish");
  bool done = false;
  // The delay uses up the first 5 frames, so x is still 0. Five more reach half the duration, (50,
  // 25), and the last five finish the move and fire the callback.
  t.world.tweens().moveLocal(o->ref(), {100, 50, 0}, 1.0f).setEase(Ease::Linear).setDelay(0.5f).onComplete([&] {
    done = true;
  });
  t.frames(5);
  EXPECT_FLOAT_EQ(o->transform().localPosition().x, 0);
  t.frames(5);
  EXPECT_NEAR(o->transform().localPosition().x, 50, 1e-3);
  EXPECT_NEAR(o->transform().localPosition().y, 25, 1e-3);
  t.frames(5);
  EXPECT_TRUE(done);
  EXPECT_EQ(o->transform().localPosition(), (eng::Vec3{100, 50, 0}));
}

TEST(Tween, SingleAxisLeavesOthersAlone) {
  TestWorld t;
  auto* o = t.world.create("fish");
  o->transform().localPosition() = {30, 90, 0};
  t.world.tweens().moveLocalY(o->ref(), 330, 1).setEase(Ease::Linear);
  // The tween may write only y: writing back a whole position remembered from its creation would
  // return x to 30.
  o->transform().localPosition().x = 40;  // moved by someone else before the tween starts
  t.frames(10);
  EXPECT_EQ(o->transform().localPosition(), (eng::Vec3{40, 330, 0}));
}

TEST(Tween, MovesOnDifferentAxesRunSideBySide) {
  TestWorld t;
  auto* o = t.world.create("snail");
  t.world.tweens().moveLocalY(o->ref(), -190, 1).setEase(Ease::Linear);
  // A second move on the same object must not replace the first. After 1 s, y is finished while x
  // is halfway through its 2 s, at 150.
  t.world.tweens().moveLocalX(o->ref(), 300, 2).setEase(Ease::Linear);
  t.frames(10);
  EXPECT_NEAR(o->transform().localPosition().y, -190, 1e-3);
  EXPECT_NEAR(o->transform().localPosition().x, 150, 1e-3);
  t.frames(10);
  EXPECT_EQ(o->transform().localPosition(), (eng::Vec3{300, -190, 0}));
}

TEST(Tween, PingPongForeverAndRestartLoops) {
  TestWorld t;
  auto* a = t.world.create("dead");
  a->transform().localPosition().y = 90;
  // One leg lasts 10 s, so at 15 s y has come back half of the 240 units: 330 - 120 = 210.
  t.world.tweens().moveLocalY(a->ref(), 330, 10).setEase(Ease::Linear).setLoops(-1, eng::LoopType::PingPong);
  auto* b = t.world.create("spin");
  t.world.tweens().moveLocalX(b->ref(), 10, 1).setEase(Ease::Linear).setLoops(2, eng::LoopType::Restart);
  t.frames(150);  // 15 s: a is halfway back down
  EXPECT_NEAR(a->transform().localPosition().y, 210, 0.5);
  EXPECT_NEAR(b->transform().localPosition().x, 10, 1e-4) << "two restarts then done at the end";
  EXPECT_FALSE(t.world.tweens().isTweening(b->ref()));
  t.frames(50);  // 20 s: back at the bottom, still going
  EXPECT_NEAR(a->transform().localPosition().y, 90, 0.5);
  EXPECT_TRUE(t.world.tweens().isTweening(a->ref()));
}

TEST(Tween, PauseResumeStopAndComplete) {
  TestWorld t;
  auto* o = t.world.create("fish");
  t.world.tweens().moveLocalX(o->ref(), 100, 1).setEase(Ease::Linear);
  t.frames(3);
  t.world.tweens().pause(o->ref());
  // Paused frames don't count towards the duration: 3 frames before and 2 after the pause give 50,
  // not 100.
  t.frames(5);
  EXPECT_NEAR(o->transform().localPosition().x, 30, 1e-3);
  t.world.tweens().resume(o->ref());
  t.frames(2);
  EXPECT_NEAR(o->transform().localPosition().x, 50, 1e-3);
  // Stopping leaves x where it was instead of jumping to the target of 100.
  t.world.tweens().stop(o->ref());
  t.frames(5);
  EXPECT_NEAR(o->transform().localPosition().x, 50, 1e-3);

  int completed = 0;
  t.world.tweens().punchScale(o->ref(), {1.2f, 1.2f, 0}, 0.5f).onComplete([&] { ++completed; });
  t.frames(1);
  EXPECT_NE(o->transform().localScale.x, 1.0f);
  t.world.tweens().complete(o->ref());
  // No frame runs between complete() and this check, so the callback has to fire inside the call.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(o->transform().localScale, (eng::Vec3{1, 1, 1})) << "a completed punch is back at its size";
}

TEST(Tween, DestroyedTargetEndsQuietly) {
  TestWorld t;
  auto* o = t.world.create("fish");
  bool done = false;
  t.world.tweens().moveLocalX(o->ref(), 100, 1).onComplete([&] { done = true; });
  t.world.destroy(o);
  // Twice the tween's duration, so a tween that outlived its target would have called back by now.
  t.frames(20);
  EXPECT_FALSE(done);
  EXPECT_EQ(t.world.tweens().count(), 0u);
}
