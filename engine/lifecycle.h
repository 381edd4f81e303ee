// The lifecycle lists of one world: components waiting for Start, the per-frame update
// lists, and the objects made inside a build batch that wake together when it ends.
// It makes the lifecycle calls (Awake, OnEnable, Start, the updates, OnDisable,
// OnDestroy) in their order. Private to the world.
//
// A component that cannot run (its object hidden, itself switched off) leaves its update
// lists until it can again, and goes back to its old place in them: a tank of a thousand
// fish, each with a hidden coin burst, steps only what is showing.
#pragma once
#include <cstdint>
#include <unordered_map>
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
  // The phase's updates; a phase nothing takes part in costs a look at its list (the
  // fixed steps run several times a frame, mostly for no one).
  void runPhase(Phase phase) {
    UpdateList& list = lists_[static_cast<int>(phase)];
    if (!list.entries.empty()) runList(phase, list);
  }

  // A component going away: OnDisable and OnDestroy where due; false when it already went.
  bool retire(Component& c);
  // Takes a retired component off every list.
  void forget(Component& c);

 private:
  // An update list in the order its components joined it (seq), with the ones off it
  // for now kept aside by their place.
  struct UpdateList {
    struct Entry {
      std::uint64_t seq;
      Component* component;  // null: a hole, closed after the pass
    };
    std::vector<Entry> entries;
    std::unordered_map<Component*, std::uint64_t> aside;
    std::size_t holes = 0;
    std::uint64_t inserts = 0;  // counts places opened in the middle
  };
  enum ListIndex { kUpdate, kFixed, kLate, kListCount };

  static_assert(static_cast<int>(Phase::Update) == kUpdate && static_cast<int>(Phase::Fixed) == kFixed &&
                static_cast<int>(Phase::Late) == kLate);
  void runList(Phase phase, UpdateList& list);
  void wake(GameObject& o);
  void push(ListIndex list, Component& c);
  void remove(ListIndex list, Component& c);
  void putAside(UpdateList& list, std::size_t index);
  void bringBack(Component& c);  // to every list it was put aside from, if it can run

  std::vector<ObjRef> batchObjects_;
  int batchDepth_ = 0;
  std::vector<Component*> pendingStart_;
  UpdateList lists_[kListCount];
  std::uint64_t nextSeq_ = 1;
  std::uint64_t nextComponentId_ = 1;
};

}  // namespace eng
