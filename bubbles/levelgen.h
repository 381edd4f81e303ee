// The level generator: builds level n from a seed along the game's difficulty curve
// (3 to 6 colours, more rows, fewer spare moves) and checks with the bot that it can be
// won. The same seed always gives the same levels.
#pragma once
#include <cstdint>

#include "bubbles/bot.h"
#include "bubbles/level.h"

namespace bub {

inline constexpr int kGeneratedLevels = 100;

// The difficulty curve at one level number, before the generator's random choices.
struct LevelPlan {
  int colors = 3;
  int rows = 4;
  double clustering = 0.7;  // chance a bubble copies a neighbour's colour: bigger groups
  int maxGroup = 5;         // largest group of one colour the layout starts with
  TargetType target = TargetType::ClearAll;
  int fish = 0;             // fish bubbles for the fish target
  int maxStones = 0;
  double popShare = 0.6;    // share of the board the pop target asks for
  double moveSlack = 2.0;   // moves allowed per shot the bot needed
  std::array<bool, kPowerCount> powers{};
};
LevelPlan planFor(int number);

struct GeneratedLevel {
  Level level;
  BotResult check;  // the bot's play of the final level
  int attempts = 1; // layouts tried until the bot could win one
};

// Level `number` (1..) for `seed`: a layout the bot wins, with the moves and star
// scores worked out from the bot's play.
GeneratedLevel generateLevel(int number, std::uint64_t seed);

}  // namespace bub
