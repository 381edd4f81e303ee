// The ball a player shoots: its colour and the extras a booster or a lamp gives it.
#pragma once
#include <cstdint>
#include <optional>

namespace bub {

// Powers a charged colour lamp gives the loaded ball, numbered from 1 as level files
// and lamps count them; 0 is no power.
enum class Power : std::uint8_t {
  None = 0,
  Bomb = 1,        // blows up every bubble within two cells of where it lands
  Line = 2,        // clears the whole row it lands in
  ColorBlast = 3,  // pops every bubble of its colour on the board
};
inline constexpr int kPowerCount = 3;

// The power with number n (1..kPowerCount); none for any other number.
constexpr std::optional<Power> powerFromNumber(int n) {
  if (n < 1 || n > kPowerCount) return std::nullopt;
  return static_cast<Power>(n);
}
constexpr int powerNumber(Power p) { return static_cast<int>(p); }

struct Ball {
  int color = 0;             // 0..5
  bool wild = false;         // colour booster: matches any bubble it touches
  Power power = Power::None;
  friend bool operator==(const Ball&, const Ball&) = default;
};

}  // namespace bub
