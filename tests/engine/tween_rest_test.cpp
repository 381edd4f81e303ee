// A linear move rests off the step list while the step stays the same and is worked
// out when read or when its stride ends. Each resting move here is matched, bit for
// bit and frame by frame, against the same move stepped every frame (its object's
// position is held by another move, so that one cannot rest).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"
#include "tests/engine/test_world.h"

using enginetest::TestWorld;
using eng::Ease;

namespace {

struct Pair {
  TestWorld t;
  eng::GameObject* resting = t.world.create("resting");
  eng::GameObject* stepped = t.world.create("stepped");
  eng::TweenRef a, b;
  int doneA = 0, doneB = 0;
  Pair(float toX, float seconds) {
    t.world.tweens().moveLocalY(stepped->ref(), 50, 10'000).setEase(Ease::Linear);
    a = t.world.tweens().moveLocalX(resting->ref(), toX, seconds).setEase(Ease::Linear).onComplete([this] { ++doneA; });
    b = t.world.tweens().moveLocalX(stepped->ref(), toX, seconds).setEase(Ease::Linear).onComplete([this] { ++doneB; });
  }
  void expectSame(int frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    EXPECT_EQ(resting->transform().localPosition().x, stepped->transform().localPosition().x);
    EXPECT_EQ(a.active(), b.active());
    EXPECT_EQ(doneA, doneB);
  }
};

std::vector<float> steps(std::initializer_list<std::pair<int, float>> runs) {
  std::vector<float> out;
  for (auto [n, dt] : runs) out.insert(out.end(), static_cast<std::size_t>(n), dt);
  return out;
}

}  // namespace

TEST(RestingMove, MatchesAMoveSteppedEveryFrame) {
  struct Case {
    const char* name;
    float seconds;
    std::vector<float> steps;
    bool readEveryFrame;
  };
  const Case cases[] = {
      {"the runner's step", 7.3f, steps({{100, 0.1f}}), false},
      {"read every frame", 7.3f, steps({{100, 0.1f}}), true},
      {"a duration of whole steps", 3.0f, steps({{40, 0.1f}}), false},
      {"sixtieth-second frames", 5.0f, steps({{320, 1 / 60.0f}}), false},
      {"the step changes during the move", 8.0f, steps({{30, 0.1f}, {60, 0.05f}, {60, 0.1f}}), false},
      {"a shortened frame between runs", 9.0f, steps({{50, 0.1f}, {1, 0.0371f}, {60, 0.1f}}), true},
      {"longer than the wake ring", 125.0f, steps({{1300, 0.1f}}), false},
      {"longer steps than the move has", 0.35f, steps({{5, 0.1f}}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p(-640.5f, c.seconds);
    bool rested = false;
    for (std::size_t f = 0; f < c.steps.size(); ++f) {
      p.t.world.step(c.steps[f]);
      rested = rested || p.t.world.tweens().resting() > 1;  // the holder and the move
      const bool look = c.readEveryFrame || f % 17 == 0 || f + 1 == c.steps.size();
      if (look) p.expectSame(static_cast<int>(f));
    }
    EXPECT_FALSE(p.a.active());
    EXPECT_EQ(p.doneA, 1);
    if (c.seconds > 1) {
      EXPECT_TRUE(rested) << "the move never rested";
    }
  }
}

TEST(RestingMove, LoopsRestAgainAfterEachTurn) {
  // A dead fish's float: a linear ping-pong forever; each loop starts from what the
  // last left over and rests again.
  for (auto type : {eng::LoopType::PingPong, eng::LoopType::Restart}) {
    SCOPED_TRACE(type == eng::LoopType::PingPong ? "ping-pong" : "restart");
    Pair p(-37.5f, 2.3f);
    p.a.setLoops(-1, type);
    p.b.setLoops(-1, type);
    int restedAfterTurns = 0;
    for (int f = 1; f <= 600; ++f) {
      p.t.world.step(0.1f);
      if (f > 60 && p.t.world.tweens().resting() > 1) ++restedAfterTurns;
      if (f % 7 == 0) p.expectSame(f);
    }
    EXPECT_GT(restedAfterTurns, 400) << "the loops after the first should rest too";
  }
}

TEST(RestingMove, ChangesWhileItRestsActAsOnAMoveSteppedEveryFrame) {
  struct Case {
    const char* name;
    std::function<void(Pair&)> at20, at35;
  };
  const auto both = [](Pair& p, const std::function<void(eng::TweenSystem&, eng::ObjRef)>& f) {
    f(p.t.world.tweens(), p.resting->ref());
    f(p.t.world.tweens(), p.stepped->ref());
  };
  const Case cases[] = {
      {"paused, then resumed",
       [&](Pair& p) { both(p, [](auto& tw, auto o) { tw.pause(o); }); },
       [&](Pair& p) { both(p, [](auto& tw, auto o) { tw.resume(o); }); }},
      {"stopped", [&](Pair& p) { both(p, [](auto& tw, auto o) { tw.stop(o); }); }, {}},
      {"completed", [&](Pair& p) { both(p, [](auto& tw, auto o) { tw.complete(o); }); }, {}},
      {"eased", [](Pair& p) { p.a.setEase(Ease::OutQuad); p.b.setEase(Ease::OutQuad); }, {}},
      {"given a delay", [](Pair& p) { p.a.setDelay(1.2f); p.b.setDelay(1.2f); }, {}},
      {"given a new start", [](Pair& p) { p.a.from({300, 0, 0}); p.b.from({300, 0, 0}); }, {}},
      {"moved by hand between frames",
       [](Pair& p) {
         p.resting->transform().localPosition().x = 12;
         p.stepped->transform().localPosition().x = 12;
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pair p(500, 6);
    for (int f = 1; f <= 80; ++f) {
      if (f == 20) c.at20(p);
      if (f == 35 && c.at35) c.at35(p);
      p.t.world.step(0.1f);
      p.expectSame(f);
    }
  }
}

TEST(RestingMove, ADestroyedObjectEndsItsRestingMoveAtTheNextStep) {
  TestWorld t;
  auto* fish = t.world.create("fish");
  auto move = t.world.tweens().moveLocalX(fish->ref(), 900, 8).setEase(Ease::Linear);
  t.frames(10);
  ASSERT_EQ(t.world.tweens().resting(), 1u);
  t.world.destroy(fish);
  t.frames(1);  // the destroy runs at the frame's end
  EXPECT_TRUE(move.active()) << "ends at the next step, as any tween of a destroyed object";
  t.frames(1);
  EXPECT_FALSE(move.active());
  EXPECT_EQ(t.world.tweens().count(), 0u);
  EXPECT_EQ(t.world.tweens().resting(), 0u);
}

TEST(RestingMove, WokenMovesTakeTheirTurnInTheOrderTheyWereMade) {
  // Resting moves and moves stepped every frame end in the same frames; each frame's
  // completions come in the order the tweens were made, and on a shared axis the later
  // tween's end is the one left.
  TestWorld t;
  auto& tw = t.world.tweens();
  std::vector<eng::GameObject*> objects;
  for (int i = 0; i < 4; ++i) objects.push_back(t.world.create("o" + std::to_string(i)));
  struct Done {
    int frame, made;
  };
  std::vector<Done> done;
  int frame = 0;
  const float seconds[] = {2.0f, 3.3f, 2.0f, 3.3f, 2.0f, 2.0f, 3.3f, 2.0f, 3.3f, 2.0f, 2.0f, 3.3f};
  for (int i = 0; i < 12; ++i) {
    // Linear moves rest; eased ones are stepped every frame.
    const Ease ease = i % 3 == 1 ? Ease::OutQuad : Ease::Linear;
    tw.moveLocalX(objects[static_cast<std::size_t>(i % 4)]->ref(), static_cast<float>(100 * i), seconds[i])
        .setEase(ease)
        .onComplete([&done, &frame, i] { done.push_back({frame, i}); });
  }
  bool rested = false;
  for (frame = 1; frame <= 40; ++frame) {
    t.world.step(0.1f);
    rested = rested || tw.resting() > 0;
  }
  ASSERT_TRUE(rested);
  ASSERT_EQ(done.size(), 12u);
  for (std::size_t k = 1; k < done.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "completion " << k);
    EXPECT_TRUE(done[k - 1].frame < done[k].frame || done[k - 1].made < done[k].made);
  }
  // Object i % 4: its last-made tween of the longest length ends last and wins.
  for (int o = 0; o < 4; ++o) {
    int last = -1;
    for (int i = 0; i < 12; ++i)
      if (i % 4 == o && (last < 0 || seconds[i] >= seconds[last])) last = i;
    EXPECT_EQ(objects[static_cast<std::size_t>(o)]->transform().localPosition().x, static_cast<float>(100 * last)) << "object " << o;
  }
}

TEST(RestingMove, AMoveWokenDuringAStepTakesItsTurnInThatStep) {
  // A value tween made first (so stepped first) changes a resting move's ease from its
  // setter: the move wakes in the middle of the step and is stepped in it, as the same
  // move on an object whose position another move holds (stepped every frame) is.
  for (const int at : {1, 20, 55}) {
    SCOPED_TRACE(testing::Message() << "woken at setter call " << at);
    TestWorld t;
    auto& tw = t.world.tweens();
    auto* resting = t.world.create("resting");
    auto* stepped = t.world.create("stepped");
    eng::TweenRef a, b;
    int calls = 0;
    tw.value(t.world.create("early")->ref(), 0, 1, 100, [&](float) {
      if (++calls != at) return;
      a.setEase(Ease::InOutSine);
      b.setEase(Ease::InOutSine);
    });
    tw.moveLocalY(stepped->ref(), 50, 10'000).setEase(Ease::Linear);
    a = tw.moveLocalX(resting->ref(), -300, 7).setEase(Ease::Linear);
    b = tw.moveLocalX(stepped->ref(), -300, 7).setEase(Ease::Linear);
    for (int f = 1; f <= 90; ++f) {
      t.world.step(0.1f);
      SCOPED_TRACE(testing::Message() << "frame " << f);
      ASSERT_EQ(resting->transform().localPosition().x, stepped->transform().localPosition().x);
      ASSERT_EQ(a.active(), b.active());
    }
    EXPECT_FALSE(a.active());
  }
}
