// Pop-up layering: where a panel ends when shown (from a message, in front, plainly, from
// either parent) and after its opening; a dragged sprite keeps its grip on the finger.
#include <gtest/gtest.h>

#include <string>

#include "engine/context.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "tests/engine/test_world.h"
#include "ui/draging.h"
#include "ui/msgs_panel.h"
#include "ui/panel_layers.h"

namespace {

// Builds small object trees around the layering component and the dragging one, shows, hides or
// presses them, and checks parents, sibling places and positions afterwards. fromMsg() returns a
// reference into state kept by the world, so a test can set the flag and later see that showing a
// panel cleared it. Panels are hidden before the component is added, so the later setActive(true)
// is the showing under test.
class LayersTest : public ::testing::Test {
 protected:
  enginetest::TestWorld t;
  eng::World& world() { return t.world; }
  bool& fromMsg() { return eng::context<gf::PanelLayersState>(world()).isfromMsg; }
};

// Sibling indices start at 0, so the last of three children has index 2. An object without a
// parent gives false before the parent is used.
bool last(const eng::GameObject& o) { return o.parent() && o.siblingIndex() == o.parent()->childCount() - 1; }

TEST_F(LayersTest, AShownPanelEndsInFrontOnlyFromAMessageOrFromTheOtherParent) {
  struct Case {
    const char* what;
    bool startsInFront;  // under parentAfter before it is shown
    bool showInFront;
    bool fromMessage;
    bool endsInFront;
  };
  // The second and third rows differ only in the message flag: both start under Front, but the
  // second must move to Opening and the third must stay.
  const Case cases[] = {
      {"from the opening parent", false, false, false, true},
      {"shown again in front: back to the opening parent", true, false, false, false},
      {"opened from a message", true, false, true, true},
      {"always in front", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject* front = world().create(std::string("Front") + c.what);
    eng::GameObject* opening = world().create(std::string("Opening") + c.what);
    eng::GameObject* panel = world().create("Panel", c.startsInFront ? front : opening);
    world().create("Later", front);  // built after the panel, so drawn over it
    // Both parents get a later child, so a panel that keeps its parent passes last() only if it
    // was really moved to the end.
    world().create("Later", opening);
    eng::GameObject* grid = world().create("UpperGrid");
    eng::GameObject* btnBar = world().create("BtnBar");
    // The grid starts hidden and the bar starts visible, the reverse of what is expected later, so
    // neither check can pass by itself.
    grid->setActive(false);
    panel->setActive(false);
    auto* layers = panel->add<gf::PanelLAyers>();
    layers->parentAfter = front->ref();
    layers->BeforeAfter = opening->ref();
    layers->upperGRidOff = grid->ref();
    layers->btnBar = btnBar->ref();
    layers->showInFront = c.showInFront;
    t.frames(1);
    // Showing the panel clears the flag, so each row sets its own value right before it.
    fromMsg() = c.fromMessage;
    panel->setActive(true);
    // No frame runs after setActive, so the new parent and place must be set within that call.
    EXPECT_EQ(panel->parent(), c.endsInFront ? front : opening);
    EXPECT_TRUE(last(*panel)) << "drawn in front of its new siblings";
    // Only the third row sets the flag, so that row is the one that proves the clearing.
    EXPECT_FALSE(fromMsg()) << "the flag serves one panel";
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_TRUE(grid->activeSelf());
    EXPECT_FALSE(btnBar->activeSelf());
    panel->setActive(false);
    EXPECT_FALSE(grid->activeSelf()) << "the grid goes with the panel";
  }
}

TEST_F(LayersTest, APanelAlwaysInFrontStaysThereEachTimeItShows) {
  eng::GameObject* front = world().create("Front");
  eng::GameObject* opening = world().create("Opening");
  eng::GameObject* panel = world().create("Panel", front);
  panel->setActive(false);
  auto* layers = panel->add<gf::PanelLAyers>();
  layers->parentAfter = front->ref();
  layers->BeforeAfter = opening->ref();
  layers->showInFront = true;
  for (int i = 0; i < 3; ++i) {
    // Each round puts a new sibling behind the panel. In round 1 the children are Other0, Panel,
    // Other1, so the panel must move from index 1 to index 2 to be last again.
    world().create("Other" + std::to_string(i), front);
    panel->setActive(true);
    EXPECT_EQ(panel->parent(), front) << "showing " << i;
    EXPECT_TRUE(last(*panel));
    panel->setActive(false);
  }
}

TEST_F(LayersTest, TheEndOfTheOpeningBringsThePanelForwardAndPanelOnShowsItsSubPanel) {
  eng::GameObject* front = world().create("Front");
  eng::GameObject* opening = world().create("Opening");
  eng::GameObject* panel = world().create("Panel", front);
  world().create("Later", front);
  eng::GameObject* bar = world().create("DailyBar");
  eng::GameObject* sub = world().create("Sub", opening);
  sub->setActive(false);
  panel->setActive(false);
  auto* layers = panel->add<gf::PanelLAyers>();
  layers->parentAfter = front->ref();
  layers->BeforeAfter = opening->ref();
  // upperGRidOff and btnBar stay unset in this test, so the showing also runs with those handles
  // empty.
  layers->dailyRewardBar = bar->ref();
  layers->subPanel = sub->ref();
  t.frames(1);
  panel->setActive(true);
  ASSERT_EQ(panel->parent(), opening) << "shown again while in front: it opens behind";
  // The operation is called by name, in place of the animation's end, so it must be registered
  // under exactly this string.
  EXPECT_TRUE(world().callOperation(*panel, "OnStopAnim"));
  EXPECT_EQ(panel->parent(), front);
  EXPECT_TRUE(last(*panel));
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_TRUE(world().callOperation(*panel, "PanelOn"));
  EXPECT_TRUE(sub->activeSelf());
  EXPECT_EQ(sub->parent(), opening) << "the sub panel keeps its parent";
}

TEST_F(LayersTest, ADraggedSpriteKeepsItsGripUntilTheFingerLifts) {
  eng::GameObject* item = world().create("Item");
  item->transform().localPosition() = {100, 200, 5};
  // Around (100, 200) this size spans x 60 to 140 and y 160 to 240, so the press at (300, 300)
  // misses and the one at (110, 190) hits.
  item->transform().size = {80, 80};
  auto* sr = item->add<eng::SpriteRenderer>();
  sr->sprite = "Supply/net";
  sr->raycastTarget = true;
  eng::GameObject* off = world().create("Off");
  eng::GameObject* on = world().create("On");
  on->setActive(false);
  auto* d = item->add<gf::Draging>();
  d->moveAway = 30;
  d->clickOff = off->ref();
  d->clickOn = on->ref();
  d->spriteToChange = {"Supply/net", "Supply/net_held"};
  d->changeSorting = true;
  d->sortingLayer = 9;
  t.frames(1);

  // A press beside the object leaves it alone.
  world().pointerDown({300, 300});
  world().pointerMove({400, 400});
  world().pointerUp({400, 400});
  EXPECT_EQ(item->transform().position(), (eng::Vec3{100, 200, 5}));
  EXPECT_TRUE(off->activeSelf());

  // The grip is object minus finger plus moveAway on y: (100 - 110, 200 + 30 - 190) = (-10, 40).
  // It stays fixed for the whole drag.
  world().pointerDown({110, 190});  // 10 left of and 10 above the centre
  EXPECT_TRUE(d->dragging());
  EXPECT_FALSE(off->activeSelf());
  EXPECT_TRUE(on->activeSelf());
  EXPECT_EQ(sr->sortingOrder, 9);
  EXPECT_EQ(sr->sprite, "Supply/net_held");
  world().pointerMove({0, 0});
  EXPECT_EQ(item->transform().position(), (eng::Vec3{-10, 40, 5})) << "finger + offset + moveAway, z kept";
  // OnPointerUp ignores its point, so the expected x of -100 - 10 = -110 needs the release point
  // to arrive as a drag first.
  world().pointerUp({-100, 0});
  EXPECT_FALSE(d->dragging());
  const eng::Vec3 dropped = item->transform().position();
  EXPECT_EQ(dropped, (eng::Vec3{-110, 40, 5}));
  world().pointerMove({500, 500});
  EXPECT_EQ(item->transform().position(), dropped) << "a lifted finger no longer moves it";
}

}  // namespace
