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

// The draws themselves sit here so a caller's loop inlines them (a full tank's swims
// draw four million a day).
inline std::uint64_t Random::next() {
  std::uint64_t a = s_[0];
  const std::uint64_t b = s_[1];
  s_[0] = b;
  a ^= a << 23;
  s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
  return s_[1] + b;
}

inline float Random::value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 are reachable.
  return static_cast<float>(static_cast<double>(next() >> 40) / 16777215.0);
}

inline float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace eng
