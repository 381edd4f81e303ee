// Delayed calls by operation name (a component's Invoke / InvokeRepeating): a min-heap on
// (due time, order of scheduling). Private to the world.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/ops.h"

namespace eng {

class InvokeQueue {
 public:
  void add(ObjRef object, std::uint64_t component, std::string_view op, double due, float repeat, OpArg arg);
  void cancel(std::uint64_t component, std::string_view op);  // empty op: all
  [[nodiscard]] bool pending(std::uint64_t component, std::string_view op) const;
  // Runs every call due by `now` that was scheduled before this pass began; repeating
  // calls go back in with their next due time.
  void run(double now);

 private:
  struct Entry {
    ObjRef object;
    std::uint64_t component = 0;
    std::string op;
    double due = 0;
    float repeat = -1;
    OpArg arg;
    std::uint64_t order = 0;
    bool cancelled = false;
  };
  void push(Entry entry);

  std::vector<Entry> heap_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace eng
