// A growing array whose elements never move: chunks of a fixed size, so a reference
// to an element stays good while more are added (a tween's step or a routine's resume
// may add others). Indexing is a shift and a mask. Released slots are handed out again,
// the last released first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

// Ids of things kept in slots: the slot in the low bits and a count of those made above
// them, so an id finds its slot at once and an old id never matches a newer occupant.
struct SlotIds {
  static constexpr unsigned kSlotBits = 24;
  static constexpr std::uint64_t kSlotMask = (std::uint64_t{1} << kSlotBits) - 1;
  static std::uint64_t make(std::uint64_t serial, std::size_t slot) { return (serial << kSlotBits) | slot; }
  static std::size_t slot(std::uint64_t id) { return static_cast<std::size_t>(id & kSlotMask); }
};

template <class T, std::size_t kChunkBits = 8>
class StableSlots {
 public:
  static constexpr std::size_t kChunk = std::size_t{1} << kChunkBits;

  T& operator[](std::size_t i) { return chunks_[i >> kChunkBits][i & (kChunk - 1)]; }
  const T& operator[](std::size_t i) const { return chunks_[i >> kChunkBits][i & (kChunk - 1)]; }
  [[nodiscard]] std::size_t size() const { return size_; }
  // One more element, default made (a chunk at a time).
  T& grow() {
    if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<T[]>(kChunk));
    return (*this)[size_++];
  }
  // A slot to use: the last one released, else a new one. The element keeps what its
  // last user left in it.
  std::size_t acquire() {
    if (!free_.empty()) {
      const std::size_t slot = free_.back();
      free_.pop_back();
      return slot;
    }
    return acquireNew();
  }
  // Out of line: a slot's reuse, the common case, stays a few instructions.
  [[gnu::noinline]] std::size_t acquireNew() {
    (void)grow();
    return size_ - 1;
  }
  // A released slot is there to hand out (acquire() then takes it without growing).
  [[nodiscard]] bool hasFree() const { return !free_.empty(); }
  void release(std::size_t slot) { free_.push_back(static_cast<std::uint32_t>(slot)); }
  void clear() {
    chunks_.clear();
    free_.clear();
    size_ = 0;
  }

  template <class Slots, class Ref>
  struct Iterator {
    Slots* slots;
    std::size_t i;
    Ref operator*() const { return (*slots)[i]; }
    Iterator& operator++() {
      ++i;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return i != o.i; }
  };
  auto begin() { return Iterator<StableSlots, T&>{this, 0}; }
  auto end() { return Iterator<StableSlots, T&>{this, size_}; }
  auto begin() const { return Iterator<const StableSlots, const T&>{this, 0}; }
  auto end() const { return Iterator<const StableSlots, const T&>{this, size_}; }

 private:
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::size_t size_ = 0;
  std::vector<std::uint32_t> free_;
};

}  // namespace eng
