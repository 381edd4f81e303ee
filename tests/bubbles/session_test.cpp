// A play of a level: win and bonus shots, out of moves and continue, dealing, swapping,
// targets, score, colour lamps and boosters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bubbles/bot.h"
#include "bubbles/level_files.h"
#include "bubbles/score.h"
#include "bubbles/session.h"
#include "tests/bubbles/test_support.h"

namespace {

using bub::Outcome;
using bub::TargetType;

// Fills the struct directly, without the checks of the level file parser, so boards too small or
// odd for a real file can be used. Only power 1 is allowed, and the star scores are 100, 400 and
// 800; several tests below rely on these values.
bub::Level makeLevel(const std::vector<std::string>& rows, int moves, TargetType target = TargetType::ClearAll,
                     int targetCount = 0) {
  bub::Level level;
  level.number = 5;
  level.colors = 3;
  level.moves = moves;
  level.continueMoves = 5;
  level.target = target;
  level.targetCount = targetCount;
  level.stars = {100, 400, 800};
  level.powers = {true, false, false};
  level.board = bubtest::makeBoard(rows);
  return level;
}

// Gives the angle of the straight line from the catapult to the cell's centre. It does not look at
// the board, so the test must choose a cell with a free line to it.
double aimAt(bub::Cell cell) { return bub::aimAngleToward(bub::layout::kCatapult, bub::cellCenter(cell)); }

// One shot at {0, 2} joins the two zeros and pops three balls for 30 points. The clear target
// still counts 2, because the shot ball was not on the board at the start. The win leaves 4 of 5
// moves, and each becomes a bonus shot.
TEST(BubbleSession, WinsOnTheTargetAndTurnsMovesLeftIntoBonusShots) {
  bub::Session session(makeLevel({"00.........."}, 5));
  EXPECT_EQ(session.current().color, 0);  // the only colour on the board
  EXPECT_EQ(session.targetTotal(), 2);

  const bub::ShotReport shot = session.shoot(aimAt({0, 2}));
  ASSERT_TRUE(shot.fired);
  EXPECT_EQ(shot.poppedColors, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(shot.points, 3 * bub::kPopPoints);
  EXPECT_EQ(shot.outcome, Outcome::Won);
  EXPECT_EQ(session.targetCount(), 2);
  EXPECT_EQ(session.moves(), 4);
  EXPECT_EQ(session.stars(), 1);  // below the first star score, but a win

  for (int left = 3; left >= 0; --left) {
    ASSERT_TRUE(session.takeBonusShot().has_value());
    EXPECT_EQ(session.moves(), left);
    // The last bonus shot takes the final move, so no new ball may be dealt to the waiting slot
    // after it.
    EXPECT_EQ(session.waiting().has_value(), left > 0) << "the waiting slot is dealt again while moves remain";
  }
  EXPECT_FALSE(session.takeBonusShot().has_value());
  EXPECT_EQ(session.score(), 30 + 4 * bub::kBonusShotPoints);
  // 30 points were below the 100 for the first star score; the bonus points lift the total past
  // 400.
  EXPECT_EQ(session.stars(), 2);

  bubtest::LogLines log;
  // Once a level is won, a normal shot is refused and logged, and the report comes back with fired
  // unset.
  EXPECT_FALSE(session.shoot(90).fired);
  EXPECT_TRUE(log.contains("shot refused"));
}

// With a single move, a ball that matches nothing ends play without a win. The offer to continue
// opens only in that state, adds the level's 5 continueMoves to the 0 left and closes again as
// soon as play goes on.
TEST(BubbleSession, RunsOutOfMovesAndTheContinueOfferAddsMoves) {
  bub::Session session(makeLevel({"0.1.2......."}, 1));
  EXPECT_FALSE(session.canContinue());
  const bub::ShotReport shot = session.shoot(aimAt({0, 11}));  // lands alone in the far corner
  EXPECT_TRUE(shot.poppedColors.empty());
  EXPECT_EQ(shot.outcome, Outcome::OutOfMoves);
  EXPECT_EQ(session.stars(), 0);
  EXPECT_TRUE(session.canContinue());
  {
    // Catches the log line of a refusal that is expected here.
    bubtest::LogLines log;
    EXPECT_FALSE(session.shoot(90).fired);
  }
  ASSERT_TRUE(session.continueLevel());
  EXPECT_EQ(session.outcome(), Outcome::Playing);
  EXPECT_EQ(session.moves(), 5);
  EXPECT_FALSE(session.continueLevel()) << "only out of moves";

  session.setMoves(-4);  // writes clamp at 0, and no move left ends play
  EXPECT_EQ(session.moves(), 0);
  EXPECT_EQ(session.outcome(), Outcome::OutOfMoves);
  // Giving moves back through setMoves returns the session to play without going through the
  // continue offer.
  session.setMoves(3);
  EXPECT_EQ(session.outcome(), Outcome::Playing);
  EXPECT_EQ(session.moves(), 3);
}

// Through a whole level played by the bot, every ball in the catapult has a colour that
// is still on the board.
TEST(BubbleSession, DealsOnlyColoursStillOnTheBoard) {
  bub::Session session(bub::loadLevelForPlay(bub::defaultLevelDir(), 70), {.seed = 11});
  int shots = 0;
  while (session.outcome() == Outcome::Playing) {
    // The mask is read before each shot and compared with the whole queue. If the last shot
    // removed a colour, a ball of that colour that was already waiting must have been replaced by
    // now.
    const unsigned onBoard = session.board().colorMask();
    for (const bub::Ball& ball : session.queue()) {
      // A board with only stones left has no colours, so there is nothing a ball could be compared
      // with.
      if (onBoard) {
        EXPECT_TRUE(onBoard & (1u << ball.color)) << "shot " << shots << ": colour " << ball.color;
      }
    }
    const bub::BotMove move = bub::chooseMove(session);
    // The swap has to come before the shot, because it changes which ball flies at the chosen
    // angle.
    if (move.swap) session.swapBalls();
    session.shoot(move.angle);
    ++shots;
  }
  // Guards against a play so short that the loop checked next to nothing.
  EXPECT_GT(shots, 5);
}

// The queue starts with the loaded ball, then the waiting one. With two balls a swap exchanges
// them; with the booster's third ball it rotates the queue, so a, b, c becomes b, c, a. Resetting
// the boosters takes the third ball away again.
TEST(BubbleSession, SwapBringsUpTheWaitingBallAndTheExtraBubbleJoinsTheCycle) {
  bub::Session session(bub::loadLevelForPlay(bub::defaultLevelDir(), 90), {.seed = 4});
  const std::vector<bub::Ball> before = session.queue();
  ASSERT_EQ(before.size(), 2u);
  session.swapBalls();
  EXPECT_EQ(session.current(), before[1]);
  EXPECT_EQ(*session.waiting(), before[0]);

  ASSERT_TRUE(session.armBoost(bub::BoostType::ExtraSwitchBallsBoost));
  EXPECT_FALSE(session.armBoost(bub::BoostType::ExtraSwitchBallsBoost));
  const std::vector<bub::Ball> three = session.queue();
  ASSERT_EQ(three.size(), 3u);
  session.swapBalls();
  EXPECT_EQ(session.queue(), (std::vector<bub::Ball>{three[1], three[2], three[0]}));

  session.resetBoosts();
  EXPECT_EQ(session.queue().size(), 2u);
  EXPECT_FALSE(session.extra().has_value());
}

// Boards of colour 0 only (stones have no colour), so every dealt ball is colour 0.
TEST(BubbleSession, TargetsCountPopsClearedBubblesAndFreedFish) {
  {
    SCOPED_TRACE("pop target: dropped balls do not count");
    // The shot pops two zeros and itself, and the stone below them falls. That makes 3 of 4 for
    // the pop target: the shot ball counts, the dropped stone does not. The zero in column 7 is
    // untouched.
    bub::Session session(makeLevel({"00.....0....", "#.........."}, 9, TargetType::PopBalls, 4));
    const bub::ShotReport shot = session.shoot(aimAt({0, 2}));
    EXPECT_EQ(shot.shot.settle.dropped.size(), 1u);
    EXPECT_EQ(shot.points, bub::shotPoints(3, 1));
    EXPECT_EQ(session.targetCount(), 3);
    EXPECT_EQ(session.outcome(), Outcome::Playing);
  }
  {
    SCOPED_TRACE("pop target reached with bubbles left");
    bub::Session session(makeLevel({"00...#......"}, 9, TargetType::PopBalls, 3));
    session.shoot(aimAt({0, 2}));
    EXPECT_EQ(session.targetCount(), 3);
    EXPECT_EQ(session.outcome(), Outcome::Won);
  }
  {
    SCOPED_TRACE("clear target counts bubbles gone from the start");
    // Four bubbles at the start, stone included, and one left in column 11 gives 4 - 1 = 3. Here
    // the dropped stone counts and the shot ball does not, the opposite of the pop target.
    bub::Session session(makeLevel({"00.........0", "#.........."}, 9));
    EXPECT_EQ(session.targetTotal(), 4);
    session.shoot(aimAt({0, 2}));  // pops three with the ball, drops the stone
    EXPECT_EQ(session.targetCount(), 3);
    EXPECT_EQ(session.outcome(), Outcome::Playing);
  }
  {
    SCOPED_TRACE("fish target");
    // The total is the number of fish on the board. The fish has colour 0, so it pops along with
    // the zeros, and freeing it wins.
    bub::Session session(makeLevel({"00a.........", "#.........."}, 9, TargetType::FreeFish));
    EXPECT_EQ(session.targetTotal(), 1);
    session.shoot(aimAt({0, 3}));
    EXPECT_EQ(session.targetCount(), 1);
    EXPECT_EQ(session.outcome(), Outcome::Won);
  }
}

// A pop is worth 10 and a drop 20, and the factor applies to the drops alone. Four drops give 80,
// five already give 5 * 20 * 2 = 200. The factor is 4 at 15 drops and still 4 at 100.
TEST(BubbleSession, DropsScoreWithAMultiplier) {
  struct Case {
    int popped, dropped, points;
  };
  for (const Case c : {Case{3, 0, 30}, Case{3, 4, 30 + 4 * 20}, Case{3, 5, 30 + 5 * 20 * 2}, Case{0, 12, 12 * 20 * 3},
                       Case{0, 15, 15 * 20 * 4}, Case{0, 100, 100 * 20 * 4}}) {
    EXPECT_EQ(bub::shotPoints(c.popped, c.dropped), c.points) << c.popped << " popped, " << c.dropped << " dropped";
  }
}

// countPopped returns true only for the ball that fills the lamp: 14 calls return false, the
// fifteenth true, and a sixteenth false again with the count still at 15. Colours without a lamp
// are ignored and read back as 0.
TEST(BubbleSession, LampsCountWholeBallsUpToFifteen) {
  bub::ColorLamps lamps;
  for (int i = 1; i < bub::kLampFullCount; ++i) EXPECT_FALSE(lamps.countPopped(2));
  EXPECT_FALSE(lamps.full(2));
  EXPECT_TRUE(lamps.countPopped(2)) << "the fifteenth ball fills the lamp";
  EXPECT_TRUE(lamps.full(2));
  EXPECT_EQ(lamps.fill(2), 1.0f);
  EXPECT_FALSE(lamps.countPopped(2));
  EXPECT_EQ(lamps.count(2), bub::kLampFullCount);
  EXPECT_FALSE(lamps.countPopped(bub::kNoColor));  // stones charge nothing
  EXPECT_FALSE(lamps.countPopped(6));
  EXPECT_EQ(lamps.count(6), 0);
  lamps.empty(2);
  EXPECT_EQ(lamps.count(2), 0);

  // 24 balls of colour 0 in one shot: the lamp stops at full and reports it once.
  bub::Session session(makeLevel({"000000000000", "00000000000"}, 9));
  const bub::ShotReport shot = session.shoot(90);
  EXPECT_EQ(shot.poppedColors.size(), 24u);
  EXPECT_EQ(shot.lampsFilled, (std::vector<int>{0}));
  EXPECT_EQ(session.lamps().count(0), bub::kLampFullCount);
}

// The dealt colour can be 0, 1 or 2, so the test works from the loaded ball instead of a fixed
// colour. Each refusal is set up to have a single cause: an empty lamp, a forbidden power, or
// another ball's lamp.
TEST(BubbleSession, AFullLampGivesTheLoadedBallItsPowerOnlyWhenAllowed) {
  bub::Session session(makeLevel({"012012012012"}, 9));  // power 1 allowed, 2 and 3 not
  const int color = session.current().color;
  const int other = (color + 1) % 3;
  EXPECT_FALSE(session.fireLamp(color, 1)) << "lamp not full";
  session.fillLamp(color);
  session.fillLamp(other);
  EXPECT_FALSE(session.fireLamp(color, 2)) << "power not allowed in the level";
  EXPECT_FALSE(session.fireLamp(other, 1)) << "loaded ball of another colour";
  {
    bubtest::LogLines log;
    EXPECT_FALSE(session.fireLamp(color, 0));
    EXPECT_FALSE(session.fireLamp(color, 4));
    EXPECT_FALSE(session.fireLamp(9, 1));
    EXPECT_TRUE(log.contains("lamp power 0 does not exist"));
    EXPECT_TRUE(log.contains("lamp colour 9 does not exist"));
  }
  ASSERT_TRUE(session.fireLamp(color, 1));
  EXPECT_EQ(session.current().power, bub::Power::Bomb);
  EXPECT_FALSE(session.lamps().full(color));
  // The lamp is emptied by firing. Filling it again leaves the ball's existing power as the reason
  // for the next refusal.
  session.fillLamp(color);
  EXPECT_FALSE(session.fireLamp(color, 1)) << "the ball has a power already";
  EXPECT_FALSE(session.armBoost(bub::BoostType::ColorBallBoost)) << "a power ball cannot turn wild";

  const bub::ShotReport shot = session.shoot(90);
  EXPECT_GE(shot.poppedColors.size(), 3u);  // the bomb and what was around it
}

// Arming a booster twice is refused while it is active, and resetBoosts undoes the effect as well
// as the mark: the ball is no longer wild and the aim line is short again.
TEST(BubbleSession, BoostersArmOnceShowTheirTextsAndReset) {
  bub::Session session(makeLevel({"000000000000", "11111111111"}, 9));
  EXPECT_EQ(session.aim(20).points.size(), 3u);  // one bounce, then cut off
  ASSERT_TRUE(session.armBoost(bub::BoostType::AimBoost));
  EXPECT_FALSE(session.armBoost(bub::BoostType::AimBoost));
  EXPECT_TRUE(session.aim(20).landing.has_value()) << "the aim booster shows the whole path";
  EXPECT_GT(session.aim(20).points.size(), 3u);

  ASSERT_TRUE(session.armBoost(bub::BoostType::ColorBallBoost));
  EXPECT_TRUE(session.current().wild);
  EXPECT_TRUE(session.boostArmed(bub::BoostType::ColorBallBoost));
  EXPECT_FALSE(session.armBoost(bub::BoostType::ColorBallBoost));
  // With the lamp full and power 1 allowed, only the wild ball stands in the way.
  session.fillLamp(session.current().color);
  EXPECT_FALSE(session.fireLamp(session.current().color, 1)) << "a wild ball takes no power";

  {
    bubtest::LogLines log;
    EXPECT_FALSE(session.armBoost(static_cast<bub::BoostType>(7)));
    EXPECT_TRUE(log.contains("booster type 7 does not exist"));
  }
  session.resetBoosts();
  EXPECT_FALSE(session.current().wild);
  EXPECT_FALSE(session.boostArmed(bub::BoostType::AimBoost));
  EXPECT_EQ(session.aim(20).points.size(), 3u);

  EXPECT_EQ(bub::boostTexts(bub::BoostType::AimBoost).title, "SUPER \nAIM \nBOOSTER");
  EXPECT_EQ(bub::boostTexts(bub::BoostType::AimBoost).description, "SUPER \nAIM \nBOOSTER");
  EXPECT_EQ(bub::boostTexts(bub::BoostType::ColorBallBoost).description, "MATCH \nWITH \nANY BUBBLE");
  EXPECT_EQ(bub::boostTexts(bub::BoostType::ExtraSwitchBallsBoost).description, "SHOW \nEXTRA \nBUBBLE");
  EXPECT_TRUE(bub::boostTexts(bub::BoostType::ColorBallBoost).title.empty()) << "the panel keeps its own title";
  // Three boosters have the indices 0 to 2; anything else gives no value rather than a cast to an
  // invalid type.
  EXPECT_EQ(bub::boostFromIndex(2), bub::BoostType::AimBoost);
  EXPECT_FALSE(bub::boostFromIndex(3).has_value());
  EXPECT_FALSE(bub::boostFromIndex(-1).has_value());
}

}  // namespace
