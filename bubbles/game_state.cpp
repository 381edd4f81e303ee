// Names of the shooter level's states for log lines.
#include "bubbles/game_state.h"

#include <array>

namespace bub {

// Uses the state's number as the index into kNames, so the names must stay in the order of the
// enum's values; a number outside 0..17 gives "?".
std::string_view gameStateName(GameState s) {
  static constexpr std::array<std::string_view, kGameStateCount> kNames = {
      "Loading",     "Map",       "PlayMenu",     "Playing",        "Highscore",   "OutOfMoves",
      "GameOver",    "PreFailed", "Pause",        "WinProccess",    "WinBanner",   "WinMenu",
      "WaitForPopup", "WaitAfterClose", "BlockedGame", "Tutorial", "PrePlayBanner", "WaitForTarget2"};
  const int n = gameStateNumber(s);
  return n >= 0 && n < kGameStateCount ? kNames[n] : std::string_view("?");
}

}  // namespace bub
