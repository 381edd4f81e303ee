// The player's wallet: coins under "Gems", gems under "coins" (each key bears the other
// currency's name), lives under "Lifes", and the pending coin reward of a won level.
// Every module that earns or spends goes through these helpers or the store directly.
#pragma once

#include <string>

namespace eng {
class World;
class Store;
class WallClock;
}  // namespace eng

namespace gf {

inline constexpr int kStartCoins = 50;  // coins of a new game
inline constexpr int kStartLives = 5;   // lives of a new game, and what a refill gives

// The coin reward of the level-complete screen (`starAndCoins.coins`), kept for the
// process; the aquarium's counters credit it when they wake and set it to 0.
struct PendingCoinReward {
  int coins = 0;
};

// Balances as stored, a negative one (set from outside) reading as 0.
[[nodiscard]] int coinBalance(const eng::Store& store);  // "Gems"
[[nodiscard]] int gemBalance(const eng::Store& store);   // "coins"
[[nodiscard]] int lives(const eng::Store& store);        // "Lifes"
// Writes 0 over a negative coin, gem or life balance, with a log line for each; the HUD
// counters run it when they wake, so a damaged balance is said once, not every frame.
void repairNegativeBalances(eng::Store& store);

// Takes `price` coins (gems) when the balance covers it (an equal balance is enough)
// and reports true; refuses and changes nothing otherwise. A negative price is refused
// with a log line. Callers show the message and punch the counter themselves.
[[nodiscard]] bool trySpendCoins(eng::World& world, int price);
[[nodiscard]] bool trySpendGems(eng::World& world, int price);

// The life refill clock as stored under "lifetimer": a timestamp, or "none". An empty,
// unreadable or wrongly typed value counts as "none" (logged when not empty), so a
// damaged clock never keeps the lives from refilling.
[[nodiscard]] std::string readLifeTimer(const eng::Store& store);
[[nodiscard]] std::string normalizeLifeTimer(const std::string& text);

// Adds to a balance (amounts may be negative; the result saturates at the int range, and
// a negative balance counts as 0).
void addCoins(eng::World& world, int amount);
void addGems(eng::World& world, int amount);

}  // namespace gf
