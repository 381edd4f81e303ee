// The seedable random source. Int ranges exclude their maximum, float ranges include it.
#pragma once
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive] (either order).
  float range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float value();
  // True with the given chance (0..1).
  bool chance(float probability) { return value01Exclusive() < probability; }

 private:
  std::uint64_t next();
  double value01Exclusive();  // [0, 1)
  std::uint64_t s_[2]{};
};

}  // namespace eng
