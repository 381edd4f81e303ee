// A linear move leaves its value to be written when the position is read: what a
// reader sees must not depend on when, or how often, it looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"
#include "tests/engine/test_world.h"

using enginetest::TestWorld;
using eng::Ease;
using eng::Vec3;

namespace {

// Runs the same script in two worlds: one reads the positions every frame, the other
// only at the frames listed. The values read at those frames must be equal, bit for bit.
struct Twin {
  TestWorld eager, lazy;
  std::vector<eng::GameObject*> a, b;
  void make(int n) {
    for (int i = 0; i < n; ++i) {
      a.push_back(eager.world.create("o" + std::to_string(i)));
      b.push_back(lazy.world.create("o" + std::to_string(i)));
    }
  }
  void both(const std::function<void(TestWorld&, std::vector<eng::GameObject*>&)>& f) {
    f(eager, a);
    f(lazy, b);
  }
  void run(int frames, const std::vector<int>& looks) {
    for (int f = 1; f <= frames; ++f) {
      eager.world.step(0.1f);
      lazy.world.step(0.1f);
      for (auto* o : a) (void)o->transform().position();
      if (std::find(looks.begin(), looks.end(), f) == looks.end()) continue;
      for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << f << " object " << i);
        EXPECT_EQ(a[i]->transform().localPosition(), b[i]->transform().localPosition());
        EXPECT_EQ(a[i]->transform().position(), b[i]->transform().position());
      }
    }
  }
};

}  // namespace

TEST(LazyMove, ValuesDoNotDependOnWhenTheyAreRead) {
  struct Case {
    const char* name;
    std::function<void(TestWorld&, std::vector<eng::GameObject*>&)> script;
  };
  const Case cases[] = {
      {"one move", [](TestWorld& w, auto& o) { w.world.tweens().moveLocal(o[0]->ref(), {123.4f, -56.7f, 0}, 3.3f).setEase(Ease::Linear); }},
      {"x and y moves side by side",
       [](TestWorld& w, auto& o) {
         w.world.tweens().moveLocalX(o[0]->ref(), 300, 2.1f).setEase(Ease::Linear);
         w.world.tweens().moveLocalY(o[0]->ref(), -190, 1.3f).setEase(Ease::Linear);
       }},
      {"a ping-pong loop", [](TestWorld& w, auto& o) { w.world.tweens().moveLocalY(o[0]->ref(), 33, 0.7f).setEase(Ease::Linear).setLoops(-1, eng::LoopType::PingPong); }},
      {"a child follows its parent",
       [](TestWorld& w, auto& o) {
         o[1]->setParent(o[0]);
         o[1]->transform().localPosition() = {5, 7, 0};
         w.world.tweens().moveLocal(o[0]->ref(), {-400, 80, 0}, 2.5f).setEase(Ease::Linear);
       }},
      {"an eased move after a linear one on the same axis",
       [](TestWorld& w, auto& o) {
         w.world.tweens().moveLocalX(o[0]->ref(), 500, 4).setEase(Ease::Linear);
         w.world.tweens().moveLocalX(o[0]->ref(), -500, 2).setEase(Ease::OutQuad).setDelay(1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Twin t;
    t.make(2);
    t.both(c.script);
    t.run(50, {1, 2, 7, 13, 21, 22, 30, 44, 50});
  }
}

TEST(LazyMove, AWriteBetweenStepsHoldsUntilTheNextStepAndStopKeepsTheStep) {
  TestWorld w;
  auto* o = w.world.create("fish");
  w.world.tweens().moveLocalX(o->ref(), 100, 1).setEase(Ease::Linear);
  w.frames(3);
  o->transform().localPosition().x = -7;  // someone else moves it between frames
  EXPECT_EQ(o->transform().localPosition().x, -7);
  EXPECT_EQ(o->transform().position().x, -7);
  w.frames(1);
  EXPECT_NEAR(o->transform().localPosition().x, 40, 1e-4);  // the tween's write wins again
  w.frames(2);
  w.world.tweens().stop(o->ref());
  w.frames(3);
  EXPECT_NEAR(o->transform().localPosition().x, 60, 1e-4);  // left where the last step put it
  EXPECT_FALSE(w.world.tweens().isTweening(o->ref()));
}

TEST(LazyMove, PauseAndClearLeaveTheSteppedValue) {
  TestWorld w;
  auto* o = w.world.create("fish");
  w.world.tweens().moveLocalY(o->ref(), 10, 1).setEase(Ease::Linear);
  w.frames(4);
  w.world.tweens().pause(o->ref());
  o->transform().localPosition().y = 99;
  w.frames(3);
  EXPECT_EQ(o->transform().localPosition().y, 99);  // a paused tween writes nothing
  w.world.tweens().resume(o->ref());
  w.frames(1);
  const float resumed = o->transform().localPosition().y;
  EXPECT_NEAR(resumed, 5, 1e-4);
  w.frames(2);
  w.world.tweens().clear();
  EXPECT_NEAR(o->transform().localPosition().y, 7, 1e-4);
}
