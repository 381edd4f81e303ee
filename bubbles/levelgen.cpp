// The level generator: shaped, clustered layouts along the difficulty curve, each one
// played by the bot to set its moves and star scores.
#include "bubbles/levelgen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bubbles/geometry.h"
#include "bubbles/random.h"
#include "bubbles/score.h"

namespace bub {

namespace {

constexpr int kMaxAttempts = 40;
constexpr int kMaxBotShots = 90;  // a layout the bot needs more shots for is too slow to be fun
constexpr int kSpareMoves = 3;
constexpr int kMinRows = 3;
constexpr int kMaxPlanRows = 12;
constexpr int kAlwaysFullRows = 2;  // everything below hangs from these
// Star scores as shares of the bot's final score: the bot earns two stars, a player
// who drops more than it does earns three.
constexpr std::array<double, kStarCount> kStarShares = {0.45, 0.8, 1.1};
constexpr int kStarRounding = 10;

enum class Shape { Full, Wedge, Pillars, Arch };
constexpr int kShapeCount = 4;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Which cells a shape keeps; every shape is symmetric about the middle.
bool keeps(Shape shape, Cell c, int rows) {
  if (c.row >= rows) return false;
  if (c.row < kAlwaysFullRows) return true;
  const double x = std::abs(cellCenter(c).x - layout::kCanvasWidth / 2);
  const double halfWidth = layout::kBoardRight - layout::kCanvasWidth / 2;
  switch (shape) {
    case Shape::Full: return true;
    case Shape::Wedge: return x <= halfWidth * (1.0 - 0.7 * c.row / rows);
    case Shape::Pillars: return x < 100 || x > 300;
    case Shape::Arch: return x > 170;
  }
  return true;
}

int mirrorColumn(Cell c) { return rowWidth(c.row) - 1 - c.col; }

void fillColours(Board& board, const LevelPlan& plan, Shape shape, bool mirrored, Rng& rng) {
  std::array<Cell, 6> around{};
  for (int row = 0; row < plan.rows; ++row) {
    for (int col = 0; col < rowWidth(row); ++col) {
      const Cell cell{row, col};
      if (!keeps(shape, cell, plan.rows)) continue;
      if (mirrored && col > mirrorColumn(cell)) {
        board.set(cell, board.at({row, mirrorColumn(cell)}));
        continue;
      }
      // Copy a neighbour's colour now and then, but never grow a group past maxGroup:
      // long runs of one colour would let a single shot clear the board.
      std::vector<int> nearby;
      const int n = neighbours(cell, around);
      for (int i = 0; i < n; ++i) {
        const Bubble b = board.at(around[i]);
        if (b.hasColor()) nearby.push_back(b.color);
      }
      auto fits = [&](int c) {
        board.set(cell, Bubble::plain(c));
        return colorGroupSize(board, cell) <= plan.maxGroup;
      };
      int color = -1;
      if (!nearby.empty() && rng.chance(plan.clustering)) {
        const int c = nearby[rng.below(static_cast<int>(nearby.size()))];
        if (fits(c)) color = c;
      }
      for (int tries = 0; color < 0 && tries < 8; ++tries) {
        const int c = rng.below(plan.colors);
        if (fits(c)) color = c;
      }
      if (color < 0) color = rng.below(plan.colors);
      board.set(cell, Bubble::plain(color));
    }
  }
}

std::vector<Cell> occupiedCells(const Board& board, int fromRow) {
  std::vector<Cell> cells;
  for (int i = 0; i < kCellCount; ++i) {
    const Cell c = cellFromIndex(i);
    if (isOnBoard(c) && c.row >= fromRow && board.at(c).kind == BubbleKind::Plain) cells.push_back(c);
  }
  return cells;
}

// Every colour of the level shows up on the board, as a pair so it is not a lone ball.
void useEveryColour(Board& board, const LevelPlan& plan, Rng& rng) {
  for (int color = 0; color < plan.colors; ++color) {
    if (board.colorMask() & (1u << color)) continue;
    const std::vector<Cell> cells = occupiedCells(board, 0);
    const Cell cell = cells[rng.below(static_cast<int>(cells.size()))];
    board.set(cell, Bubble::plain(color));
    std::array<Cell, 6> around{};
    const int n = neighbours(cell, around);
    for (int i = 0; i < n; ++i) {
      if (board.at(around[i]).kind == BubbleKind::Plain) {
        board.set(around[i], Bubble::plain(color));
        break;
      }
    }
  }
}

void placeSpecials(Board& board, const LevelPlan& plan, Rng& rng) {
  const int stones = rng.range(0, plan.maxStones);
  for (int i = 0; i < stones; ++i) {
    const std::vector<Cell> cells = occupiedCells(board, kAlwaysFullRows);
    if (cells.empty()) break;
    board.set(cells[rng.below(static_cast<int>(cells.size()))], Bubble::stone());
  }
  for (int i = 0; i < plan.fish; ++i) {
    std::vector<Cell> cells = occupiedCells(board, 1);
    if (cells.empty()) break;
    const Cell cell = cells[rng.below(static_cast<int>(cells.size()))];
    board.set(cell, Bubble::fish(board.at(cell).color));
  }
}

void removeLoose(Board& board) {
  const CellMarks held = heldFromCeiling(board);
  for (int i = 0; i < kCellCount; ++i) {
    if (!held[i]) board.clear(cellFromIndex(i));
  }
}

Level buildLevel(int number, const LevelPlan& plan, Rng& rng) {
  Level level;
  level.number = number;
  level.colors = plan.colors;
  level.target = plan.target;
  level.powers = plan.powers;
  const auto shape = static_cast<Shape>(rng.below(kShapeCount));
  const bool mirrored = rng.chance(0.5);
  fillColours(level.board, plan, shape, mirrored, rng);
  useEveryColour(level.board, plan, rng);
  placeSpecials(level.board, plan, rng);
  removeLoose(level.board);
  if (plan.target == TargetType::PopBalls) {
    level.targetCount = std::max(1, static_cast<int>(std::lround(level.board.count() * plan.popShare)));
  }
  return level;
}

int roundScore(double score) {
  return std::max(kStarRounding, static_cast<int>(std::lround(score / kStarRounding)) * kStarRounding);
}

void setStars(Level& level, int botScore) {
  int previous = 0;
  for (int i = 0; i < kStarCount; ++i) {
    level.stars[i] = std::max(previous + kStarRounding, roundScore(botScore * kStarShares[i]));
    previous = level.stars[i];
  }
}

}  // namespace

LevelPlan planFor(int number) {
  const int n = std::max(1, number);
  const double t = std::clamp((n - 1) / 99.0, 0.0, 1.0);
  LevelPlan plan;
  plan.colors = 3 + (n > 8 ? 1 : 0) + (n > 30 ? 1 : 0) + (n > 65 ? 1 : 0);
  plan.rows = std::min(kMaxPlanRows, 4 + static_cast<int>(std::lround(t * 8)));
  plan.clustering = lerp(0.7, 0.4, t);
  plan.maxGroup = static_cast<int>(std::lround(lerp(5, 3, t)));
  if (n % 4 == 0) {
    plan.target = TargetType::PopBalls;
  } else if (n >= 6 && n % 5 == 3) {
    plan.target = TargetType::FreeFish;
    plan.fish = 2 + n / 25;
  }
  plan.maxStones = n >= 20 ? 1 + (n - 20) / 20 : 0;
  plan.popShare = lerp(0.3, 0.5, t);
  plan.moveSlack = lerp(2.0, 1.3, t);
  plan.powers = {n >= 3, n >= 12, n >= 25};
  return plan;
}

GeneratedLevel generateLevel(int number, std::uint64_t seed) {
  const LevelPlan base = planFor(number);
  GeneratedLevel out;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    LevelPlan plan = base;
    plan.rows = std::max(kMinRows, plan.rows - attempt / 10);  // ease off when layouts keep failing
    Rng rng(mixSeed(seed, static_cast<std::uint64_t>(number) * 1000 + attempt));
    Level level = buildLevel(number, plan, rng);
    level.moves = kMaxMoves;
    const BotResult trial = playLevel(level, botSeed(number));
    out.attempts = attempt + 1;
    out.level = std::move(level);
    out.check = trial;
    if (!trial.won || trial.shots > kMaxBotShots) continue;

    // The bot never looks at the moves left, so with fewer moves it plays the same
    // shots and still wins; the final play confirms it and gives the star scores.
    out.level.moves = std::min(kMaxMoves, static_cast<int>(std::ceil(trial.shots * plan.moveSlack)) + kSpareMoves);
    out.check = playLevel(out.level, botSeed(number));
    setStars(out.level, out.check.score);
    return out;
  }
  return out;  // check.won is false: the caller reports the failure
}

}  // namespace bub
