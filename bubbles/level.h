// A level of the bubble game: its starting board, colours, moves, target, star scores
// and allowed lamp powers, and its JSON file form with validation.
//
// File form (content/levels/N.json):
//   {
//     "colors": 4,                  // colours dealt and used on the board, 3..6
//     "moves": 27,                  // shots allowed, 1..999
//     "continueMoves": 5,           // moves the continue offer adds, 1..99
//     "target": "clearAll",         // "clearAll" | "popBalls" | "freeFish"
//     "targetCount": 60,            // "popBalls" only: balls to pop
//     "stars": [400, 900, 1500],    // scores for one, two and three stars, rising
//     "powers": [true, false, true],// lamp powers 1..3 allowed (index = power - 1)
//     "rows": ["001122334455", "01122334455", ...]
//   }
// A row is one character per cell: '.' empty, '0'-'5' a bubble of that colour, 'a'-'f'
// a fish bubble of colour 0-5, '#' a stone. Even rows (0, 2, ...) have 12 cells, odd
// rows 11. Every bubble hangs from row 0 through other bubbles; stones never sit in row 0.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "bubbles/ball.h"
#include "bubbles/board.h"

namespace bub {

enum class TargetType {
  ClearAll,  // no bubble left on the board
  PopBalls,  // pop targetCount balls (dropped ones do not count), or clear the board
  FreeFish,  // free every fish bubble of the starting board
};
std::string_view targetName(TargetType type);

inline constexpr int kStarCount = 3;
inline constexpr int kMinColors = 3;
inline constexpr int kMaxMoves = 999;
inline constexpr int kMaxContinueMoves = 99;
// Rows a level may start with; the rows below stay free for play.
inline constexpr int kMaxLevelRows = 16;

struct Level {
  int number = 1;  // file number; not stored in the file
  int colors = kMinColors;
  int moves = 30;
  int continueMoves = 5;
  TargetType target = TargetType::ClearAll;
  int targetCount = 0;  // PopBalls only; see targetTotal
  std::array<int, kStarCount> stars{500, 1000, 1500};
  std::array<bool, kPowerCount> powers{};  // index = power number - 1
  Board board;
};

// How many the target asks for: bubbles to clear, balls to pop, fish to free.
int targetTotal(const Level& level);
// Stars for a final score: 0 unless won; a win earns one star even below the first score.
int starsForScore(const Level& level, int score, bool won);
// Whether a lamp power (numbered from 1) may be used in the level; false for any number
// that is not a power.
bool powerAllowed(const Level& level, int powerNumber);

struct LevelLoad {
  std::optional<Level> level;
  std::string error;  // "<source>: <place>: expected <what>, found <what>" when level is empty
};

// Reads a level from JSON text; `source` names it in errors (usually the file path).
[[nodiscard]] LevelLoad parseLevel(std::string_view text, std::string_view source, int number);
[[nodiscard]] LevelLoad loadLevelFile(const std::filesystem::path& path, int number);

// The file form of a level, as the level generator writes it.
std::string levelToJson(const Level& level);

}  // namespace bub
