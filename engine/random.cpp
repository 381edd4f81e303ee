// xorshift128+ seeded through splitmix64: fast, small, the same sequence on every machine.
#include "engine/random.h"

namespace eng {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  // splitmix advances seed through its reference, so the second call yields a different word.
  s_[0] = splitmix(seed);
  s_[1] = splitmix(seed);
  // From an all-zero state next() would return 0 forever.
  if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;
}

// Keeps the top 53 bits, which a double holds exactly, so the result never rounds up to 1.
double Random::value01Exclusive() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, since INT_MIN to INT_MAX would overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

}  // namespace eng
