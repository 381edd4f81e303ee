// Easing curves for tweens: t in 0..1 maps to progress (may overshoot for back/elastic).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

enum class Ease : std::uint8_t {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic,
  Spring,
};

// The easing used when a caller names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

[[nodiscard]] float evaluateEase(Ease ease, float t);
// Names as scenes and content spell them: "linear", "easeOutBack", "easeInOutSine", ...
[[nodiscard]] std::optional<Ease> easeFromName(std::string_view name);

}  // namespace eng
