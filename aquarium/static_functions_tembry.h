// `StaticFunctionsTembry`: the care actions (feed, cure, clean the fungus) and the timed
// supplies (auto feeder, snail, magic, insta-grow, insta value), all acting on every fish
// of the tank, and the supply routine that once a minute ages the fungus, ends expired
// supplies, advances the life refill and flags a due free spin. Its process-wide state
// is gf::SupplyState (aquarium/supply_state.h).
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace eng {
class World;
}

namespace gf {

struct SupplyState;

// Durations and delays of the care actions and supplies.
inline constexpr int kAutoFeederHours = 24;
inline constexpr int kSnailHours = 48;
inline constexpr int kMagicHours = 6;
inline constexpr int kInstaValueHours = 1;
inline constexpr float kSupplyPassSeconds = 60;     // the supply routine's period
inline constexpr float kFeedDelaySeconds = 1;       // FeedFishes -> FeedInvoke
inline constexpr float kCureDelaySeconds = 1;       // RecoverFromDisease -> DiseaseInvoke
inline constexpr float kDeFungusDelaySeconds = 1.5f;  // DeFungus -> DeFungusInvoke
inline constexpr float kSnailMoveDelaySeconds = 1;  // ActiveSnail -> ActiveSnailMove
inline constexpr float kInstaGrowDelaySeconds = 2;  // InstaGrow -> DelayGrow
inline constexpr float kInstaValueDelaySeconds = 1; // InstaValue -> DelayInstaValue
inline constexpr float kFeedBoostMinutes = 120;     // life given back by a feeding
inline constexpr int kFeederParticleMinutes = 5;    // feeder particles every 5 minutes
inline constexpr float kRefillMinutes = 60;         // lives refill an hour after running out
inline constexpr float kRefillClockSeconds = 1;     // how often the refill countdown moves
// The fungus reading (hours) at which each stage begins, and the overlay's full reading.
inline constexpr float kFungusStage1Hours = 4, kFungusStage2Hours = 8, kFungusStage3Hours = 12;
inline constexpr float kFungusFullHours = 12;

class StaticFunctionsTembry : public eng::ComponentT<StaticFunctionsTembry> {
 public:
  static constexpr const char* kTypeName = "StaticFunctionsTembry";

  // --- scene fields, in the game's declared order ---
  eng::ObjRef FishParent;        // the fish container
  double AmountAdded = 0;
  eng::ObjRef fungusObj;         // the fungus overlay on the glass (a fill image)
  eng::ObjRef visualEffect;      // the fungus effect (animator bool "normal" clears it)
  eng::ObjRef tutorialFungus;
  float life = 0;                // the last fungus reading, hours
  eng::ObjRef snailsVisual;      // the snail, with `snailMovement`
  eng::ObjRef AutoFeederVisual;  // the feeder
  eng::ObjRef feederParticles;   // the feeder's particle system
  eng::ObjRef MagicVisual;       // the magic object
  eng::ObjRef sppinerBtn;        // the free-spin button
  eng::ObjRef lifeText;          // the refill countdown text
  eng::ObjRef objisgrow;         // scratch: the fish being grown
  eng::ObjRef playerNameText;    // the Text that shows the name field


  // --- operations ---
  // The supply restore (from the store), then the supply routine.
  void StarterFun();
  // (Re)starts the supply routine: a pass now and every 60 s.
  void TimeCalcUlateForSupplies();
  void FeedFishes();         // FeedInvoke 1 s later
  void FeedInvoke();         // feed every living fish
  void RecoverFromDisease(); // DiseaseInvoke 1 s later
  void DiseaseInvoke();      // cure every fish; "rvertime" = now
  void FeederAuto();         // start (or restart) the auto feeder
  void DeFungus();           // DeFungusInvoke 1.5 s later
  void DeFungusInvoke();     // clean the fungus and fade the overlay
  void ActiveSnail();        // put in the snail (ignored while one is active)
  void ActiveSnailMove();    // the snail starts wandering
  void InstaGrow();          // DelayGrow 2 s later
  void DelayGrow();          // grow every baby
  void InstaValue();         // DelayInstaValue 1 s later
  void DelayInstaValue();    // start (or restart) insta value
  void MagicExist();         // start magic (ignored while active)
  // The player's name from the name field ("playerName"; an empty text changes nothing).
  void SetPlayerName(const std::string& text);
  // The name field's edit ended: its text dims to half-clear white and the name is kept.
  void EndEditing(const std::string& text);
  // The name field is edited again: its text turns opaque white.
  void AgainEdit(const std::string& text);

  // One pass of the supply routine without the wait (the routine and tests call it).
  void supplyPass();

  static void registerOps(eng::OpBuilder<StaticFunctionsTembry>& b);
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  eng::Routine SupplyRoutine();
  eng::Routine RefillClock();
  eng::Routine FadeFungus();
  void lifeRefillStep();
  void freeSpinStep();
  void instaValueStep();
  void magicStep();
  void snailStep();
  void fungusStep();
  void autoFeederStep();
  void setShown(eng::ObjRef object, bool shown);
  template <class Fn>
  void forEachFish(Fn&& fn);

  eng::RoutineId routine_;
  eng::RoutineId fade_;
};

// The supply state of the process.
[[nodiscard]] SupplyState& supplyState(eng::World& world);

// `StaticFuncs.InstaValueTut(obj)`: unless "isinstaval" is set, hides `obj` 1 s later
// and shows the insta-value hint (item hint 5) at once.
struct StaticFuncs {
  static void InstaValueTut(eng::World& world, eng::ObjRef obj);
};

}  // namespace gf

namespace gf {
struct FishScene;
// The care part of the aquarium: `StaticFunctionsTembry` on SuppliesBackup; the snail,
// the auto feeder (with FeederParticles) and the magic on the wide background
// (Tank/BgForMovement/AutoFeeder, Tank/BgForMovement/SupplyVisuals/Snail and
// .../SupplyVisuals/Magic); the glass with the fungus
// overlay and effect (Tank/FungusGlass/fungusObj, Tank/FungusGlass/visualEffect); the
// second fungus clock (Tank/FungusTimer); and, until the inventory takes them over, the
// temporary care buttons Canvas/HUD/CareBar/{Feed, Cure, Clean, Snail, Feeder, InstaGrow,
// InstaValue, Magic}.
void buildCarePart(eng::World& world, FishScene& scene);
}  // namespace gf
