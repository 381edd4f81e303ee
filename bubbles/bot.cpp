// The greedy bot: one flight per angle, one board evaluation per distinct landing cell.
#include "bubbles/bot.h"

#include <array>
#include <cmath>

namespace bub {

namespace {

// Weights of the evaluation; what matters is their order: clearing beats setting up,
// setting up beats burying other colours, and a board near the catapult is a danger.
constexpr double kPerPopped = 1.0;
constexpr double kPerDropped = 1.5;
constexpr double kPerFish = 8.0;
constexpr double kClearedBoard = 100.0;
constexpr double kPerSameNeighbour = 0.9;
constexpr double kPerOtherNeighbour = 0.3;
constexpr double kPerRowDown = 0.04;
// This is 19 rows, so the penalty starts once a bubble rests in row 18 or lower.
constexpr double kDangerRows = kRows - 3;
constexpr double kDanger = 20.0;
// Lower than any placed landing can score: six unlike neighbours, the deepest row and the danger
// penalty together come to about -22.6.
constexpr double kLost = -50.0;

struct Landing {
  Cell cell;
  Flight flight;
  double angle = 90;
};

// Plays the landing on a copy of the board, so the session's own board stays as it is. Three
// popped and two dropped bubbles from a landing in row 5 score 3 + 3 - 0.2 = 5.8, before any fish,
// cleared-board or danger term.
double evaluate(const Board& before, const Landing& landing, const Ball& ball, const Level& level) {
  Board board = before;
  Settle settle;
  settleBall(board, landing.cell, ball, landing.flight, settle);
  if (!settle.placed) return kLost;
  double value = kPerPopped * static_cast<double>(settle.popped.size()) +
                 kPerDropped * static_cast<double>(settle.dropped.size());
  if (level.target == TargetType::FreeFish) value += kPerFish * settle.fishFreed();
  if (board.isEmpty()) value += kClearedBoard;
  if (settle.popped.empty()) {
    std::array<Cell, 6> around{};
    const int n = neighbours(landing.cell, around);
    const Bubble placed = board.at(landing.cell);
    for (int i = 0; i < n; ++i) {
      const Bubble b = board.at(around[i]);
      if (b.empty()) continue;
      // Stones have no colour and so count against the cell like a bubble of another colour.
      value += (b.hasColor() && b.color == placed.color) ? kPerSameNeighbour : -kPerOtherNeighbour;
    }
  }
  value -= kPerRowDown * landing.cell.row;
  if (board.usedRows() >= kDangerRows) value -= kDanger;
  return value;
}

}  // namespace

BotMove chooseMove(const Session& session, const BotDef& def) {
  const Board& board = session.board();
  // A step of 0.01 or less, zero and negatives included, falls back to one degree, which keeps the
  // division below valid and the number of flights bounded.
  const double step = def.angleStep > 0.01 ? def.angleStep : 1.0;

  // Many angles land in the same cell; a plain ball's outcome depends on the cell only.
  std::vector<Landing> landings;
  std::array<bool, kCellCount> seen{};
  // The small addition keeps the last angle when rounding leaves the quotient just under a whole
  // number; the loop includes both ends.
  const int steps = static_cast<int>(std::floor((kMaxAngle - kMinAngle) / step + 1e-9));
  for (int i = 0; i <= steps; ++i) {
    const double angle = kMinAngle + i * step;
    const Flight flight = traceFlight(board, session.launchPosition(), angle);
    const std::optional<Cell> cell = snapCell(board, flight);
    if (!cell || seen[cellIndex(*cell)]) continue;
    seen[cellIndex(*cell)] = true;
    landings.push_back({*cell, flight, angle});
  }

  BotMove best;
  // Starting below kLost lets even a losing landing be chosen. With no landing at all, the default
  // move is returned: 90 degrees, no swap.
  double bestValue = kLost - 1;
  const std::vector<Ball>& queue = session.queue();
  // Two equal balls would give equal values, so the waiting one is tried only when it differs.
  const int candidates = (queue.size() >= 2 && !(queue[1] == queue[0])) ? 2 : 1;
  for (int c = 0; c < candidates; ++c) {
    for (const Landing& landing : landings) {
      const double value = evaluate(board, landing, queue[c], session.level());
      // The strict comparison keeps the first of equal moves, which favours the loaded ball and
      // then the smaller angle.
      if (value > bestValue) {
        bestValue = value;
        best = {landing.angle, c == 1};
      }
    }
  }
  return best;
}

BotResult playLevel(const Level& level, std::uint64_t seed, const BotDef& def) {
  Session session(level, {.seed = seed});
  BotResult result;
  while (session.outcome() == Outcome::Playing && result.shots < def.maxShots) {
    const BotMove move = chooseMove(session, def);
    if (move.swap) session.swapBalls();
    session.shoot(move.angle);
    ++result.shots;
  }
  result.won = session.outcome() == Outcome::Won;
  // Moves and shotScore are read before the bonus shots, the final score and stars after them.
  // Stopping at maxShots while still playing counts as not won.
  result.movesLeft = session.moves();
  result.shotScore = session.score();
  while (session.takeBonusShot()) {
  }
  result.score = session.score();
  result.stars = session.stars();
  return result;
}

}  // namespace bub
