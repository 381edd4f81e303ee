// `DefaultLevelFlow`: drives a level until the aquarium's bridge takes over that job.
// It listens to the level's state and does the driver's part: the win routine (the
// moves left become bonus shots, then the outcome is stored), the out-of-moves routine
// (the banner, then the continue offer), the pause after a closed menu, and the
// tutorials at level start. The level scene is built with it unless its builder is
// told that another driver is present.
#pragma once
#include "bubbles/game_state.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace bub {

class DefaultLevelFlow : public eng::ComponentT<DefaultLevelFlow> {
 public:
  static constexpr const char* kTypeName = "DefaultLevelFlow";

  void Awake() override;
  [[nodiscard]] bool winStarted() const { return winStarted_; }

 private:
  void onStatus(GameState state);
  void tutorialStep();
  // The win: progress advances at once, then the field clears, the moves left become
  // bonus shots (an empty waiting slot ends them), the win menu shows, and once no ball
  // is left in play the level's stars and score are stored.
  eng::Routine WinAction();
  // Out of moves: the banner for 1.5 s, then the continue offer (or play again, when
  // moves were given back meanwhile; nothing, when the state moved on meanwhile).
  eng::Routine LoseAction();
  // A menu was closed: play resumes after 1 s.
  eng::Routine WaitAfterClose();
  void advanceProgress();
  void fixProvisionalReward();
  void storeRecords();

  bool winStarted_ = false;
  int movesAtWin_ = 0;  // moves left when the level was won, before the bonus shots
};

}  // namespace bub
