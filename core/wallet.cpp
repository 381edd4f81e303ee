// Reading, spending and adding coins, gems and lives.
#include "core/wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/keys.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"

namespace gf {
namespace {

// Keeps coins, gems and lives as integers in the store, along with a level reward waiting to be
// credited. Balances read as at least 0 whatever is stored, spending refuses a price above the
// balance, and adding stops at the int limits. Functions that take a world do nothing when it has
// no store. Coins live under key::Gems and gems under key::coins, so go by the function names, not
// the key names. A reward is parked by setPendingReward until creditPendingReward moves it into
// the coins and deletes its key.
int saturatedSum(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

int nonNegative(const eng::Store& store, const char* key) { return std::max(0, store.getInt(key)); }

bool trySpend(eng::World& world, const char* key, const char* currency, int price) {
  if (!eng::hasStore(world)) return false;
  // A negative price would pass the balance test and raise the balance: 100 less -5 is 105.
  if (price < 0) {
    eng::logWarn("wallet", std::string("refused a negative price of ") + std::to_string(price) + " " + currency);
    return false;
  }
  eng::Store& store = eng::storeOf(world);
  const int balance = nonNegative(store, key);
  if (balance < price) return false;
  store.setInt(key, balance - price);
  return true;
}

void add(eng::World& world, const char* key, int amount) {
  if (!eng::hasStore(world)) return;
  eng::Store& store = eng::storeOf(world);
  // The stored value is raised to 0 before adding, so -20 plus 50 gives 50, not 30.
  store.setInt(key, saturatedSum(nonNegative(store, key), amount));
}

}  // namespace

bool seedNewGame(eng::Store& store) {
  if (store.getInt(key::Lauched1) != 0) return false;
  // Each value is written just when its key is missing. The launch flag is not set here, so a
  // repeated call returns true again but keeps what the player has.
  if (!store.hasKey(key::Gems)) store.setInt(key::Gems, kStartCoins);
  if (!store.hasKey(key::Lifes)) store.setInt(key::Lifes, kStartLives);
  if (!store.hasKey(key::levelShowNo)) store.setInt(key::levelShowNo, 1);
  return true;
}

int coinBalance(const eng::Store& store) { return nonNegative(store, key::Gems); }
int gemBalance(const eng::Store& store) { return nonNegative(store, key::coins); }
int lives(const eng::Store& store) { return nonNegative(store, key::Lifes); }

void repairNegativeBalances(eng::Store& store) {
  for (const auto& [key, what] : {std::pair{key::Gems, "coin"}, {key::coins, "gem"}, {key::Lifes, "life"}}) {
    const int stored = store.getInt(key);
    if (stored >= 0) continue;
    eng::logWarn("wallet", std::string("the ") + what + " balance \"" + key + "\" holds " + std::to_string(stored) +
                               "; read as 0");
    // Writing the 0 back means the same bad balance is not warned about at the next call.
    store.setInt(key, 0);
  }
}

bool trySpendCoins(eng::World& world, int price) { return trySpend(world, key::Gems, "coins", price); }
bool trySpendGems(eng::World& world, int price) { return trySpend(world, key::coins, "gems", price); }

std::string normalizeLifeTimer(const std::string& text) {
  if (text == key::lifetimerNone || text.empty()) return key::lifetimerNone;
  // Only readability is tested; a clock set in the future passes unchanged.
  if (!parseTimestamp(text)) {
    eng::logWarn("wallet", "the life refill clock \"" + text + "\" is unreadable; no refill is running");
    return key::lifetimerNone;
  }
  return text;
}

std::string readLifeTimer(const eng::Store& store) { return normalizeLifeTimer(store.getString(key::lifetimer)); }

void setPendingReward(eng::World& world, int coins) {
  if (!eng::hasStore(world)) return;
  if (coins < 0) {
    eng::logWarn("wallet", "a level reward of " + std::to_string(coins) + " coins is stored as 0");
    coins = 0;
  }
  // Replaces a reward that is still waiting; the two are not added up.
  eng::storeOf(world).setInt(key::levelReward, coins);
}

int pendingReward(const eng::Store& store) {
  const auto kind = store.kindOf(key::levelReward);
  if (!kind) return 0;
  // The kind is checked before getInt so that a value of another type is reported and not read as
  // a number.
  if (*kind != eng::ValueKind::Int) {
    eng::logWarn("wallet", "the stored level reward is not a number; nothing is credited");
    return 0;
  }
  const int coins = store.getInt(key::levelReward);
  if (coins < 0) {
    eng::logWarn("wallet", "the stored level reward of " + std::to_string(coins) + " coins reads as 0");
    return 0;
  }
  return coins;
}

int creditPendingReward(eng::World& world) {
  if (!eng::hasStore(world)) return 0;
  eng::Store& store = eng::storeOf(world);
  if (!store.hasKey(key::levelReward)) return 0;
  const int coins = pendingReward(store);
  if (coins > 0) {
    add(world, key::Gems, coins);
    eng::logInfo("wallet", "level reward of " + std::to_string(coins) + " coins credited");
  }
  // Deleted even when nothing was credited, so an unusable value is not met again. The removal and
  // the credit both precede the one flush, and a later call finds no key to credit twice.
  store.deleteKey(key::levelReward);
  if (!store.flush()) eng::logWarn("wallet", "the credited level reward could not be saved yet; it will be retried");
  // Returned even when the flush failed, because the balance in the store has already been raised.
  return coins;
}

void addCoins(eng::World& world, int amount) { add(world, key::Gems, amount); }
void addGems(eng::World& world, int amount) { add(world, key::coins, amount); }

}  // namespace gf
