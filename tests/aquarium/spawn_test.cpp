// Making fish: names, looks, the size and layer rotation, drawing order, and the swim.
#include "core/fish_scene.h"
#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/fish_anim.h"
#include "aquarium/fish_sorting.h"
#include "core/supply_state.h"
#include "engine/ui.h"
#include "tests/aquarium/tank_fixture.h"

namespace {

using aquariumtest::TankTest;

// The scene is launched in SetUp, so each test starts with a running tank and makes its fish
// through producer(). Fish are addressed from 1 in the order they were made.
class SpawnTest : public TankTest {
 protected:
  void SetUp() override {
    TankTest::SetUp();
    launch();
  }
  // The figure child carries the size and can be hidden by itself; the fish object above it
  // carries the position and, in the sign of its x scale, the facing.
  eng::GameObject& figure(int i) { return *fishObject(i).child(gf::kFigureChild); }
  eng::SpriteRenderer& body(int i) {
    return *figure(i).child(gf::kFigureSpritesChild)->child(0)->get<eng::SpriteRenderer>();
  }
  gf::FishAnim& anim(int i) { return *fishObject(i).get<gf::FishAnim>(); }
};

// Four fish are enough to show a cycle of three: the fourth has its own type, yet must match the
// first row again.
TEST_F(SpawnTest, FishTakeTheSizesAndLayersInTurn) {
  struct Expect {
    float scale;
    const char* layer;
    float minY, maxY;
  };
  // The top of the swim box is 319 in every row; only the bottom rises as the fish get smaller,
  // from -420 to -290 to -116.8.
  const Expect expect[] = {{100, "full", -420, 319}, {80, "medium", -290, 319}, {60, "small", -116.8f, 319},
                           {100, "full", -420, 319}};
  for (int i = 1; i <= 4; ++i) producer().InstFish(i, false, false);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const Expect& e = expect[i - 1];
    EXPECT_EQ(figure(i).transform().localScale, (eng::Vec3{e.scale, e.scale, 100}));
    EXPECT_EQ(body(i).sortingLayer, e.layer);
    EXPECT_FLOAT_EQ(anim(i).min.y, e.minY);
    EXPECT_FLOAT_EQ(anim(i).max.y, e.maxY);
    // Order counts up per fish and the disease picture sits one above its own body: fish 2 draws
    // its body at 2 and its disease picture at 3.
    EXPECT_EQ(body(i).sortingOrder, i) << "each figure shown draws above the ones before";
    auto* sorting = figure(i).child(gf::kFigureSpritesChild)->get<gf::FishSorting>();
    EXPECT_EQ(sorting->disease->sortingOrder, i + 1);
    EXPECT_EQ(sorting->disease->sortingLayer, e.layer);
  }
}

// A fish swims and sounds at once when it is the first or a baby; otherwise both components stay
// disabled. The feed clock starts ahead by the longest supply running, not by their sum: magic
// with the feeder gives 24 hours, not 30.
TEST_F(SpawnTest, ANewFishIsNamedAndSetUpByHowItCame) {
  auto& supply = eng::context<gf::SupplyState>(world());
  // The egg position is set before any fish is made, because the baby row expects to appear
  // exactly there.
  eng::context<gf::EggHatchState>(world()).eggpos = {-640, -233};
  struct Case {
    const char* what;
    int type;
    bool baby, first, magic, feeder;
    bool swimOn;
    double fedAheadHours;
  };
  const Case cases[] = {
      {"the first fish of a new game", 1, false, true, false, false, true, 0},
      {"a bought fish waits for the panel to close", 18, false, false, false, false, false, 0},
      {"a hatched baby swims at once", 25, true, false, false, false, true, 0},
      {"under magic", 2, false, false, true, false, false, 6},
      {"under magic and the auto feeder", 2, false, false, true, true, false, 24},
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both flags are written in every row, since the one tank serves the whole table and a flag
    // left on would change the next fish.
    supply.isMagicExist = c.magic;
    supply.AutoFeederExist = c.feeder;
    eng::GameObject* o = producer().InstFish(c.type, c.baby, c.first);
    ASSERT_NE(o, nullptr);
    ++made;
    auto* f = o->get<gf::FishPropertiesTembry>();
    // The name joins the type with the running count of fish made, so the second row gives
    // Type18Amnt2.
    EXPECT_EQ(o->name(), "Type" + std::to_string(c.type) + "Amnt" + std::to_string(made));
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->get<gf::FishAnim>()->enabled(), c.swimOn);
    EXPECT_EQ(o->get<eng::AudioSource>()->enabled(), c.swimOn);
    EXPECT_EQ(o->get<eng::AudioSource>()->volume, c.first ? 0 : 1);
    EXPECT_EQ(f->isBaby, c.baby);
    // Types count from 1 and the price list from 0: type 18 reads entry 17.
    EXPECT_EQ(f->SellPrice, producer().SellPriceFishes[static_cast<std::size_t>(c.type - 1)]);
    // A clock in the future reads as negative minutes, so 6 hours ahead is -360.
    EXPECT_NEAR(minutesSince(f->DOF), -60 * c.fedAheadHours, 0.01);
    EXPECT_EQ(f->deadFishParticles, figure(made).child(gf::kFigureParticlesChild)->ref());
    EXPECT_EQ(figure(made).activeSelf(), !c.baby);
    if (c.baby) {
      EXPECT_EQ(o->get<eng::Image>()->sprite, "BabyFish");
      EXPECT_EQ(o->transform().position(), (eng::Vec3{-640, -233, 0}));
    }
    if (c.type == gf::kCatFishType) {
      EXPECT_EQ(o->get<eng::AudioSource>()->clip, producer().CatFish);
    }
  }
  EXPECT_EQ(eng::context<gf::FishProducerState>(world()).FishAmount, made);
  eng::LogCapture log;
  EXPECT_EQ(producer().InstFish(37, false, false), nullptr);
  EXPECT_TRUE(log.contains("no fish type 37"));
}

