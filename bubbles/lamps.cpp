// The colour lamps' whole-ball counts.
#include "bubbles/lamps.h"

namespace bub {

// Returns true only for the ball that takes the count from 14 to 15; a full lamp stays at 15 and
// returns false for further balls.
bool ColorLamps::countPopped(int color) {
  if (!valid(color) || counts_[color] >= kLampFullCount) return false;
  return ++counts_[color] == kLampFullCount;
}

int ColorLamps::count(int color) const { return valid(color) ? counts_[color] : 0; }

void ColorLamps::fillUp(int color) {
  if (valid(color)) counts_[color] = kLampFullCount;
}

void ColorLamps::empty(int color) {
  if (valid(color)) counts_[color] = 0;
}

}  // namespace bub
