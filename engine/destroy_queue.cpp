/*
 * Hands out pending destroys in batches, each taken out of its list, so entries pushed while a
 * batch is worked through wait for the next take.
 */
#include "engine/destroy_queue.h"

#include <algorithm>

#include "engine/frame_time.h"

namespace eng {

void DestroyQueue::pushRemoval(Component& c) {
  // Queued twice, a component still comes out once.
  if (std::find(removals_.begin(), removals_.end(), &c) == removals_.end()) removals_.push_back(&c);
}

std::vector<ObjRef> DestroyQueue::takeDue(double now) {
  std::vector<ObjRef> due;
  for (std::size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].second <= now + kTimeEpsilon) {
      due.push_back(delayed_[i].first);
      // Erasing moves the next entry into slot i, so i stays.
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  return due;
}

std::vector<Component*> DestroyQueue::takeRemovals() {
  auto out = std::move(removals_);
  removals_.clear();
  return out;
}

std::vector<ObjRef> DestroyQueue::takeObjects() {
  auto out = std::move(objects_);
  objects_.clear();
  return out;
}

}  // namespace eng
