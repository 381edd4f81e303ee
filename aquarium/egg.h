// `egg`: one waiting egg in the tank. It reads its placing time, checks once a minute
// whether its hatching time has passed, shows the time left on its text, and hatches
// into baby fish of random unlocked types: 2 or 3 common babies, or 1 rare one.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace eng {
class Random;
class World;
}  // namespace eng

namespace gf {

class FishProducter;

inline constexpr float kEggTimerSeconds = 60;   // the egg's check period
inline constexpr float kEggTextSeconds = 1;     // how often the time left on the egg moves
inline constexpr int kEggTimeTextChild = 1;     // the child of an egg whose Text shows the time left
inline constexpr const char* kEggTag = "egg";
inline constexpr const char* kFishContainerName = "fishInstiator";

// Baby types from the unlocked-type counters of the shop's unlock scan: common eggs give
// 1..fish-1 and rare eggs 25..fishrare+22, at least 1 (25) when the counters are small.
[[nodiscard]] int commonEggType(eng::Random& random, int fish);
[[nodiscard]] int rareEggType(eng::Random& random, int fishrare);
// The time left as the egg shows it, as a clock: 14.5 minutes "14:30", 125 "2:05:00".
[[nodiscard]] std::string eggTimeText(float minutesLeft);

class egg : public eng::ComponentT<egg> {
 public:
  static constexpr const char* kTypeName = "egg";

  // --- fields, in the game's declared order ---
  bool isRare = false;                 // set in the rare template
  std::string PlacingDate;             // timestamp: when the egg was placed
  float eggFullLifeTime = 15;          // minutes from placing to hatching
  float hatchTimeCounter = 0;          // minutes since placing, at the last check
  eng::CompRef<FishProducter> objEgg;  // the fish container's component
  int rand = 0;                        // extra babies of this egg

  // Reads the placing time (a missing or unreadable one becomes now, logged "Issue",
  // and is stored), then starts the timer.
  void Start() override;
  // A timer stopped by hiding the egg goes on when it is shown again.
  void OnEnable() override;
  // (Re)starts the timer: a check now, then every 60 s until the egg hatches.
  void TimerEgg();
  // Makes the babies at the egg (no bookkeeping of the egg itself; see hatch()).
  void HatchEggs();

  // The whole hatch of this egg, once: the timer stops, the babies come, the slots,
  // key and count are released (the highest egg of the kind takes this egg's number),
  // the egg goes and the tank is saved. False when the egg had already hatched.
  bool hatch(bool save = true);
  [[nodiscard]] bool hatched() const { return hatched_; }
  // One check of the timer: hatches when due, else shows the time left. True once hatched.
  bool checkTimer();

  static void registerOps(eng::OpBuilder<egg>& b) {
    b.op("TimerEgg", &egg::TimerEgg).op("HatchEggs", &egg::HatchEggs);
  }
  void visitRefs(const eng::RefVisitor& v) override { v(objEgg.objectRef()); }

 private:
  eng::Routine Timer();
  void showTimeLeft();
  void refreshTimeLeft();  // the time left from the wall clock, between the checks
  FishProducter* container();

  bool hatched_ = false;
  eng::RoutineId timer_;
};

// Hatches every waiting egg in the world now (the magic hatch); returns how many hatched.
// The tank is saved once afterwards.
int hatchAllEggs(eng::World& world);

}  // namespace gf
