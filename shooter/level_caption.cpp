// The level-range caption.
#include "shooter/level_caption.h"

#include "core/keys.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"

namespace gf {

// Builds the caption by integer division, so 85 gives tens "8" and "Level  80 - 89"; `Start` puts
// it on the object's text.
std::optional<std::string> levelRangeCaption(int levelShowNo) {
  if (levelShowNo < kCaptionFromLevel) return std::nullopt;
  const std::string tens = std::to_string(levelShowNo / 10);
  return "Level  " + tens + "0 - " + tens + "9";
}

void textLevel::Start() {
  if (!hasStore()) return;
  // A missing counter reads as 0, below 80, so the scene's text stays.
  const auto caption = levelRangeCaption(store().getInt(key::levelShowNo, 0));
  if (!caption) return;
  if (auto* t = gameObject().get<eng::Text>()) t->text = *caption;
}

}  // namespace gf
