// The lifecycle lists of one world: components waiting for Start, the per-frame update
// lists, and the objects made inside a build batch that wake together when it ends.
// It makes the lifecycle calls (Awake, OnEnable, Start, the updates, OnDisable,
// OnDestroy) in their order. Private to the world.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/handle.h"

namespace eng {

class Component;
class GameObject;

class Lifecycle {
 public:
  enum class Phase { Update, Fixed, Late };

  void beginBatch() { ++batchDepth_; }
  // Wakes the batch's objects when the outermost batch ends.
  void endBatch();
  [[nodiscard]] bool inBatch() const { return batchDepth_ > 0; }
  // A new object: inside a batch it waits for the batch's end.
  void objectCreated(GameObject& o);

  void componentAttached(Component& c);
  void objectActivated(GameObject& o);
  // OnDisable of one component of an object being hidden.
  void componentHidden(Component& c);
  void componentEnabledChanged(Component& c);
  void setUpdating(Component& c, bool on);

  void runStarts();
  void runPhase(Phase phase);

  // A component going away: OnDisable and OnDestroy where due; false when it already went.
  bool retire(Component& c);
  // Takes a retired component off every list.
  void forget(Component& c);

 private:
  void wake(GameObject& o);

  std::vector<ObjRef> batchObjects_;
  int batchDepth_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> updaters_, fixedUpdaters_, lateUpdaters_;
  std::uint64_t nextComponentId_ = 1;
};

}  // namespace eng
