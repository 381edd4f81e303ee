// The feedback animations: stepped bar fills, the coin burst and the typewriter, stepped
// frame by frame on a bare world.
#include <gtest/gtest.h>

#include <string>

#include "engine/clock.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "progression/feedback_anims.h"

namespace {

// Drives the feedback components through simulated time and reads what they leave on images, texts
// and active flags. Each test builds its objects in the fixture's world, starts an effect by
// calling StartAnim or by activating its object, and lets run() step the world before checking.
// Nothing waits on real time, and activation order matters because the effects begin when their
// object is shown.
class FeedbackAnimsTest : public ::testing::Test {
 protected:
  // 0.01f is slightly below 0.01, so run(1.0) takes 101 steps; don't let a check depend on an
  // exact frame.
  void run(double seconds, float step = 0.01f) {
    for (double t = 0; t < seconds - 1e-9; t += step) world.step(step);
  }
  // Declared before the world, which is built with its address and must be destroyed first.
  eng::ManualWallClock clock{1'740'823'200'000'000};
  eng::World world{eng::WorldConfig{3, &clock, nullptr}};
};

TEST_F(FeedbackAnimsTest, ABarFillsInStepsUpToItsTargetAndNeverDown) {
  struct Case {
    float start, target, end;
  };
  // A target below the start leaves the bar alone, and a target of 2 stops at full. 1/9 is about
  // 0.111, between steps of 0.05, so the fill goes 0.05, 0.10, 0.15 and stops past it.
  const Case cases[] = {{0, 0.3f, 0.3f}, {0.5f, 0.3f, 0.5f}, {0, 2, 1}, {0, 1.0f / 9, 0.15f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.target));
    eng::GameObject* bar = world.create("Bar");
    auto* image = bar->add<eng::Image>();
    image->setFillAmount(c.start);
    bar->add<gf::UIFillerAnim>()->StartAnim(c.target);
    run(1.5);
    EXPECT_NEAR(image->fillAmount(), c.end, 1e-4);
  }
}

TEST_F(FeedbackAnimsTest, AFillAskedForWhileHiddenStartsWhenTheBarIsShown) {
  eng::GameObject* bar = world.create("Bar");
  auto* image = bar->add<eng::Image>();
  image->setFillAmount(0);
  bar->setActive(false);
  bar->add<gf::UIFillerAnim>()->StartAnim(0.5f);
  run(1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
  bar->setActive(true);
  run(1);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4);
}

TEST_F(FeedbackAnimsTest, TheCoinBurstShowsThreeToTenCoinsThenHidesItself) {
  // The number of coins can differ between bursts, so the range is checked over twenty.
  for (int burst = 0; burst < 20; ++burst) {
    eng::GameObject* root = world.create("Burst");
    for (int i = 0; i < 10; ++i) world.create("Coin" + std::to_string(i), root);
    // Hidden while the effect is added, so the burst starts with all ten coins in place.
    root->setActive(false);
    auto* effect = root->add<gf::coinsEffect>();
    root->setActive(true);
    run(1.2);
    int shown = 0;
    for (int i = 0; i < root->childCount(); ++i) shown += root->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, effect->shownCoins());
    EXPECT_GE(shown, 3);
    EXPECT_LE(shown, 10);
    run(2.6);
    EXPECT_FALSE(root->activeSelf()) << "the burst hides itself after its hold";
  }
}

TEST_F(FeedbackAnimsTest, TheTypewriterRevealsALetterATenthOfASecondAndThenShowsNext) {
  eng::GameObject* next = world.create("Next");
  next->setActive(false);
  eng::GameObject* words = world.create("Words");
  words->setActive(false);
  auto* text = words->add<eng::Text>();
  text->text = "Twenty characters ok";  // 20
  auto* typing = words->add<gf::modifiedtypwriter>();
  typing->Next = next->ref();
  words->setActive(true);
  world.step(0.01f);  // the reveal's first frame waits
  run(1.0);
  EXPECT_NEAR(text->maxVisibleCharacters, 10, 1);
  run(1.02);
  EXPECT_GE(text->maxVisibleCharacters, 20) << "every letter once 2 s have passed";
  // About 2.03 s in, the text is complete but Next still waits for one more tick, which the
  // following 0.12 s covers.
  EXPECT_FALSE(next->activeSelf());
  run(0.12);
  EXPECT_EQ(text->maxVisibleCharacters, 20);
  EXPECT_TRUE(next->activeSelf()) << "Next follows once the count passed the text";
  // Hidden mid-way, the reveal stops where it is; shown again, it starts over.
  words->setActive(false);
  words->setActive(true);
  world.step(0.01f);
  run(0.5);
  // Half a second reveals about 5 letters; a count kept from the earlier showing would still be
  // 20.
  EXPECT_LT(text->maxVisibleCharacters, 20);
}

}  // namespace
