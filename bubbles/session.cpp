// One play of a level: dealing, shooting, moves, score, target, boosters, lamps, bonus.
#include "bubbles/session.h"

#include <algorithm>
#include <bit>
#include <string>

#include "bubbles/log.h"
#include "bubbles/score.h"

namespace bub {

namespace {

// Runs a level from the first deal to the bonus shots, working on its own copy of the board and a
// queue whose front ball is the loaded one. A shot goes through resolveShot(), feeds the removed
// balls into lamps, score and target counts, then refills the queue and settles the outcome.
// Boosters and lamps change queued balls or set flags that later shots and aim lines read. The
// outcome gates the player's actions: shots, swaps, boosters and lamps need Playing, a continue
// needs OutOfMoves and a bonus shot needs Won.
constexpr std::size_t kPlainQueue = 2;  // loaded + waiting
constexpr std::size_t kExtraQueue = 3;  // loaded + waiting + the extra bubble

bool plainBall(const Ball& b) { return !b.wild && b.power == Power::None; }

}  // namespace

// The member order in the class matters: level_ is filled before board_ copies from it, and both
// board_ and rng_ must exist before deal() runs.
Session::Session(Level level, SessionDef def)
    : level_(std::move(level)), def_(def), board_(level_.board), rng_(def.seed) {
  moves_ = std::max(0, level_.moves);
  targetTotal_ = bub::targetTotal(level_);
  queue_.push_back(deal());
  queue_.push_back(deal());
}

Ball Session::deal() {
  unsigned mask = board_.colorMask();
  // A board without colours falls back to the level's own: 4 colours give the mask 0b1111.
  if (mask == 0) mask = (1u << std::clamp(level_.colors, 1, kColorCount)) - 1;
  int pick = rng_.below(std::popcount(mask));
  for (int color = 0; color < kColorCount; ++color) {
    // pick counts down only on set bits: mask 0b100110 with pick 1 passes colour 1 and returns
    // colour 2.
    if ((mask & (1u << color)) && pick-- == 0) return Ball{color};
  }
  return Ball{};
}

std::optional<Ball> Session::waiting() const {
  if (queue_.size() < 2) return std::nullopt;
  return queue_[1];
}

std::optional<Ball> Session::extra() const {
  if (queue_.size() < 3) return std::nullopt;
  return queue_[2];
}

void Session::swapBalls() {
  if (outcome_ != Outcome::Playing || queue_.size() < 2) return;
  std::rotate(queue_.begin(), queue_.begin() + 1, queue_.end());
}

void Session::refreshQueue() {
  const unsigned onBoard = board_.colorMask();
  if (onBoard == 0) return;
  for (Ball& b : queue_) {
    // Wild and powered balls stay, as a booster or a lamp was spent on them.
    if (plainBall(b) && !(onBoard & (1u << b.color))) b = deal();
  }
}

ShotReport Session::shoot(double degrees) {
  ShotReport report;
  if (outcome_ != Outcome::Playing) {
    logWarning("shot refused: level " + std::to_string(level_.number) + " is not in play");
    report.outcome = outcome_;
    return report;
  }
  report.fired = true;
  report.ball = queue_.front();
  resolveShot(board_, def_.launch, degrees, report.ball, report.shot);
  const Settle& settle = report.shot.settle;

  report.poppedColors.reserve(settle.popped.size());
  for (const Removed& r : settle.popped) {
    const int color = r.bubble.hasColor() ? r.bubble.color : kNoColor;
    report.poppedColors.push_back(color);
    if (lamps_.countPopped(color)) report.lampsFilled.push_back(color);
  }
  report.points = shotPoints(static_cast<int>(settle.popped.size()), static_cast<int>(settle.dropped.size()));
  score_ += report.points;
  popped_ += static_cast<int>(settle.popped.size());
  fishFreed_ += settle.fishFreed();
  moves_ = std::max(0, moves_ - 1);

  // The new ball is dealt after the shot has changed the board, so it and refreshQueue() go by the
  // colours that are left; the outcome comes last because it needs the new counts and moves.
  queue_.erase(queue_.begin());
  queue_.push_back(deal());
  refreshQueue();
  settleOutcome();
  report.outcome = outcome_;
  return report;
}

AimLine Session::aim(double degrees) const {
  return aimLine(board_, def_.launch, degrees, aimArmed_ ? kMaxBounces : 1);
}

void Session::settleOutcome() {
  if (outcome_ != Outcome::Playing) return;
  // The target is checked before the moves, so reaching it with the last move is a win.
  if (targetReached()) {
    outcome_ = Outcome::Won;
  } else if (moves_ == 0) {
    outcome_ = Outcome::OutOfMoves;
  }
}

void Session::setMoves(int moves) {
  moves_ = std::max(0, moves);
  if (outcome_ == Outcome::OutOfMoves && moves_ > 0) outcome_ = Outcome::Playing;
  settleOutcome();
}

int Session::targetCount() const {
  switch (level_.target) {
    // A ball that sticks adds to the count and lowers this progress again; the clamp keeps it from
    // going negative.
    case TargetType::ClearAll: return std::max(0, targetTotal_ - board_.count());
    case TargetType::PopBalls: return board_.isEmpty() ? targetTotal_ : std::min(popped_, targetTotal_);
    case TargetType::FreeFish: return std::min(fishFreed_, targetTotal_);
  }
  return 0;
}

bool Session::targetReached() const {
  switch (level_.target) {
    case TargetType::ClearAll: return board_.isEmpty();
    case TargetType::PopBalls: return popped_ >= targetTotal_ || board_.isEmpty();
    case TargetType::FreeFish: return fishFreed_ >= targetTotal_;
  }
  return false;
}

bool Session::continueLevel() {
  if (outcome_ != Outcome::OutOfMoves) return false;
  moves_ += level_.continueMoves;
  outcome_ = Outcome::Playing;
  return true;
}

bool Session::armBoost(BoostType type) {
  if (!boostFromIndex(static_cast<int>(type))) {
    logWarning("booster type " + std::to_string(static_cast<int>(type)) + " does not exist; nothing armed");
    return false;
  }
  if (outcome_ != Outcome::Playing) return false;
  switch (type) {
    case BoostType::ExtraSwitchBallsBoost:
      if (extraBallArmed_) return false;
      // shoot() removes one ball and deals one, so the third ball stays in the queue through later
      // shots.
      extraBallArmed_ = true;
      while (queue_.size() < kExtraQueue) queue_.push_back(deal());
      return true;
    case BoostType::ColorBallBoost:
      if (!plainBall(queue_.front())) return false;
      queue_.front().wild = true;
      return true;
    case BoostType::AimBoost:
      if (aimArmed_) return false;
      aimArmed_ = true;
      return true;
  }
  return false;
}

bool Session::boostArmed(BoostType type) const {
  switch (type) {
    case BoostType::ExtraSwitchBallsBoost: return extraBallArmed_;
    case BoostType::ColorBallBoost:
      // The wild flag travels with its ball through swaps, so the whole queue is searched.
      return std::any_of(queue_.begin(), queue_.end(), [](const Ball& b) { return b.wild; });
    case BoostType::AimBoost: return aimArmed_;
  }
  return false;
}

void Session::resetBoosts() {
  extraBallArmed_ = false;
  aimArmed_ = false;
  // Bonus shots may have left a single ball; resizing without this check would then add a default
  // one.
  if (queue_.size() > kPlainQueue) queue_.resize(kPlainQueue);
  for (Ball& b : queue_) b.wild = false;
}

bool Session::fireLamp(int color, int powerNumber) {
  if (!powerFromNumber(powerNumber)) {
    logWarning("lamp power " + std::to_string(powerNumber) + " does not exist; lamp not fired");
    return false;
  }
  if (color < 0 || color >= kColorCount) {
    logWarning("lamp colour " + std::to_string(color) + " does not exist; lamp not fired");
    return false;
  }
  Ball& loaded = queue_.front();
  if (outcome_ != Outcome::Playing || !powerAllowed(level_, powerNumber) || !lamps_.full(color) ||
      !plainBall(loaded) || loaded.color != color) {
    return false;
  }
  loaded.power = *powerFromNumber(powerNumber);
  lamps_.empty(color);
  return true;
}

std::optional<Ball> Session::takeBonusShot() {
  if (outcome_ != Outcome::Won || moves_ == 0 || queue_.size() < 2) return std::nullopt;
  --moves_;
  const Ball ball = queue_[1];
  // With 2 moves left the first call refills the slot; the second removes it, leaving the loaded
  // ball alone in a queue of two.
  if (moves_ > 0) {
    queue_[1] = deal();
  } else {
    queue_.erase(queue_.begin() + 1);
  }
  score_ += kBonusShotPoints;
  return ball;
}

}  // namespace bub
