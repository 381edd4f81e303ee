// Looking around the wide tank: a drag pans the background within its limits and takes
// over from a followed fish; a still tap on a fish still selects it.
#include <algorithm>

#include "aquarium/fish_anim.h"
#include "aquarium/tank_pan.h"
#include "tests/aquarium/tank_fixture.h"

namespace {
using aquariumtest::TankTest;

class TankPanTest : public TankTest {};

TEST_F(TankPanTest, DragPansWithinLimitsAndStopsTheFollow) {
  launch();
  eng::World& w = game_->world();
  eng::GameObject* bg = eng::find(w, "Tank/BgForMovement");
  ASSERT_NE(bg, nullptr);
  auto* producer = eng::find(w, aquariumtest::kContainerPath)->get<gf::FishProducter>();
  eng::GameObject* fish = producer->InstFish(3, false, false);
  ASSERT_NE(fish, nullptr);
  run(0.2);

  // Select the fish the way a player does: the background jumps to it and follows.
  fish->get<gf::FishPropertiesTembry>()->ShowDeatils();
  ASSERT_TRUE(fish->get<gf::FishAnim>()->isBgMove);

  // A still tap on the background neither pans nor ends the follow.
  eng::tapAt(w, {-200, -600});
  EXPECT_TRUE(fish->get<gf::FishAnim>()->isBgMove);
  const float x0 = bg->transform().localPosition().x;
  eng::pointerDown(w, {-200, 0});
  eng::pointerMove(w, {100, 0});
  eng::pointerUp(w, {100, 0});
  EXPECT_FLOAT_EQ(bg->transform().localPosition().x, std::clamp(x0 + 300, -1050.0f, 1050.0f));
  EXPECT_FALSE(fish->get<gf::FishAnim>()->isBgMove) << "the player's drag wins over the follow";

  eng::pointerDown(w, {-500, 0});
  eng::pointerMove(w, {500, 0});
  eng::pointerMove(w, {500, 0});
  eng::pointerUp(w, {500, 0});
  eng::pointerDown(w, {-500, 0});
  eng::pointerMove(w, {500, 0});
  eng::pointerUp(w, {500, 0});
  EXPECT_FLOAT_EQ(bg->transform().localPosition().x, 1050) << "no further than the tank's edge";
  eng::find(w, "Tank/BgForMovement")->get<gf::TankPan>()->PanBy(-5000);
  EXPECT_FLOAT_EQ(bg->transform().localPosition().x, -1050);
}
TEST_F(TankPanTest, TheViewFollowsANewcomerUntilTheNextOne) {
  launch();
  eng::World& w = game_->world();
  auto* producer = eng::find(w, aquariumtest::kContainerPath)->get<gf::FishProducter>();
  eng::GameObject* first = producer->InstFish(2, false, true);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->get<gf::FishAnim>()->isBgMove) << "a new fish is never born out of sight";
  eng::GameObject* second = producer->InstFish(4, true, false);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first->get<gf::FishAnim>()->isBgMove);
  EXPECT_TRUE(second->get<gf::FishAnim>()->isBgMove);
  run(3);
  const float fishX = second->transform().localPosition().x;
  // The follow reads the fish before the frame's tweens move it: a frame behind at most.
  EXPECT_NEAR(eng::find(w, "Tank/BgForMovement")->transform().localPosition().x, std::clamp(-fishX, -1050.0f, 1050.0f), 40);
}
}  // namespace
