// `textLevel`: the level-range caption of a level's play menu. From level counter 80 on
// it names the ten levels the counter is in ("Level  80 - 89" for 85); below that the
// text keeps what the scene gave it.
#pragma once
#include <optional>
#include <string>

#include "engine/component.h"

namespace gf {

inline constexpr int kCaptionFromLevel = 80;

// The caption for level counter `levelShowNo`, or none below kCaptionFromLevel.
[[nodiscard]] std::optional<std::string> levelRangeCaption(int levelShowNo);

class textLevel : public eng::ComponentT<textLevel> {
 public:
  static constexpr const char* kTypeName = "textLevel";
  void Start() override;
};

}  // namespace gf
