// Scene helpers: delayed activators act once, on game time, after their own object
// starts (a target gone by then is skipped); a button held acts at the press and the
// release, and a tap straight to it is one press and release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "tests/engine/test_world.h"
#include "ui/delayed_activators.h"
#include "ui/hold_button.h"

namespace {

class HelpersTest : public ::testing::Test {
 protected:
  enginetest::TestWorld t;
  eng::World& world() { return t.world; }
};

TEST_F(HelpersTest, DelayedActivatorsActOnceTheirDelayAfterTheirObjectStarts) {
  struct Case {
    const char* what;
    bool show;          // DelayedShow, else DelayedHide
    bool holderActive;  // the helper's own object is shown from the start
    float delay;
    int framesBefore;   // frames of 0.1 s that must leave the target as it was
  };
  const Case cases[] = {
      {"show after 0.5 s", true, true, 0.5f, 4},
      {"hide after 1 s", false, true, 1.0f, 9},
      {"a hidden holder waits", true, false, 0.3f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject* target = world().create(std::string("Target") + c.what);
    target->setActive(!c.show);
    eng::GameObject* holder = world().create(std::string("Holder") + c.what);
    holder->setActive(c.holderActive);
    if (c.show) {
      auto* d = holder->add<gf::DelayedShow>();
      d->obj = target->ref();
      d->_time = c.delay;
    } else {
      auto* d = holder->add<gf::DelayedHide>();
      d->obj = target->ref();
      d->_delay = c.delay;
    }
    t.frames(c.framesBefore);
    EXPECT_EQ(target->activeSelf(), !c.show) << "not yet";
    if (!c.holderActive) {
      holder->setActive(true);
      t.frames(2);
      EXPECT_FALSE(target->activeSelf()) << "the delay counts from the holder's start";
    }
    t.frames(4);
    EXPECT_EQ(target->activeSelf(), c.show);
    target->setActive(!c.show);
    t.frames(20);
    EXPECT_EQ(target->activeSelf(), !c.show) << "once only";
  }
  // A target destroyed before the delay is simply skipped.
  eng::GameObject* gone = world().create("Gone");
  eng::GameObject* holder = world().create("Holder");
  auto* d = holder->add<gf::DelayedHide>();
  d->obj = gone->ref();
  d->_delay = 0.2f;
  world().destroy(gone);
  t.frames(5);
  EXPECT_TRUE(holder->activeSelf());
}

TEST_F(HelpersTest, AHeldButtonActsAtPressAndReleaseAndADirectTapIsBoth) {
  std::vector<std::string> journal;
  eng::GameObject* target = world().create("Target");
  auto* rec = target->add<enginetest::Recorder>(&journal, "t");
  eng::GameObject* b = world().create("Hold");
  b->transform().size = {100, 100};
  b->add<eng::Image>()->raycastTarget = true;
  auto* hold = b->add<gf::HoldButton>();
  hold->target = target->ref();
  hold->pressOp = "Ping";
  hold->releaseOp = "Ping";
  t.frames(1);
  journal.clear();
  world().pointerDown({0, 0});
  EXPECT_EQ(journal.size(), 1u) << "the press";
  world().pointerUp({0, 0});
  EXPECT_EQ(journal.size(), 2u) << "the release, and no second press from the tap that ends it";
  world().tapObject(*b);
  EXPECT_EQ(journal.size(), 4u) << "a tap from a script: press and release";
  // Hidden while held: it lets go.
  world().pointerDown({0, 0});
  b->setActive(false);
  EXPECT_EQ(journal.size(), 6u);
  (void)rec;
}

}  // namespace
