// Objects and components waiting to be destroyed at the end of a frame, and objects
// destroyed after a delay of game time. Private to the world, which runs the destroys.
#pragma once
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace eng {

class Component;

class DestroyQueue {
 public:
  void push(ObjRef object) { objects_.push_back(object); }
  void pushDelayed(ObjRef object, double at) { delayed_.emplace_back(object, at); }
  void pushRemoval(Component& c);
  // The delayed destroys due by `now`, in the order they were asked for.
  [[nodiscard]] std::vector<ObjRef> takeDue(double now);
  [[nodiscard]] std::vector<Component*> takeRemovals();
  [[nodiscard]] bool hasObjects() const { return !objects_.empty(); }
  [[nodiscard]] std::vector<ObjRef> takeObjects();

 private:
  std::vector<ObjRef> objects_;
  std::vector<std::pair<ObjRef, double>> delayed_;
  std::vector<Component*> removals_;
};

}  // namespace eng
