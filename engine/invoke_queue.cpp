/*
 * Runs named operations on components at a later time. Calls wait in a heap with the earliest due
 * in front; a pass pops the due ones, finds each component again by object and id, and looks its
 * operation up by name. Cancelling only marks an entry, which is dropped when popped.
 */
#include "engine/invoke_queue.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "engine/live_component.h"

namespace eng {
namespace {
// The standard heap keeps its largest element in front, so comparing by "later" puts the earliest
// call there; ties go by scheduling order.
bool later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }
}  // namespace

void InvokeQueue::push(Entry entry) {
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), [](const Entry& a, const Entry& b) { return later(a, b); });
}

void InvokeQueue::add(ObjRef object, std::uint64_t component, std::string_view op, double due, float repeat,
                      OpArg arg) {
  push(Entry{object, component, std::string(op), due, repeat, std::move(arg), nextOrder_++, false});
}

void InvokeQueue::cancel(std::uint64_t component, std::string_view op) {
  for (auto& e : heap_)
    if (e.component == component && (op.empty() || e.op == op)) e.cancelled = true;
}

bool InvokeQueue::pending(std::uint64_t component, std::string_view op) const {
  for (const auto& e : heap_)
    if (!e.cancelled && e.component == component && (op.empty() || e.op == op)) return true;
  return false;
}

void InvokeQueue::run(double now) {
  auto cmp = [](const Entry& a, const Entry& b) { return later(a, b); };
  const std::uint64_t orderLimit = nextOrder_;  // calls scheduled now wait for the next frame
  std::vector<Entry> again;
  while (!heap_.empty() && heap_.front().due <= now + kTimeEpsilon) {
    std::pop_heap(heap_.begin(), heap_.end(), cmp);
    Entry e = std::move(heap_.back());
    heap_.pop_back();
    if (e.cancelled) continue;
    // Without this, an operation that schedules itself with no delay would keep the loop going.
    if (e.order >= orderLimit) {
      again.push_back(std::move(e));
      continue;
    }
    Component* c = liveComponent(e.object, e.component);
    if (!c) continue;
    if (e.repeat > 0) {
      Entry next = e;
      // Counted from the old due time, so late frames add no drift: due 1.0, repeat 0.5, run at
      // 1.2, comes next at 1.5.
      next.due = e.due + e.repeat;
      next.order = nextOrder_++;
      again.push_back(std::move(next));
    }
    if (const OpEntry* op = c->ops().find(e.op)) op->call(*c, e.arg);
  }
  for (auto& e : again) push(std::move(e));
}

}  // namespace eng
