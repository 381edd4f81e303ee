// Process-wide state of one world: one instance per type, made on first use and kept
// until the world ends (instance pointers, static fields of components, pending rewards).
// Reached as eng::context<T>(world), or a component's context<T>(), without the world's
// own header.
#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class World;

// Each type's place in every world's table, handed out on the type's first use in the
// process: a lookup is an index, not a hash of the type's name (the fish's life pass
// asks for several each time).
inline std::size_t nextContextSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
template <class T>
std::size_t contextSlot() {
  static const std::size_t slot = nextContextSlot();
  return slot;
}

class ContextTable {
 public:
  ContextTable() = default;
  ContextTable(const ContextTable&) = delete;
  ContextTable& operator=(const ContextTable&) = delete;
  ~ContextTable() {
    // The last made goes first: a state may hold on to one made before it.
    while (!made_.empty()) {
      entries_[made_.back()].reset();
      made_.pop_back();
    }
  }

  template <class T>
  T& get() {
    const std::size_t slot = contextSlot<T>();
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    std::shared_ptr<void>& entry = entries_[slot];
    if (!entry) {
      entry = std::make_shared<T>();
      made_.push_back(slot);
    }
    return *static_cast<T*>(entry.get());
  }

 private:
  std::vector<std::shared_ptr<void>> entries_;  // by contextSlot<T>()
  std::vector<std::size_t> made_;               // slots in the order they were made
};

[[nodiscard]] ContextTable& contextOf(World& world);  // defined with the world

template <class T>
T& context(World& world) {
  return contextOf(world).get<T>();
}

}  // namespace eng
