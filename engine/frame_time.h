// Frame times are sums of floats: a wait due "now" may read a hair in the future.
#pragma once

namespace eng {
inline constexpr double kTimeEpsilon = 1e-6;
}  // namespace eng
