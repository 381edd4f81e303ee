// Winning a real level through the runner: the bot's shots by `call`, the bonus shots
// of the moves left, the win menu, the stored outcome, and the way back to the tank.
#include "tests/shooter/flow_fixture.h"

#include "bubbles/score.h"
#include "core/keys.h"
#include "engine/ui.h"
#include "shooter/ball_behaviour.h"
#include "shooter/level_flow.h"
#include "shooter/shooter_sounds.h"
#include "shooter/star_and_coins.h"

namespace {

using bub::GameState;
using flowtest::ShooterFlow;

// Plays a level through runner commands and checks each outcome both in the live level and in the
// stored keys. Every test begins with newPlayer and launches the game before enterPlay; keys a
// test needs from earlier sessions are set before that launch. One test follows a win from the
// last shot back to the aquarium, one wins over records already stored, and one buys a booster and
// quits. The win checks keep to the order WinProccess, WinMenu, WinBanner, because moves and score
// still change between the first two.
TEST_F(ShooterFlow, BotWinsLevelOneAndTheOutcomeIsStored) {
  newPlayer();
  run("launch game");
  enterPlay();
  EXPECT_EQ(level().levelNumber(), 1) << "no \"OpenLevel\" plays level 1";
  EXPECT_EQ(store().getInt(gf::key::Won, -1), 0) << "a level start clears \"Won\"";
  const int movesAtStart = level().moves();

  // playToWin returns how many shots it fired, so the check below also proves that a shot costs
  // exactly one move.
  const int shots = playToWin();
  ASSERT_EQ(state(), GameState::WinProccess);
  // Both are read before any more time runs: the bonus shots take the moves to 0 and raise the
  // score, which would leave nothing to compare with.
  const int movesLeft = level().moves();
  const int scoreBeforeBonus = level().score();
  EXPECT_EQ(movesLeft, movesAtStart - shots);
  // Progress advances as soon as the win routine starts.
  EXPECT_EQ(store().getInt(gf::key::levelShowNo), 2);
  EXPECT_EQ(store().getInt(gf::key::OpenLevel), 2);

  // The limit grows with the moves left, 0.2 s for each: with 10 left it is 3.5 + 2 + 2 = 7.5 s.
  ASSERT_TRUE(runUntil(GameState::WinMenu, 3.5 + 0.2 * movesLeft + 2)) << "bonus shots end";
  EXPECT_EQ(level().moves(), 0) << "every move left became a bonus shot";
  EXPECT_EQ(level().score(), scoreBeforeBonus + bub::kBonusShotPoints * movesLeft);
  EXPECT_TRUE(shown("Canvas/WinMenu"));
  ASSERT_TRUE(runUntil(GameState::WinBanner, 3)) << "the clean-up ends once no ball is in play";
  EXPECT_TRUE(eng::findAllWithTag(world(), bub::kBallTag).empty());
  const bub::ShooterSounds* sounds = bub::shooterSounds(world());
  ASSERT_NE(sounds, nullptr);
  EXPECT_EQ(sounds->playCount(bub::clip::kWin), 1);
  EXPECT_EQ(sounds->playCount(bub::clip::kApplause), 1);

  const int stars = level().stars();
  EXPECT_GE(stars, 1);
  EXPECT_EQ(store().getInt(gf::key::Won), 1);
  EXPECT_EQ(store().getInt("Level.001.StarsCount"), stars);
  EXPECT_EQ(store().getInt("Score1"), level().score());
  // The win menu shows the stars earned.
  for (int i = 0; i < 3; ++i) {
    // Star objects are numbered from 1 and the loop from 0, so with two stars earned Star1 and
    // Star2 are enabled and Star3 is not.
    const auto* img = eng::find(world(), "Canvas/WinMenu/Stars/Star" + std::to_string(i + 1))->get<eng::Image>();
    EXPECT_EQ(img->enabled(), i < stars) << "star " << i + 1;
  }

  run("tap Canvas/WinMenu/NextBtn");
  EXPECT_TRUE(shown("Canvas/Loading"));
  // 1.7 s and then 0.2 s more bracket the 1.8 s pause: the scene must still be the level at 1.7 s
  // and the aquarium at 1.9 s.
  run("run 1.7s");
  EXPECT_EQ(eng::activeSceneName(world()), "game") << "the loading panel shows 1.8 s";
  run("run 0.2s");
  EXPECT_EQ(eng::activeSceneName(world()), "fishscene");
  EXPECT_EQ(store().getInt(gf::key::Gems), 60 + gf::starRewardCoins(stars, 2))
      << "the aquarium credits the level's reward";
  EXPECT_EQ(store().getInt(gf::key::Lifes), 5) << "a won level costs no life";
}

TEST_F(ShooterFlow, ReplayKeepsBetterRecordsAndClampsDamagedStars) {
  newPlayer();
  run("set OpenLevel int 1");
  run("set Level.001.StarsCount int 9");  // damaged: more than three stars
  // Set far above what the bot is expected to score, so that an overwritten record shows.
  run("set Score1 int 999999");
  run("launch game");
  enterPlay();
  playToWin();
  ASSERT_TRUE(runUntil(GameState::WinBanner, 30));
  EXPECT_EQ(store().getInt("Level.001.StarsCount"), 3) << "a damaged count is clamped to 0..3";
  EXPECT_EQ(store().getInt("Score1"), 999999) << "a lower score leaves the record";
}

TEST_F(ShooterFlow, BoosterBoughtWithTheLevelsCoinsIsChargedOnLeaving) {
  newPlayer();
  run("launch game");
  enterPlay();
  // Read from the level's own definition, so the coin checks below follow a changed price.
  const int price = level().def.boostPrices[static_cast<int>(bub::BoostType::ExtraSwitchBallsBoost)];
  run("tap Canvas/Boosters/Boost0");
  ASSERT_TRUE(shown("Canvas/BoostShop")) << "a booster button opens the booster panel";
  run("tap Canvas/BoostShop/BuyBtn");
  EXPECT_FALSE(shown("Canvas/BoostShop"));
  EXPECT_TRUE(level().session().boostArmed(bub::BoostType::ExtraSwitchBallsBoost));
  EXPECT_EQ(level().coins(), 60 - price);
  EXPECT_TRUE(eng::find(world(), "boxCatapult/Extra")) << "the extra bubble waits beside the catapult";
  EXPECT_EQ(store().getInt(gf::key::Gems), 60 - price) << "charged to the stored balance at once";
  run("tap Canvas/Boosters/Boost0");
  EXPECT_FALSE(shown("Canvas/BoostShop")) << "an armed booster is not offered again";
  EXPECT_EQ(level().coins(), 60 - price) << "an armed booster is not bought twice";
  // The level last showed 60 - price. Writing that figure back on leaving, or charging a second
  // time, would change the 93 expected at the end.
  run("set Gems int 93");  // coins paid in meanwhile (a video's) are kept
  run("call Canvas PauseGame");
  run("tap Canvas/PauseMenu/QuitBtn");
  run("tap Canvas/FailedMenu/CloseBtn");
  run("run 2s");
  EXPECT_EQ(eng::activeSceneName(world()), "fishscene");
  EXPECT_EQ(store().getInt(gf::key::Gems), 93);
}

}  // namespace
