// `FishAnim`: a living fish's swim. It wanders the tank on random targets, turning to
// face its way, and while selected keeps the wide tank background on the fish.
#pragma once
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace gf {

// Swim constants (units of the container's local space, seconds).
inline constexpr float kSwimInSeconds = 1.5f;    // a new fish's first move
inline constexpr float kSwimInDivisor = 1.1f;    // its target x is min.x or max.x / 1.1
inline constexpr float kSwimInY = 83.0f;
inline constexpr float kSwimMinSeconds = 5.0f;   // later moves last 5..10 s
inline constexpr float kSwimMaxSeconds = 10.0f;
inline constexpr float kShortHop = 320.0f;       // targets this close along x are not swum
inline constexpr float kTurnSeconds = 0.1f;
inline constexpr float kBgScrollLimit = 1050.0f; // the background's x stays within ±1050

class FishAnim : public eng::ComponentT<FishAnim> {
 public:
  static constexpr const char* kTypeName = "FishAnim";

  // --- fields, in the game's declared order ---
  eng::Vec3 min;        // lower corner of the wander box
  eng::Vec3 max;        // upper corner
  eng::Vec3 pointMove;  // the current target (z 0)
  float time = 0;       // length of the current move; 0 makes the next one a swim-in
  bool isBgMove = false;  // the tank background follows this fish
  eng::ObjRef Bg;       // the wide tank background
  eng::Vec3 offset;     // background position relative to the fish at a move's start

  void Start() override;   // the swim begins
  void OnEnable() override;
  void OnDisable() override;
  // The background follow: while isBgMove, the background's x keeps this fish in view.
  // Run every frame for the selected fish (FishSelection) by the fish container, so
  // that the other fish cost the frame loop nothing.
  void followBackground();
  void visitRefs(const eng::RefVisitor& v) override { v(Bg); }

 private:
  eng::Routine Swim();
  eng::RoutineId swim_;
};

// The fish whose details were shown last (`ShowDeatils` sets it): the one fish whose
// background follow runs each frame.
struct FishSelection {
  eng::ObjRef fish;
};

// The background x that keeps a fish at local x in view: -x clamped to ±1050.
[[nodiscard]] float backgroundXFor(float fishLocalX);

}  // namespace gf
