// `ShooterLevel`: one level being played in the scene "game". It takes the level number
// from "OpenLevel" when the scene starts, plays it through a Session, charges what the
// level sells to the stored coin balance and spends the life a lost level costs. The catapult, the
// menus and whoever drives the level (the default flow, later the aquarium's bridge)
// reach the level through it.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "bubbles/boost.h"
#include "bubbles/game_state.h"
#include "bubbles/session.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
}

namespace bub {

// Gems (the gem balance, key "coins") the continue offer costs.
inline constexpr int kContinueGems = 2;

struct ShooterLevelDef {
  // Coins each booster costs when bought in the level (indexed by BoostType).
  std::array<int, kBoostTypeCount> boostPrices{20, 30, 40};
};

class ShooterLevel : public eng::ComponentT<ShooterLevel> {
 public:
  static constexpr const char* kTypeName = "ShooterLevel";
  ShooterLevelDef def;

  // Level start: reads "OpenLevel" (default 1; a number outside the level set is
  // clamped and logged), loads the level, deals the balls, sets "Won" to 0 and saves;
  // on quest task 5 stores the move limit in "amntMove".
  void Awake() override;
  // Puts the balls on the field and in the catapult, then asks for the play menu.
  void Start() override;
  // The level scene closes: a lost level whose life was not spent yet spends it.
  void OnDestroy() override;
  // The app goes away: a level lost but not yet settled (out of moves, the continue
  // offer up) spends its life now, so quitting cannot skip it.
  void OnApplicationQuit() override;

  // The level being played: the number from "OpenLevel" (after clamping) and the file.
  [[nodiscard]] int levelNumber() const { return levelNumber_; }
  // The level is a won one played again from the map ("OpenLevel" is further on).
  [[nodiscard]] bool replay() const { return replay_; }
  [[nodiscard]] const Session& session() const { return *session_; }
  [[nodiscard]] Session& session() { return *session_; }
  [[nodiscard]] int moves() const { return session_->moves(); }
  // Writes clamp at 0.
  void setMoves(int moves) { session_->setMoves(moves); }
  [[nodiscard]] int score() const { return session_->score(); }
  [[nodiscard]] int stars() const { return session_->stars(); }
  [[nodiscard]] int targetCount() const { return session_->targetCount(); }
  [[nodiscard]] int targetTotal() const { return session_->targetTotal(); }
  // Whether a lamp power (numbered from 1) is allowed here; false for any other number.
  [[nodiscard]] bool powerAllowed(int powerNumber) const;

  // The coins the player holds. Purchases in the level are charged to the stored
  // balance ("Gems") at the moment they are made and saved at once, so the level writes
  // back only what it spent: coins paid in meanwhile (a video's coins) are kept, and a
  // quit or crash can neither refund nor double a purchase.
  [[nodiscard]] int coins() const;
  // Coins spent in this level so far.
  [[nodiscard]] int coinsSpent() const { return spent_; }
  // Takes `price` coins from the stored balance when it covers them and saves; false
  // (nothing taken) else.
  [[nodiscard]] bool chargeCoins(int price);

  // A lost level costs one life: "Lifes" - 1 when at least 1 is held, saved at once.
  // Once per level; returns true when this call spent it.
  bool spendLife();
  [[nodiscard]] bool lifeSpent() const { return lifeSpent_; }
  // Extra moves were bought in this level.
  [[nodiscard]] bool continued() const { return continued_; }

  // Boosters: buying charges `price` coins (the booster's own price unless given; 0 for
  // one earned by videos) and arms the booster; false when refused (no such booster,
  // not enough coins, already armed, not in play), with nothing charged.
  [[nodiscard]] bool buyBoost(int type);
  [[nodiscard]] bool buyBoost(int type, int price);
  void resetBoosts();

  // The continue offer: accepting costs kContinueGems gems (refused, false, when fewer
  // are held), adds the level's extra moves and asks for WaitAfterClose.
  bool acceptContinue();
  // Declining asks for GameOver.
  void declineContinue();

  // Called by the catapult: a ball was shot (BlockedGame), and the shot has settled
  // (Playing, then WinProccess or OutOfMoves as the outcome says; every popped ball's
  // colour goes to the popped-ball listeners).
  void shotFired();
  void shotSettled(const ShotReport& report);

  // Listeners told the colour of every popped ball (kNoColor for a stone), for as long as
  // `owner` exists.
  void onBallPopped(eng::ObjRef owner, std::function<void(int color)> fn);

  // Asks the state holder for a change (no-op without one).
  void request(GameState state);

  static void registerOps(eng::OpBuilder<ShooterLevel>& b) {
    b.op("SetMoves", &ShooterLevel::setMoves)
        .op("BuyBoost", &ShooterLevel::BuyBoost)
        .op("AcceptContinue", &ShooterLevel::AcceptContinue)
        .op("DeclineContinue", &ShooterLevel::declineContinue)
        .op("ResetBoosts", &ShooterLevel::resetBoosts);
  }

 private:
  void BuyBoost(int type) { (void)buyBoost(type); }
  void AcceptContinue() { (void)acceptContinue(); }
  [[nodiscard]] bool lossPending() const;

  int levelNumber_ = 1;
  bool replay_ = false;
  std::optional<Session> session_;
  int spent_ = 0;
  bool lifeSpent_ = false;
  bool continued_ = false;
  struct PopListener {
    eng::ObjRef owner;
    std::function<void(int)> fn;
  };
  std::vector<PopListener> popListeners_;
};

// The level of the running level scene, or null outside one.
[[nodiscard]] ShooterLevel* shooterLevel(eng::World& world);

// The level number "OpenLevel" names for a level set of `count` levels: missing is 1;
// a number outside 1..count is clamped and logged (a damaged save).
[[nodiscard]] int openLevelNumber(const eng::World& world, int count);

}  // namespace bub
