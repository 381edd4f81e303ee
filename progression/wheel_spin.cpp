// The wheel's steps and prizes.
#include "progression/wheel_spin.h"

#include <cmath>

namespace gf {

// Computes a spin in fixed steps and turns the angle where it stops into a sector, a prize and a
// result line. stoppingAngle runs the same stepWheel as a live spin, so equal start values give an
// equal stop.
float wheelDeceleration(float speed) {
  if (speed > 2.5f) return 0.068f;
  if (speed > 2.0f) return 0.1015f;
  return 0.135f;
}

float wheelAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a = 0;  // fmod of a tiny negative can round up to 360
  return a;
}

int wheelSector(float z) {
  // At z 30, floor(48 / 36) is 1, giving sector 9; at z 350 it is 10, which wraps to sector 0.
  const int n = static_cast<int>(std::floor((wheelAngle(z) + kPointerWheelShift) / kPointerWheelDelta));
  return ((kWheelSectors - n) % kWheelSectors + kWheelSectors) % kWheelSectors;
}

float pointerAngle(float z) { return std::fmod(std::fabs(z) + kPointerWheelShift, kPointerWheelDelta); }

bool stepWheel(WheelSpinState& s) {
  if (!s.running) return false;
  ++s.steps;
  if (s.speed >= 0) {
    s.z = wheelAngle(s.z - s.speed);
    // steps is counted first, so the speed first falls in step 51.
    if (s.steps > kWheelSteadySteps) s.speed -= wheelDeceleration(s.speed);
  }
  if (s.speed < 0) {
    // The speed is negative here, so the wheel turns back: 0.1 falls by 0.135 to -0.035, and z
    // rises by 0.035.
    s.z = wheelAngle(s.z - s.speed);  // the small step back
    s.running = false;
  }
  return s.running;
}

float stoppingAngle(float z, float startSpeed) {
  WheelSpinState s{wheelAngle(z), startSpeed, 0, true};
  while (stepWheel(s)) {
  }
  return s.z;
}

WheelPrize wheelPrize(const WheelContent& content, int sector) {
  WheelPrize p;
  if (sector < 0 || sector >= kWheelSectors) return p;
  const int amount = content.values[static_cast<std::size_t>(sector)];
  switch (sector) {
    case 1: p = {WheelPrizeKind::Supply, amount}; break;
    case 2:
    case 4:
    case 5: p = {WheelPrizeKind::Coins, amount}; break;
    case 7: p = {WheelPrizeKind::Lives, kWheelLivesPrize}; break;
    case 9: p = {WheelPrizeKind::Gems, amount}; break;
    default: break;
  }
  // Tested on the table's amount, so a coin sector of 10 pays its coins and also grants the spin.
  p.spinAgain = amount == kWheelSpinAgainAmount;
  return p;
}

std::string wheelPrizeText(const WheelContent& content, const WheelPrize& p) {
  auto plural = [](int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); };
  std::string text;
  switch (p.kind) {
    case WheelPrizeKind::Nothing: text = p.spinAgain ? "" : "No luck this time."; break;
    // The amount is a supply number, not a quantity, so the sector's label is shown instead.
    case WheelPrizeKind::Supply: text = "You won " + content.labels[1] + "!"; break;
    case WheelPrizeKind::Coins: text = "You won " + plural(p.amount, "coin", "coins") + "!"; break;
    case WheelPrizeKind::Lives: text = "You won " + plural(p.amount, "life", "lives") + "!"; break;
    case WheelPrizeKind::Gems: text = "You won " + plural(p.amount, "gem", "gems") + "!"; break;
  }
  if (p.spinAgain) text += std::string(text.empty() ? "" : " ") + "Spin again for free!";
  return text;
}

}  // namespace gf
