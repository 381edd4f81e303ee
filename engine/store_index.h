// The store's values in memory: the key-sorted map the store hands out, a hash index
// beside it that every read and write goes through, and the keys changed since the
// last flush.
//
// The save writes some 1,400 keys each time and most of them hold what they held; a
// tree lookup per key and a sorted set of changed keys cost more than the whole save
// may take. The index finds a key in one hash probe, a changed key is marked by a flag
// in its index entry and put on a plain list, and the list is sorted only when it is
// written out.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/store.h"

namespace eng::store_detail {

class IndexedValues {
 public:
  using Map = std::map<std::string, StoreValue>;

  IndexedValues() = default;
  // The index points into the map's nodes: neither may be copied or moved apart.
  IndexedValues(const IndexedValues&) = delete;
  IndexedValues& operator=(const IndexedValues&) = delete;

  [[nodiscard]] const Map& sorted() const { return values_; }
  // Counts the changes of contents: equal counts, equal values under every key.
  [[nodiscard]] std::uint64_t changes() const { return changes_; }
  [[nodiscard]] const StoreValue* find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() || !it->second.node ? nullptr : &it->second.node->second;
  }

  // Stores `value`; false (and nothing marked) when the key holds exactly that already.
  template <typename T>
  [[nodiscard]] bool set(const std::string& key, T&& value) {
    auto it = index_.try_emplace(key).first;
    Slot& slot = it->second;
    if (slot.node) {
      if (sameValue(slot.node->second, value)) return false;
      slot.node->second = std::forward<T>(value);
    } else {
      slot.node = &*values_.emplace(key, std::forward<T>(value)).first;
    }
    markDirty(*it);
    ++changes_;
    return true;
  }

  // False when the key is not there.
  [[nodiscard]] bool erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end() || !it->second.node) return false;
    values_.erase(key);
    it->second.node = nullptr;
    markDirty(*it);
    ++changes_;
    return true;
  }
  void eraseAll() {
    if (!values_.empty()) ++changes_;
    for (auto& entry : index_) {
      if (!entry.second.node) continue;
      entry.second.node = nullptr;
      markDirty(entry);
    }
    values_.clear();
  }

  // Keys read from the file join memory unless memory knows them or has changed them
  // (set or deleted) since the last flush.
  void adopt(Map&& contents) {
    if (!contents.empty()) ++changes_;
    if (index_.empty()) {
      // Opening the save: the file's map becomes memory's as it is.
      values_ = std::move(contents);
      index_.reserve(values_.size());
      for (auto& entry : values_) index_.try_emplace(entry.first).first->second.node = &entry;
      return;
    }
    for (auto& [key, value] : contents) {
      auto [it, added] = index_.try_emplace(key);
      // A key in the index is either present, and memory's value wins, or deleted since
      // the last flush, and stays deleted.
      if (added) it->second.node = &*values_.emplace(key, std::move(value)).first;
    }
  }
  // Every present key must be written again (the file was replaced by an empty one).
  void markAllDirty() {
    for (auto& entry : index_) {
      if (entry.second.node) markDirty(entry);
    }
  }

  [[nodiscard]] bool anyDirty() const { return !dirty_.empty(); }
  [[nodiscard]] std::size_t dirtyCount() const { return dirty_.size(); }

  // Calls put(key, value) for each changed key that is present and remove(key) for each
  // deleted one, in key order; stops at the first call that returns false.
  template <typename Put, typename Remove>
  [[nodiscard]] bool writeDirty(Put&& put, Remove&& remove) {
    sortDirty();
    for (const Entry* e : dirty_) {
      if (!(e->second.node ? put(e->first, e->second.node->second) : remove(e->first))) return false;
    }
    return true;
  }
  // Everything changed has reached the file (or there is no file): nothing is dirty, and
  // deleted keys leave the index.
  void clearDirty() {
    for (Entry* e : dirty_) {
      e->second.dirty = false;
      if (!e->second.node) index_.erase(index_.find(e->first));  // by position: the key dies with it
    }
    dirty_.clear();
  }

 private:
  struct Slot {
    Map::value_type* node = nullptr;  // the key's map entry; null while it is deleted
    bool dirty = false;
  };
  // Index entries stay where they are when the index grows, so the list can point at them.
  using Entry = std::pair<const std::string, Slot>;

  void markDirty(Entry& e) {
    if (e.second.dirty) return;
    e.second.dirty = true;
    dirty_.push_back(&e);
  }
  void sortDirty() {
    std::sort(dirty_.begin(), dirty_.end(), [](const Entry* a, const Entry* b) { return a->first < b->first; });
  }

  static bool sameValue(const StoreValue& stored, int value) {
    const int* i = std::get_if<int>(&stored);
    return i && *i == value;
  }
  static bool sameValue(const StoreValue& stored, float value) {
    // Bits, not ==: -0.0 differs from 0.0 and NaN equals itself.
    const float* f = std::get_if<float>(&stored);
    return f && std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(value);
  }
  static bool sameValue(const StoreValue& stored, const std::string& value) {
    const std::string* s = std::get_if<std::string>(&stored);
    return s && *s == value;
  }

  Map values_;
  std::unordered_map<std::string, Slot> index_;  // every key in values_, and deleted keys not yet flushed
  std::vector<Entry*> dirty_;                     // each entry whose flag is set, once
  std::uint64_t changes_ = 0;
};

}  // namespace eng::store_detail
