// The level being played: its start, coin copy, life cost, boosters and outcome requests.
#include "shooter/shooter_level.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/keys.h"
#include "core/quest_counters.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "shooter/ball_behaviour.h"
#include "shooter/ball_field.h"
#include "shooter/catapult.h"
#include "shooter/level_library.h"
#include "shooter/shooter_status.h"

namespace bub {
namespace {

// Runs one level from its start to its outcome. Awake picks the level, creates the session and
// publishes the component in the world's context; Start builds the field from that session; shots
// then arrive through shotFired and shotSettled. The session decides the outcome, and this code
// turns it into state requests and into changes to coins, gems and lives in the store. lifeSpent_
// limits a lost level to one life, whether it is settled in play, by a scene change or by
// quitting.
struct PublishedLevel {
  eng::CompRef<ShooterLevel> level;
};

constexpr int kQuestTaskCountingMoves = 5;  // the quest that counts the moves of a level

void saveNow(eng::Store& store, const char* why) {
  // A failed write is only logged; callers are not told and carry on.
  if (!store.flush()) eng::logWarn("bubbles", std::string("the save could not be written (") + why + "); it will be retried");
}

}  // namespace

int openLevelNumber(const eng::World& world, int count) {
  if (!eng::hasStore(world)) return 1;
  const int stored = eng::storeOf(world).getInt(gf::key::OpenLevel, 1);
  const int last = std::max(1, count);
  // With 60 levels, a stored 75 plays 60 and a stored 0 plays 1. An empty set gives 1 as well.
  const int level = std::clamp(stored, 1, last);
  if (level != stored)
    eng::logWarn("bubbles", "\"OpenLevel\" holds " + std::to_string(stored) + ", outside levels 1.." +
                                std::to_string(last) + "; playing level " + std::to_string(level));
  return level;
}

void ShooterLevel::Awake() {
  const int count = levelCount(world());
  levelNumber_ = openLevelNumber(world(), count);
  if (hasStore() && store().hasKey(gf::key::replayLevel)) {
    // A replay chosen on the map, played once.
    eng::Store& store = this->store();
    const int replay = store.getInt(gf::key::replayLevel);
    // Deleted before it is checked, so an unusable number is dropped too and does not return at
    // the next start.
    store.deleteKey(gf::key::replayLevel);
    // With OpenLevel 12, a 5 plays as a replay, while 0 or 12 is ignored and level 12 plays.
    if (replay >= 1 && replay < levelNumber_) {
      levelNumber_ = replay;
      replay_ = true;
    }
  }
  Level level = levelForPlay(world(), levelNumber_);
  level.number = levelNumber_;
  // Two draws make one seed, the first shifted up by 30 bits. Separate statements fix their order,
  // which C++ leaves open between the operands of one expression, so equal random states give
  // equal seeds.
  const auto high = static_cast<std::uint64_t>(random().range(0, 1 << 30));
  const auto low = static_cast<std::uint64_t>(random().range(0, 1 << 30));
  // The level is moved into the session here; from now on it must be read through
  // session_->level().
  session_.emplace(std::move(level), SessionDef{(high << 30) ^ low});
  if (hasStore()) {
    eng::Store& store = this->store();
    store.setInt(gf::key::Won, 0);
    if (store.getInt(gf::key::task) == kQuestTaskCountingMoves) store.setInt(gf::key::amntMove, session_->level().moves);
    saveNow(store, "level start");
  }
  // Published only once session_ exists, because those who find the level through shooterLevel use
  // its session without testing for it.
  context<PublishedLevel>().level = eng::CompRef<ShooterLevel>(object());
  eng::logInfo("bubbles", "level " + std::to_string(levelNumber_) + " starts: " +
                              std::string(targetName(session_->level().target)) + ", " +
                              std::to_string(session_->moves()) + " moves");
}

void ShooterLevel::Start() {
  if (eng::GameObject* f = eng::find(world(), kFieldObject))
    if (auto* field = f->get<BallField>()) field->build(session_->board());
  if (Catapult* c = findCatapult(world())) c->refreshQueue();
  // Asked for after the field and the queue are filled, so whoever reacts to these states finds
  // the board in place.
  request(GameState::WaitForPopup);
  request(GameState::PlayMenu);
}

void ShooterLevel::OnDestroy() {
  // Another scene taking over while the level is lost but not settled still costs it.
  if (lossPending()) spendLife();
  auto& published = context<PublishedLevel>();
  // Cleared only while it still points here; a newer level that has published itself meanwhile
  // keeps its entry.
  if (published.level.get() == this) published.level = {};
}

void ShooterLevel::OnApplicationQuit() {
  if (lossPending()) {
    eng::logInfo("bubbles", "the game closes on a lost level; its life is spent");
    // This sets lifeSpent_, so an OnDestroy that follows does not take a second life.
    spendLife();
  }
}

bool ShooterLevel::powerAllowed(int powerNumber) const { return bub::powerAllowed(session_->level(), powerNumber); }

int ShooterLevel::coins() const { return hasStore() ? gf::coinBalance(store()) : 0; }

bool ShooterLevel::chargeCoins(int price) {
  if (!gf::trySpendCoins(world(), price)) return false;
  spent_ += price;
  if (price > 0) saveNow(store(), "coins spent");
  return true;
}

bool ShooterLevel::lossPending() const {
  return !lifeSpent_ && session_ && session_->outcome() == Outcome::OutOfMoves;
}

bool ShooterLevel::spendLife() {
  if (lifeSpent_ || !hasStore()) return false;
  // Set before the lives are counted, so a loss with none left is settled too and reaches the
  // quest log once. The result is true only when a life was really taken.
  lifeSpent_ = true;
  eng::Store& store = this->store();
  gf::questlog::levelLost(store);
  const int lives = store.getInt(gf::key::Lifes);
  if (lives < 1) {
    eng::logInfo("bubbles", "level lost with no life left to spend");
    return false;
  }
  store.setInt(gf::key::Lifes, lives - 1);
  saveNow(store, "life spent");
  return true;
}

bool ShooterLevel::buyBoost(int type) {
  const auto boost = boostFromIndex(type);
  // A type without a booster gets price 0 instead of reading outside the price table; the call
  // then refuses it.
  return buyBoost(type, boost ? def.boostPrices[static_cast<std::size_t>(type)] : 0);
}

bool ShooterLevel::buyBoost(int type, int price) {
  const auto boost = boostFromIndex(type);
  if (!boost) {
    eng::logWarn("bubbles", "booster " + std::to_string(type) + " does not exist; nothing bought");
    return false;
  }
  if (currentState(world()) != GameState::Playing) return false;
  // The order matters: a booster that is already armed ends the test before chargeCoins can take
  // anything.
  if (session_->boostArmed(*boost) || !chargeCoins(price)) return false;
  if (!session_->armBoost(*boost)) {
    // Refused by the level after all: the price goes back at once.
    gf::addCoins(world(), price);
    // spent_ follows the refund: from 120, a price of 50 takes it to 170 and back to 120.
    spent_ -= price;
    saveNow(store(), "booster refunded");
    return false;
  }
  if (Catapult* c = findCatapult(world())) c->refreshQueue();
  return true;
}

void ShooterLevel::resetBoosts() {
  session_->resetBoosts();
  if (Catapult* c = findCatapult(world())) c->refreshQueue();
}

bool ShooterLevel::acceptContinue() {
  if (!session_->canContinue()) {
    eng::logWarn("bubbles", "no continue offer is open; nothing bought");
    return false;
  }
  if (!hasStore()) return false;
  // The gems come after the other checks, so a refusal for want of an offer or a store costs
  // nothing. The purchase is saved before the level goes on.
  if (!gf::trySpendGems(world(), kContinueGems)) return false;
  continued_ = true;
  gf::questlog::extraMovesBought(store());
  saveNow(store(), "continue bought");
  (void)session_->continueLevel();
  request(GameState::WaitAfterClose);
  return true;
}

void ShooterLevel::declineContinue() {
  if (!session_->canContinue() || lifeSpent_) {
    eng::logWarn("bubbles", "no continue offer is open; nothing declined");
    return;
  }
  // This method takes no life itself; once spendLife has run, lifeSpent_ turns a further decline
  // away.
  request(GameState::GameOver);
}

void ShooterLevel::shotFired() { request(GameState::BlockedGame); }

void ShooterLevel::shotSettled(const ShotReport& report) {
  // A copy, because a callback may register another listener, and growing the vector would break
  // the loop over it. Each popped ball is reported singly: three balls of one colour make three
  // calls per listener.
  const auto listeners = popListeners_;
  for (int color : report.poppedColors)
    for (const auto& l : listeners)
      if (l.owner.get()) l.fn(color);
  std::erase_if(popListeners_, [](const PopListener& l) { return !l.owner.get(); });
  // Requested before the outcome is looked at, so a winning shot asks for Playing first and then
  // for WinProccess.
  request(GameState::Playing);
  switch (session_->outcome()) {
    case Outcome::Won: request(GameState::WinProccess); break;
    case Outcome::OutOfMoves: request(GameState::OutOfMoves); break;
    case Outcome::Playing: break;
  }
}

void ShooterLevel::onBallPopped(eng::ObjRef owner, std::function<void(int)> fn) {
  popListeners_.push_back({owner, std::move(fn)});
}

void ShooterLevel::request(GameState state) {
  // Without a status object in the scene the request is dropped silently.
  if (ShooterStatus* s = shooterStatus(world())) s->setStatus(state);
}

// Null until a level has published itself and again after its OnDestroy, so callers must test the
// result.
ShooterLevel* shooterLevel(eng::World& world) { return eng::context<PublishedLevel>(world).level.get(); }

}  // namespace bub
