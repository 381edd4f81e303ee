// `FungusTimer`: the second fungus clock of the aquarium. It restarts with every start of
// the aquarium and is never stored; its stage speeds up the fish's feed clocks.
#pragma once
#include <string>

#include "engine/component.h"

namespace gf {

inline constexpr float kFungusCalSeconds = 60;  // FungusCal repeats every minute

class FungusTimer : public eng::ComponentT<FungusTimer> {
 public:
  static constexpr const char* kTypeName = "FungusTimer";

  float life = 0;          // the last reading: hours since the clock, divided by 60 again
  bool snailExist = false;
  std::string lifeOfSnail;

  // The clock (eng::context<FungusTimerState>(world)) starts now; the first reading.
  void Start() override;
  // Reads the clock, sets the stage, and runs again 60 s later.
  void FungusCal();
  // Stage 0, clock = now.
  void DeFungus();

  static void registerOps(eng::OpBuilder<FungusTimer>& b) {
    b.op("FungusCal", &FungusTimer::FungusCal).op("DeFungus", &FungusTimer::DeFungus);
  }
};

}  // namespace gf
