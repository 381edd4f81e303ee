// The fortune wheel's physics and its prize table, without any scene: the spin as a
// sequence of fixed 0.02 s steps, the sector under the pointer, and the prizes. The
// wheel scene runs the same steps, so the sector a spin will stop on is known (and
// settled) when the spin starts.
#pragma once
#include <array>
#include <string>

namespace eng {
class World;
}

namespace gf {

inline constexpr int kWheelSectors = 10;
inline constexpr float kPointerWheelDelta = 36;  // degrees per sector (`_pointerWheelDelta`)
inline constexpr float kPointerWheelShift = 18;  // degrees (`_pointerWheelShift`)
inline constexpr float kWheelBaseSpeed = 5;      // degrees per step, plus a random 0.5 to 1
inline constexpr float kWheelExtraSpeedMin = 0.5f, kWheelExtraSpeedMax = 1;
// The speed holds for one second of steps before it starts to fall.
inline constexpr int kWheelSteadySteps = 50;
inline constexpr int kWheelLivesPrize = 5;   // sector 7 pays five lives whatever its amount
inline constexpr int kWheelSpinAgainAmount = 10;  // an amount of exactly 10 grants a spin again

// The prize table (content/wheel.json, checked at load).
struct WheelContent {
  std::array<int, kWheelSectors> values{};
  std::array<std::string, kWheelSectors> labels;
  std::array<std::string, kWheelSectors> icons;
  bool loaded = false;
};

// The speed's fall per step at a speed: 0.068 above 2.5, 0.1015 above 2, else 0.135.
[[nodiscard]] float wheelDeceleration(float speed);
// An angle in [0, 360).
[[nodiscard]] float wheelAngle(float degrees);
// The sector under the pointer for the wheel's z angle: n = floor((z + 18) / 36), the
// sector (10 - n) mod 10.
[[nodiscard]] int wheelSector(float z);
// The pointer's angle for the wheel's z angle: (|z| + 18) mod 36.
[[nodiscard]] float pointerAngle(float z);

// A spin in progress, stepped as the wheel steps it.
struct WheelSpinState {
  float z = 0;      // the wheel's angle, degrees in [0, 360)
  float speed = 0;  // degrees per step
  int steps = 0;    // steps taken
  bool running = false;
};
// One fixed step; false once the spin has stopped (the final small step back included).
bool stepWheel(WheelSpinState& s);
// Where a spin from angle z at that start speed stops.
[[nodiscard]] float stoppingAngle(float z, float startSpeed);

enum class WheelPrizeKind { Nothing, Supply, Coins, Lives, Gems };
struct WheelPrize {
  WheelPrizeKind kind = WheelPrizeKind::Nothing;
  int amount = 0;  // coins, gems, lives, or the supply number
  bool spinAgain = false;
};
[[nodiscard]] WheelPrize wheelPrize(const WheelContent& content, int sector);
// What the result line says ("You won 50 coins!").
[[nodiscard]] std::string wheelPrizeText(const WheelContent& content, const WheelPrize& prize);

}  // namespace gf
