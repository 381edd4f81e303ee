// `SoundOff`: the tank's background music. When shown it plays `bg[n]` on its audio source,
// n = the stored tank on show ("bgvalue"); `dd` hides the object.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"

namespace gf {

class SoundOff : public eng::ComponentT<SoundOff> {
 public:
  static constexpr const char* kTypeName = "SoundOff";
  std::vector<std::string> bg;  // music clip per tank ("Music/0", ...)

  // Plays at start and again whenever the object is shown after being hidden.
  void OnEnable() override;
  void dd();
  static void registerOps(eng::OpBuilder<SoundOff>& b) { b.op("dd", &SoundOff::dd); }
};

}  // namespace gf
