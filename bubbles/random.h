// A small seeded random source whose sequence is the same on every platform and build,
// so a level generated or dealt from a seed is always the same level and the same balls.
#pragma once
#include <cstdint>

namespace bub {

class Rng {
 public:
  explicit Rng(std::uint64_t seed = 1) : state_(seed) {}

  // Next 64 random bits (splitmix64: tiny, fast and good enough for a game).
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A value in 0..n-1; 0 when n < 1.
  int below(int n) {
    if (n < 1) return 0;
    return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }
  // A value in lo..hi, both included.
  int range(int lo, int hi) { return hi <= lo ? lo : lo + below(hi - lo + 1); }
  // A value in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  // True with probability p.
  bool chance(double p) { return unit() < p; }

 private:
  std::uint64_t state_;
};

// Mixes a seed with a number (a level number, an attempt) into a fresh seed.
inline std::uint64_t mixSeed(std::uint64_t seed, std::uint64_t value) {
  Rng rng(seed ^ (value * 0xD1B54A32D192ED03ull));
  rng.next();
  return rng.next();
}

}  // namespace bub
