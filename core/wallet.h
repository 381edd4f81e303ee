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

// A new game ("Lauched1" 0) gets its starting balances before anything can spend them:
// 50 coins, 5 lives and level 1, each only where nothing is stored yet, so a first
// level played before the aquarium's first-launch set-up keeps what it earned or cost.
// True when the game was new.
bool seedNewGame(eng::Store& store);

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

// The coin reward of the level-complete screen (`starAndCoins.coins`). It is stored
// under "levelReward" rather than held by the process, so closing the game on the win
// screen or a crash before the aquarium opens loses nothing. A later win replaces an
// uncredited reward. The aquarium's counters credit it once: the credit and the
// clearing reach the disk in one flush.
//
// Sets the pending reward (a negative amount is stored as 0); the caller flushes it
// together with whatever else the win pays.
void setPendingReward(eng::World& world, int coins);
// The pending reward; a damaged value (negative, or not an int) reads as 0 with a log
// line.
[[nodiscard]] int pendingReward(const eng::Store& store);
// Adds the pending reward to the coin balance (saturating), clears it and saves both at
// once; returns the coins credited (0 when nothing was pending).
int creditPendingReward(eng::World& world);

// Adds to a balance (amounts may be negative; the result saturates at the int range, and
// a negative balance counts as 0).
void addCoins(eng::World& world, int amount);
void addGems(eng::World& world, int amount);

}  // namespace gf
