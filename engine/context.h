// Process-wide state of one world: one instance per type, made on first use and kept
// until the world ends (instance pointers, static fields of components, pending rewards).
// Reached as eng::context<T>(world), or a component's context<T>(), without the world's
// own header.
#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace eng {

class World;

class ContextTable {
 public:
  template <class T>
  T& get() {
    auto key = std::type_index(typeid(T));
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, std::make_shared<T>()).first;
    return *std::static_pointer_cast<T>(it->second);
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> entries_;
};

[[nodiscard]] ContextTable& contextOf(World& world);  // defined with the world

template <class T>
T& context(World& world) {
  return contextOf(world).get<T>();
}

}  // namespace eng
