// `InGameTime`: the play clock. It counts minutes of play into "timeCorvan" (one a
// minute while the game runs) and shows the count on the aquarium's `Timer` text.
//
// There is one clock per process: its object survives scene changes, and the aquarium,
// which is built again after every level, only hands the surviving clock its new
// display. A second clock made each time would count every minute several times over.
#pragma once
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui.h"

namespace gf {

inline constexpr float kPlayClockMinuteSeconds = 60;

class InGameTime : public eng::ComponentT<InGameTime> {
 public:
  static constexpr const char* kTypeName = "InGameTime";
  eng::CompRef<eng::Text> Timer;  // the clock's display in the aquarium

  // The first clock of the process keeps its object across scenes and starts `PP`; a
  // later one gives its display to the first and goes.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void visitRefs(const eng::RefVisitor& v) override { v(Timer.objectRef()); }

 private:
  eng::Routine PP();
  void show();
  bool counting_ = false;
};

// The clock of this process, or null before the aquarium first started.
[[nodiscard]] InGameTime* playClock(eng::World& world);

}  // namespace gf
