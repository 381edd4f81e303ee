// Where a level's controls sit, on the screens as the game builds them: every map button
// on the road its picture draws, and each number of the level's top bar inside its own
// well, readable.
#include "tests/shooter/flow_fixture.h"

#include <string>
#include <vector>

#include "bubbles/map_road.h"
#include "engine/ui.h"
#include "shooter/level_library.h"
#include "shooter/level_map.h"
#include "shooter/shooter_hud.h"
#include "ui/toast.h"

namespace {

using flowtest::ShooterFlow;

struct Rect {
  float left, right, bottom, top;
  [[nodiscard]] bool contains(const Rect& r) const {
    return r.left >= left && r.right <= right && r.bottom >= bottom && r.top <= top;
  }
  [[nodiscard]] bool overlaps(const Rect& r) const {
    return r.left < right && left < r.right && r.bottom < top && bottom < r.top;
  }
};

// An object's rectangle in world units (centred on its position).
Rect rectOf(const eng::GameObject& o) {
  const eng::Vec3 p = o.transform().position();
  const eng::Vec3 s = o.transform().lossyScale();
  const float hw = o.transform().size.x * s.x / 2, hh = o.transform().size.y * s.y / 2;
  return {p.x - hw, p.x + hw, p.y - hh, p.y + hh};
}

TEST_F(ShooterFlow, EveryMapButtonSitsOnTheDrawnRoadAndNoneCoversAnother) {
  newPlayer();
  run("launch map");
  run("run 0.1s");
  const std::vector<bub::maproad::Point> road = bub::maproad::centreLine();
  eng::GameObject* canvas = eng::find(world(), "Canvas");
  ASSERT_NE(canvas, nullptr);
  const eng::Vec3 origin = canvas->transform().position();
  const eng::Vec3 scale = canvas->transform().lossyScale();
  const Rect screen = rectOf(*canvas);
  const int count = bub::levelCount(world());
  ASSERT_GT(count, bub::kLevelsPerPage) << "more than one page, so later pages are checked too";
  std::vector<Rect> page;
  for (int n = 1; n <= count; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    eng::GameObject* node = eng::find(world(), "Canvas/Levels/Level" + std::to_string(n));
    ASSERT_NE(node, nullptr);
    const eng::Vec3 p = node->transform().position();
    // In the map picture's units: the canvas's centre is the picture's centre.
    const bub::maproad::Point at{(p.x - origin.x) / scale.x, (p.y - origin.y) / scale.y};
    EXPECT_LT(bub::maproad::distanceToRoad(at, road), 1.0f) << "at " << at.x << ", " << at.y;
    const Rect r = rectOf(*node);
    EXPECT_TRUE(screen.contains(r));
    if ((n - 1) % bub::kLevelsPerPage == 0) page.clear();
    for (const Rect& other : page) EXPECT_FALSE(r.overlaps(other)) << "covers a button of its page";
    page.push_back(r);
  }
}

TEST_F(ShooterFlow, TheAnswerToALockedLevelCoversNoButtonOfThePageNorTheTitle) {
  newPlayer();
  run("launch map");
  run("run 0.1s");
  run("tap Canvas/Levels/Level3");
  eng::GameObject* toast = eng::find(world(), gf::kToastObjectName);
  ASSERT_NE(toast, nullptr);
  ASSERT_TRUE(toast->activeInHierarchy());
  // The toast is a canvas of its own, in canvas units; so are the buttons under the map's canvas.
  eng::GameObject* canvas = eng::find(world(), "Canvas");
  const eng::Vec3 origin = canvas->transform().position();
  const eng::Vec3 scale = canvas->transform().lossyScale();
  auto inCanvas = [&](const eng::GameObject& o) {
    const eng::Vec3 p = o.transform().position();
    const float x = (p.x - origin.x) / scale.x, y = (p.y - origin.y) / scale.y;
    const float hw = o.transform().size.x / 2, hh = o.transform().size.y / 2;
    return Rect{x - hw, x + hw, y - hh, y + hh};
  };
  const eng::Vec3 t = toast->transform().localPosition();
  const Rect answer{t.x - toast->transform().size.x / 2, t.x + toast->transform().size.x / 2,
                    t.y - toast->transform().size.y / 2, t.y + toast->transform().size.y / 2};
  EXPECT_TRUE((Rect{-540, 540, -960, 960}).contains(answer)) << "on the screen";
  for (int n = 1; n <= bub::kLevelsPerPage; ++n) {
    const eng::GameObject* node = eng::find(world(), "Canvas/Levels/Level" + std::to_string(n));
    EXPECT_FALSE(answer.overlaps(inCanvas(*node))) << "covers level " << n;
  }
  EXPECT_FALSE(answer.overlaps(inCanvas(*eng::find(world(), "Canvas/Title"))));
  // Elsewhere a toast goes back to its usual place: the object outlives the map.
  gf::showToast(world(), "elsewhere");
  EXPECT_FLOAT_EQ(toast->transform().localPosition().y, gf::kToastY);
}

TEST_F(ShooterFlow, EachNumberOfTheLevelTopBarLiesInsideItsOwnWell) {
  newPlayer();
  run("launch game");
  enterPlay();
  eng::GameObject* bar = eng::find(world(), "Canvas/TopBar");
  ASSERT_NE(bar, nullptr);
  const Rect barRect = rectOf(*bar);
  std::vector<const eng::GameObject*> wells;
  for (const eng::GameObject* c : bar->children())
    if (c->name().ends_with("Well")) wells.push_back(c);
  ASSERT_GE(wells.size(), 4u) << "level, coins, moves and score each have a well";
  for (std::size_t i = 0; i < wells.size(); ++i) {
    SCOPED_TRACE(wells[i]->name());
    EXPECT_TRUE(barRect.contains(rectOf(*wells[i]))) << "inside the bar";
    for (std::size_t j = i + 1; j < wells.size(); ++j)
      EXPECT_FALSE(rectOf(*wells[i]).overlaps(rectOf(*wells[j]))) << "apart from " << wells[j]->name();
  }
  // Every text on the bar (the numbers and the MOVES caption), and the star bar, in
  // exactly one well and touching no other.
  const char* expected[] = {"Level", "Target", "Coins", "Moves", "Score", "StarBar"};
  for (const char* name : expected) EXPECT_NE(bar->find(name), nullptr) << name;
  for (const eng::GameObject* c : bar->children()) {
    if (!c->get<eng::Text>() && c->name() != "StarBar" && c->name() != "CoinIcon" && c->name() != "TargetIcon")
      continue;
    SCOPED_TRACE(c->name());
    const Rect r = rectOf(*c);
    int inside = 0, touching = 0;
    for (const eng::GameObject* w : wells) {
      inside += rectOf(*w).contains(r) ? 1 : 0;
      touching += rectOf(*w).overlaps(r) ? 1 : 0;
    }
    EXPECT_EQ(inside, 1) << "inside a well of its own";
    EXPECT_EQ(touching, 1) << "clear of the other wells";
  }
  // The numbers read as the level stands, in their wells.
  EXPECT_EQ(bar->find("Moves")->get<eng::Text>()->text, std::to_string(level().moves()));
  EXPECT_EQ(bar->find("Level")->get<eng::Text>()->text, "Level 1");
  EXPECT_EQ(bar->find("TargetIcon")->get<eng::Image>()->sprite, bub::targetIcon(level().session().level().target));
  run("quit");
}

}  // namespace
