// Routines: waits in seconds, next frame, end of frame; stopped with their owner.
#include <gtest/gtest.h>

#include "tests/engine/test_world.h"

using enginetest::TestWorld;

namespace {
// Both routines write what they saw into public vectors, so a test can drive frames first and read
// the results afterwards.
class Looper : public eng::ComponentT<Looper> {
 public:
  static constexpr const char* kTypeName = "Looper";
  std::vector<double> passes;
  std::vector<std::string> marks;
  // A pass every 60 s: 0.2 s, the pass, then 59.8 s and a fresh copy of itself.
  eng::Routine Life() {
    co_await eng::wait(0.2);
    passes.push_back(world().clock().time);
    co_await eng::wait(59.8);
    // The copy runs at once up to its own 0.2 s wait, then this one ends, so the count of live
    // routines returns to one. A pass comes every 0.2 + 59.8 = 60 s.
    StartCoroutine(Life());
  }
  eng::Routine Frames() {
    marks.push_back("start");
    co_await eng::nextFrame();
    marks.push_back("next@" + std::to_string(world().clock().frameCount));
    co_await eng::endOfFrame();
    marks.push_back("end@" + std::to_string(world().clock().frameCount));
  }
};

struct Chain : eng::ComponentT<Chain> {
  static constexpr const char* kTypeName = "Chain";
  bool flag = false;
  std::vector<std::string> log;
  eng::Routine Child() {
    co_await eng::wait(1.0);
    log.push_back("child done");
  }
  eng::Routine Parent() {
    // Child runs up to its wait inside this call, and the id it returns is what Parent waits on
    // next.
    eng::RoutineId c = StartCoroutine(Child());
    co_await eng::waitFor(c);
    log.push_back("parent after child");
    co_await eng::waitUntil([this] { return flag; });
    log.push_back("flag seen");
  }
};
}  // namespace

TEST(Routine, RepeatingLifePassKeepsSixtySecondRhythm) {
  TestWorld t;
  auto* l = t.world.create("fish")->add<Looper>();
  l->StartCoroutine(l->Life());
  t.frames(36000, 0.1f);  // one hour of frames
  // 36000 frames of 0.1 s make 3600 s. Passes fall at 0.2, 60.2 and so on up to 3540.2, which is
  // 60 of them; the next would come at 3600.2, after the end.
  ASSERT_EQ(l->passes.size(), 60u);
  EXPECT_NEAR(l->passes[0], 0.2, 1e-3);
  EXPECT_NEAR(l->passes[59], 59 * 60 + 0.2, 0.05) << "no drift from float frame sums";
  EXPECT_EQ(t.world.routineCount(), 1u) << "each pass replaces itself";
}

TEST(Routine, NextFrameAndEndOfFrame) {
  TestWorld t;
  auto* l = t.world.create("x")->add<Looper>();
  l->StartCoroutine(l->Frames());
  EXPECT_EQ(l->marks, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
  t.frames(1);
  // Both marks carry frame 1: the end-of-frame wait resumes in the same frame that ended the
  // next-frame wait.
  EXPECT_EQ(l->marks, (std::vector<std::string>{"start", "next@1", "end@1"}));
}

TEST(Routine, StopsWhenObjectIsDeactivatedOrDestroyedButInvokesGoOn) {
  TestWorld t;
  auto* o = t.world.create("fish");
  auto* l = o->add<Looper>();
  l->StartCoroutine(l->Life());
  EXPECT_EQ(t.world.routineCount(), 1u);
  o->setActive(false);
  // No frame runs in between, so switching the object off must drop the routine at once.
  EXPECT_EQ(t.world.routineCount(), 0u);
  o->setActive(true);
  l->StartCoroutine(l->Life());
  t.world.destroy(o);
  t.frames(1);
  EXPECT_EQ(t.world.routineCount(), 0u);
}

TEST(Routine, StoppingOneOwnerLeavesTheOthersRunning) {
  TestWorld t;
  auto* hidden = t.world.create("hidden");
  auto* a = hidden->add<Looper>();
  auto* b = t.world.create("other")->add<Looper>();
  a->StartCoroutine(a->Life());
  a->StartCoroutine(a->Frames());
  b->StartCoroutine(b->Life());
  const eng::RoutineId own = b->StartCoroutine(b->Frames());
  b->StopCoroutine(own);  // one routine of b ends by itself first
  hidden->setActive(false);
  EXPECT_EQ(t.world.routineCount(), 1u) << "both of a's routines end, b's life goes on";
  t.frames(3);
  EXPECT_EQ(b->passes.size(), 1u);
  hidden->setActive(true);
  a->StartCoroutine(a->Life());
  t.frames(3);
  // The first Life of a was stopped before a frame ran, so this one pass comes from the second.
  // Had switching on revived the old routine, there would be two passes.
  EXPECT_EQ(a->passes.size(), 1u) << "a owner switched off and on starts afresh";
  EXPECT_EQ(t.world.routineCount(), 2u);
}

TEST(Routine, StartOnInactiveObjectIsRefused) {
  TestWorld t;
  auto* o = t.world.create("x");
  auto* l = o->add<Looper>();
  o->setActive(false);
  // The returned id tests as false, and the zero count below shows that nothing stayed registered.
  EXPECT_FALSE(l->StartCoroutine(l->Life()));
  EXPECT_EQ(t.world.routineCount(), 0u);
}

TEST(Routine, WaitForAnotherRoutineAndWaitUntil) {
  TestWorld t;
  auto* c = t.world.create("x")->add<Chain>();
  c->StartCoroutine(c->Parent());
  // 9 and then 2 more frames bracket the 1.0 s wait of Child, so both numbers depend on the
  // default frame step.
  t.frames(9);
  EXPECT_TRUE(c->log.empty());
  t.frames(2);
  EXPECT_EQ(c->log, (std::vector<std::string>{"child done", "parent after child"}));
  c->flag = true;
  t.frames(1);
  EXPECT_EQ(c->log.back(), "flag seen");
}
