// `ShooterStatus`: the one holder of a shooter level's state. The level game asks it to
// change state; it keeps the state and tells its listeners. Whoever drives the level
// (the default flow, or the aquarium's bridge) listens and acts on the changes.
#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "bubbles/game_state.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class World;
}

namespace bub {

class ShooterStatus : public eng::ComponentT<ShooterStatus> {
 public:
  static constexpr const char* kTypeName = "ShooterStatus";
  using Listener = std::function<void(GameState)>;

  [[nodiscard]] GameState status() const { return status_; }
  [[nodiscard]] GameState oldStatus() const { return old_; }
  // Changes the state and tells every listener in the order they registered. Writing
  // the current state again tells nobody, except `WaitAfterClose`, which is told again
  // (each closed menu starts its own pause). A change asked for by a listener while the
  // listeners are being told waits until they all have heard the first one, so every
  // listener hears the changes in the order they happened.
  void setStatus(GameState value);
  // Registers a listener for as long as `owner` exists; returns an id for unlisten.
  int listen(eng::ObjRef owner, Listener fn);
  void unlisten(int id);

  void Awake() override;
  void OnDestroy() override;
  // The runner's form: `call LevelState SetStatus 3`; a number that is no state is logged.
  void SetStatus(int value);
  static void registerOps(eng::OpBuilder<ShooterStatus>& b) { b.op("SetStatus", &ShooterStatus::SetStatus); }

 private:
  struct Entry {
    int id;
    eng::ObjRef owner;
    Listener fn;
  };
  void apply(GameState value);

  GameState status_ = GameState::Loading;
  GameState old_ = GameState::Loading;
  std::vector<Entry> listeners_;
  std::deque<GameState> pending_;
  bool telling_ = false;
  int nextId_ = 1;
};

// The state holder of the running level scene, or null outside one.
[[nodiscard]] ShooterStatus* shooterStatus(eng::World& world);
// The current state, or Loading when no level scene runs.
[[nodiscard]] GameState currentState(eng::World& world);

}  // namespace bub