// The box is checked in local coordinates with half a unit of slack. 600 steps of 0.5 s give five
// minutes of wandering, and the ASSERTs stop at the first step outside.
TEST_F(SpawnTest, ANewFishSwimsInThenWandersWithinItsBox) {
  producer().InstFish(1, false, true);
  run(0.1 + 0.1 + 1.5);  // start, turn, swim in; the next move has not begun
  const eng::Vec3 at = fishObject(1).transform().localPosition();
  EXPECT_NEAR(std::fabs(at.x), gf::kFishSwimMax.x / 1.1f, 0.5f);
  EXPECT_NEAR(at.y, 83, 0.5f);
  for (int i = 0; i < 600; ++i) {
    run(0.5);
    const eng::Vec3 p = fishObject(1).transform().localPosition();
    ASSERT_GE(p.x, anim(1).min.x - 0.5f);
    ASSERT_LE(p.x, anim(1).max.x + 0.5f);
    ASSERT_GE(p.y, anim(1).min.y - 0.5f);
    ASSERT_LE(p.y, anim(1).max.y + 0.5f);
  }
}

// Each row makes another fish in the same tank and works on that one by its number. It is made as
// a first fish so that its FishAnim is enabled without further steps.
TEST_F(SpawnTest, ShortHopsAreNotSwumAndTheFishTurnsOnlyWhenItMustFaceTheOtherWay) {
  struct Case {
    const char* what;
    float targetDx;
    float scaleBefore;
    float xAfter, scaleAfter;
  };
  const Case cases[] = {
      {"300 away: dropped", 300, 1, 0, 1},
      {"400 to the right, facing left: turns", 400, -1, 400, 1},
      {"400 to the right, facing right: no turn", 400, 1, 400, 1},
      {"400 to the left, facing left: no turn", -400, -1, -400, -1},
      {"400 to the left, facing right: turns", -400, 1, -400, -1},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    producer().InstFish(1, false, true);
    ++i;
    eng::GameObject& o = fishObject(i);
    o.transform().localPosition() = {0, 0, 0};
    o.transform().localScale = {c.scaleBefore, 1, 1};
    gf::FishAnim& a = anim(i);
    a.time = 1;  // no swim-in
    // With min equal to max the box is a single point, so the next target is known. Once the fish
    // is there, later targets are 0 away and are dropped as short hops, which keeps the final
    // position and facing steady for the rest of the 12 s.
    a.min = {c.targetDx, 0, 0};
    a.max = {c.targetDx, 0, 0};
    run(12);
    EXPECT_NEAR(o.transform().localPosition().x, c.xAfter, 0.5f);
    EXPECT_FLOAT_EQ(o.transform().localScale.x, c.scaleAfter);
  }
}

}  // namespace
