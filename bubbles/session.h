// One play of a level: the balls in the catapult, moves, score, target, stars, the
// continue offer, boosters, colour lamps and the bonus shots of a win.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "bubbles/boost.h"
#include "bubbles/lamps.h"
#include "bubbles/level.h"
#include "bubbles/random.h"
#include "bubbles/shot.h"

namespace bub {

enum class Outcome {
  Playing,
  Won,         // the target was reached; moves left become bonus shots
  OutOfMoves,  // no move left and the target not reached; the continue offer may follow
};

struct SessionDef {
  std::uint64_t seed = 1;               // decides the balls dealt
  Vec2 launch = layout::kCatapult;      // where shots start
};

struct ShotReport {
  bool fired = false;             // false: refused, the level is not in play
  Ball ball;                      // the ball that was shot
  ShotResult shot;                // path, landing cell, popped and dropped balls
  int points = 0;                 // score this shot earned
  std::vector<int> poppedColors;  // colour of every popped ball in order; kNoColor for a stone
  std::vector<int> lampsFilled;   // colours whose lamp this shot filled
  Outcome outcome = Outcome::Playing;
};

class Session {
 public:
  explicit Session(Level level, SessionDef def = {});

  const Level& level() const { return level_; }
  int levelNumber() const { return level_.number; }
  const Board& board() const { return board_; }
  Outcome outcome() const { return outcome_; }
  Vec2 launchPosition() const { return def_.launch; }

  // The loaded ball, and the balls waiting behind it (one; two with the extra-bubble
  // booster; none once the bonus shots have used the last). Dealt only from colours on
  // the board, and dealt again when their colour leaves it.
  const Ball& current() const { return queue_.front(); }
  std::optional<Ball> waiting() const;
  std::optional<Ball> extra() const;
  const std::vector<Ball>& queue() const { return queue_; }
  // Tap on the catapult: the waiting ball comes up, the loaded one goes to the back.
  void swapBalls();

  // Shoots the loaded ball at `degrees` (90 straight up, clamped to 10..170). Costs a
  // move; decides the outcome once the shot has settled.
  ShotReport shoot(double degrees);
  // The aim line for the loaded ball: one wall bounce, or the whole path and landing
  // cell while the aim booster is armed.
  AimLine aim(double degrees) const;

  int moves() const { return moves_; }
  // Writes clamp at 0. Taking the last move ends play; giving moves back resumes it.
  void setMoves(int moves);
  int score() const { return score_; }
  // 0 to 3; 0 until the level is won.
  int stars() const { return starsForScore(level_, score_, outcome_ == Outcome::Won); }
  int targetCount() const;  // progress toward the target, 0..targetTotal
  int targetTotal() const { return targetTotal_; }
  bool targetReached() const;

  // The continue offer: after running out of moves, play on with the level's extra moves.
  bool canContinue() const { return outcome_ == Outcome::OutOfMoves; }
  [[nodiscard]] bool continueLevel();
  int continueMoves() const { return level_.continueMoves; }

  // Arms a booster while playing; false when refused (already armed, wrong moment).
  [[nodiscard]] bool armBoost(BoostType type);
  bool boostArmed(BoostType type) const;
  // Disarms every booster (the level is over); the extra ball and a wild ball go.
  void resetBoosts();

  const ColorLamps& lamps() const { return lamps_; }
  // Fires the full lamp of `color`: the loaded ball of that colour gets the power
  // (numbered from 1) and the lamp empties. Refused unless playing, the lamp is full,
  // the power is allowed in this level, and the loaded ball has the lamp's colour, no
  // power and no colour booster.
  [[nodiscard]] bool fireLamp(int color, int powerNumber);
  // A lamp bought in the shop is full at once.
  void fillLamp(int color) { lamps_.fillUp(color); }

  // After a win, one move left turns into a bonus shot: takes a move and the waiting
  // ball (for the caller to fly off the board) and earns kBonusShotPoints. The waiting
  // slot is dealt again while moves remain; none when no move or waiting ball is left.
  std::optional<Ball> takeBonusShot();

 private:
  Ball deal();
  void refreshQueue();
  void settleOutcome();

  Level level_;
  SessionDef def_;
  Board board_;
  Rng rng_;
  std::vector<Ball> queue_;
  Outcome outcome_ = Outcome::Playing;
  int moves_ = 0;
  int score_ = 0;
  int popped_ = 0;
  int fishFreed_ = 0;
  int targetTotal_ = 0;
  bool extraBallArmed_ = false;
  bool aimArmed_ = false;
  ColorLamps lamps_;
};

}  // namespace bub
