// A greedy bot for the bubble game: for the loaded and the waiting ball it tries a fan
// of angles, scores where each lands and what it pops and drops, and shoots the best.
// It plays the same every time for a level and a seed; the level tests and the level
// generator rely on that.
#pragma once
#include <cstdint>

#include "bubbles/session.h"

namespace bub {

struct BotDef {
  double angleStep = 1.0;  // degrees between tried angles, over 10..170
  int maxShots = 1000;     // safety stop for levels with very many moves
};

struct BotMove {
  double angle = 90;
  bool swap = false;  // switch to the waiting ball first
};

struct BotResult {
  bool won = false;
  int shots = 0;        // shots taken before the outcome, bonus shots not counted
  int score = 0;        // final score, bonus shots included
  int shotScore = 0;    // score before the bonus shots
  int stars = 0;
  int movesLeft = 0;    // at the win, before the bonus shots
};

// The seed the tests and the generator give the session when the bot checks a level.
constexpr std::uint64_t botSeed(int levelNumber) { return 7919u * static_cast<std::uint64_t>(levelNumber) + 17u; }

// The best shot for the session's position. Never looks at the moves left, so a game
// played with fewer moves follows the same shots until they run out.
BotMove chooseMove(const Session& session, const BotDef& def = {});

// Plays a level to its outcome (no continue), then takes the bonus shots of a win.
BotResult playLevel(const Level& level, std::uint64_t seed, const BotDef& def = {});

}  // namespace bub
