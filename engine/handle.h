// Checked handles to objects of the tree. A handle outlives its object safely: once the
// object is destroyed the slot's generation moves on and the handle resolves to null.
#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class World;
class GameObject;

// The slots the handles index: the live object and the generation of each slot. The
// world owns the objects and keeps this table in step; resolving a handle is two loads.
class ObjectTable {
 public:
  [[nodiscard]] GameObject* lookup(std::uint32_t index, std::uint32_t generation) const {
    if (index >= entries_.size()) return nullptr;
    const Entry& e = entries_[index];
    return e.generation == generation ? e.object : nullptr;
  }
  // Asks for a slot's line ahead of a lookup (loops over many handles).
  void prefetch(std::uint32_t index) const {
    if (index < entries_.size()) __builtin_prefetch(&entries_[index]);
  }

 protected:
  struct Entry {
    GameObject* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Entry> entries_;
};

class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(const ObjectTable* table, std::uint32_t index, std::uint32_t generation)
      : world_(table), index_(index), generation_(generation) {}

  // The object, or null when it was destroyed or the handle is empty.
  [[nodiscard]] GameObject* get() const { return world_ ? world_->lookup(index_, generation_) : nullptr; }
  GameObject* operator->() const { return get(); }
  void prefetchSlot() const {
    if (world_) world_->prefetch(index_);
  }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjRef& a, const ObjRef& b) {
    return a.world_ == b.world_ && a.index_ == b.index_ && a.generation_ == b.generation_;
  }
  [[nodiscard]] bool empty() const { return world_ == nullptr; }
  [[nodiscard]] std::uint32_t index() const { return index_; }
  [[nodiscard]] std::uint32_t generation() const { return generation_; }

 private:
  const ObjectTable* world_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// A handle to the component of type T on an object (the first one of that type).
template <class T>
class CompRef {
 public:
  CompRef() = default;
  explicit CompRef(ObjRef obj) : obj_(obj) {}
  [[nodiscard]] T* get() const;  // defined in object.h
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  [[nodiscard]] ObjRef object() const { return obj_; }
  ObjRef& objectRef() { return obj_; }

 private:
  ObjRef obj_;
};

}  // namespace eng
