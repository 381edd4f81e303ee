// The motion helpers: where their objects end up, what hiding undoes, and the one-time
// sequence that only the first move helper of the process runs.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "tests/engine/test_world.h"
#include "ui/tween_helpers.h"

namespace {

using enginetest::TestWorld;

// Places objects, adds motion helpers, runs frames and compares the transforms with the expected
// ends. Each test creates its objects and fills in the helpers' fields between beginBatch and
// endBatch, and only then runs frames, so a helper starts with its final settings and from the
// place that make gave its object.
eng::GameObject* make(eng::World& w, const char* name, eng::Vec3 at, eng::GameObject* parent = nullptr) {
  eng::GameObject* o = w.create(name, parent);
  o->transform().localPosition() = at;
  return o;
}

TEST(TweenHelpers, MoveToOrFromTheEndPointAndBackWhenHidden) {
  struct Case {
    gf::TweenDirection direction;
    eng::Vec3 settled;
  };
  // MoveTo travels from the object's place to EndPoint, while MoveFrom travels from EndPoint back
  // to that place, so the second case settles at (10, 20).
  for (const Case& c : {Case{gf::TweenDirection::MoveTo, {100, 50, 0}}, Case{gf::TweenDirection::MoveFrom, {10, 20, 0}}}) {
    TestWorld t;
    t.world.beginBatch();
    eng::GameObject* o = make(t.world, "Mover", {10, 20, 0});
    auto* move = o->add<gf::TweenMoveHelper>();
    move->EndPoint = {100, 50};
    move->def.toTransform = c.direction;
    t.world.endBatch();
    t.frames(25);  // the move, and the process's one-time replay of it
    EXPECT_NEAR(o->transform().localPosition().x, c.settled.x, 0.01f);
    EXPECT_NEAR(o->transform().localPosition().y, c.settled.y, 0.01f);
    o->setActive(false);
    // The MoveFrom case already rests here, so the MoveTo case is the one that shows the return.
    EXPECT_EQ(o->transform().localPosition(), (eng::Vec3{10, 20, 0})) << "hiding puts it back";
  }
}

TEST(TweenHelpers, OnlyTheFirstMoveHelperRunsTheOneTimeSequence) {
  TestWorld t;
  t.world.beginBatch();
  for (const char* name : {"A", "B"}) {
    auto* move = make(t.world, name, {})->add<gf::TweenMoveHelper>();
    move->playOnce = true;  // neither moves by itself when shown
    move->EndPoint = {50, 0};
  }
  t.world.endBatch();
  // Ending the batch does not claim the sequence yet; that happens during the frames below.
  EXPECT_FALSE(gf::moveHelperSequenceTaken(t.world));
  t.frames(3);
  EXPECT_TRUE(gf::moveHelperSequenceTaken(t.world));
  const float a = t.world.find("A")->transform().localPosition().x;
  const float b = t.world.find("B")->transform().localPosition().x;
  // Comparing the two results with != demands that exactly one object moved, without fixing which
  // one.
  EXPECT_TRUE((a > 0) != (b > 0)) << "one of the two moves, the other stays: " << a << ", " << b;
}

TEST(TweenHelpers, ScaleAndRotateAtStart) {
  TestWorld t;
  t.world.beginBatch();
  eng::GameObject* o = make(t.world, "Splash", {});
  // Scale and rotation are separate parts of the transform, so both helpers can run on one object
  // at once.
  o->add<gf::TweenScaleHelperSplash>()->EndPoint = {2, 3};
  o->add<gf::TweenRotateHelperSplash>()->EndingRotation = {0, 0, 90};
  t.world.endBatch();
  t.frames(12);
  EXPECT_NEAR(o->transform().localScale.x, 2, 0.01f);
  EXPECT_NEAR(o->transform().localScale.y, 3, 0.01f);
  EXPECT_NEAR(o->transform().localEuler.z, 90, 0.01f);
}

TEST(TweenHelpers, AnimDownObjSlidesEveryChildDownAfterItsDelay) {
  TestWorld t;
  t.world.beginBatch();
  eng::GameObject* curtain = make(t.world, "Curtain", {0, 100, 0});
  make(t.world, "One", {-50, 300, 0}, curtain);
  make(t.world, "Two", {70, 500, 0}, curtain);
  auto* slide = curtain->add<gf::AnimDownObj>();
  slide->_delay = 1;
  t.world.endBatch();
  t.frames(9);
  // World height is the curtain's 100 plus the child's 300. The 9 frames so far fall short of the
  // delay.
  EXPECT_EQ(curtain->child(0)->transform().position().y, 400) << "still waiting";
  t.frames(70);
  for (int i = 0; i < 2; ++i) {
    // downToY is a world height, so children that start at 400 and 600 end level.
    EXPECT_NEAR(curtain->child(i)->transform().position().y, slide->downToY, 0.01f);
    EXPECT_NE(curtain->child(i)->transform().position().x, 0) << "only down";
  }
}

}  // namespace
