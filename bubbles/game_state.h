// The states of a shooter level, as the level game and whoever drives it (the default
// flow now, the aquarium's bridge later) exchange them. Values are fixed: other tools
// and the bridge compare them as numbers.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace bub {

enum class GameState : std::int32_t {
  Loading = 0,         // scene loading
  Map = 1,             // a scene named "map" was loaded
  PlayMenu = 2,        // the level's play menu is up
  Playing = 3,         // the player may shoot
  Highscore = 4,       // (no behaviour)
  OutOfMoves = 5,      // the moves ran out before the target was reached
  GameOver = 6,        // the level is lost
  PreFailed = 7,       // the offer to continue is up
  Pause = 8,           // the pause menu is up
  WinProccess = 9,     // the target was reached; the win routine runs
  WinBanner = 10,      // the win routine has finished
  WinMenu = 11,        // the win menu is up
  WaitForPopup = 12,   // waiting for a pop-up at level start
  WaitAfterClose = 13, // a menu was closed; play resumes after a pause
  BlockedGame = 14,    // a shot is under way
  Tutorial = 15,       // a tutorial is shown at level start
  PrePlayBanner = 16,  // the level's opening banner is up
  WaitForTarget2 = 17, // waiting for the target check
};
inline constexpr int kGameStateCount = 18;

// The state with number n; none for a number that is no state.
constexpr std::optional<GameState> gameStateFromInt(int n) {
  if (n < 0 || n >= kGameStateCount) return std::nullopt;
  return static_cast<GameState>(n);
}
constexpr int gameStateNumber(GameState s) { return static_cast<int>(s); }
// The state's name as written above ("WinProccess"), for log lines.
std::string_view gameStateName(GameState s);

}  // namespace bub
