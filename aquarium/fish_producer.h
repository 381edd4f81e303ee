// `FishProducter`: the fish container's behaviour. It starts the aquarium (restoring the
// supply state and every stored fish with the offline catch-up), makes new fish in the
// size rotation, and saves every fish, the decoration transforms and the supply state.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {
class GameObject;
class World;
}

namespace gf {

class FishPropertiesTembry;

// Process-wide fields of `FishProducter` (eng::context<FishProducerState>(world)).
struct FishProducerState {
  int FishAmount = 0;  // fish made in this run; set to "FishNumber" by the restore
  int checkSize = 0;   // the size rotation: 0 full, 1 medium, 2 small
  // False from the aquarium start until the restore has rebuilt the stored fish: a save
  // in that window must not overwrite the records with a half-built tank.
  bool restored = false;
  bool awake = false;  // a fish container woke in this process
};

// Whether the tank may be changed: false from the aquarium start until the stored fish
// are back. A control that buys, sells, places or uses anything in that moment would
// count against an empty tank and be left out of the save, so it is refused: this logs
// "<what> waits for the tank" and returns false, and the caller charges nothing.
[[nodiscard]] bool tankReady(eng::World& world, std::string_view what);

// The world position of the egg that is hatching (`egg.eggpos`): the egg sets it before
// each InstFish of a baby, which appears there.
struct EggHatchState {
  eng::Vec2 eggpos;
};

// Delay between the aquarium start and GetBackup, seconds.
inline constexpr float kRestoreDelay = 0.05f;
// Child 0 of the container is not a fish; fish are children 1 and up.
inline constexpr int kFirstFishChild = 1;
// Children of a fish: the selection mark, the coin mark, then the figure.
inline constexpr int kSelectionMarkChild = 0;
inline constexpr int kCoinMarkChild = 1;
inline constexpr int kFigureChild = 2;
// Children of a figure: the sprites (with `FishSorting`), then the disease particles.
inline constexpr int kFigureSpritesChild = 0;
inline constexpr int kFigureParticlesChild = 1;
// The type whose fish gets the `CatFish` sound.
inline constexpr int kCatFishType = 18;

class FishProducter : public eng::ComponentT<FishProducter> {
 public:
  static constexpr const char* kTypeName = "FishProducter";

  // --- fields, in the game's declared order (FishAmount and checkSize: FishProducerState) ---
  std::vector<std::string> namesFish;
  std::vector<float> FeedLevelFishes;    // hunger threshold, hours
  std::vector<float> LifeFishes;         // life span, hours
  std::vector<float> CoinsAmountProduce; // coins per 120 minutes
  std::vector<int> SellPriceFishes;      // coins
  eng::ObjRef FishToInst;   // the fish template (inactive)
  std::string BabyFish;     // sprite of a baby
  std::string DeadFish;     // sprite of a dead fish
  eng::ObjRef FishAnimes;   // the figures, child t - 1 for type t
  eng::ObjRef SuppliesBackup;  // carries `StaticFunctionsTembry`
  eng::ObjRef DecoBackup;      // the decoration store
  std::string CatFish;      // sound clip of type 18
  eng::ObjRef temp, tempAnim;  // the fish and figure being made
  std::string check;
  float t = 0;
  int g = 0;
  eng::ObjRef obj;          // shown when the aquarium starts, if set
  eng::CompRef<FishPropertiesTembry> localref;  // the fish being restored

  // --- operations ---
  // Makes a fish of `value` (type number) as the last child; a baby appears at the
  // hatching egg's position; the first fish of a new game keeps its swim and sound on.
  // Returns the new fish (null for a type outside the tables).
  eng::GameObject* InstFish(int value, bool isbaby, bool isfirst);
  // The next size and layer of the rotation for a figure and its fish.
  void SizeLayerMov(eng::GameObject& animSize, eng::GameObject& fishMov);
  // The supply restore, then every stored fish rebuilt with the offline catch-up.
  void GetBackup();
  // The save: every fish record, decoration transforms, "FishNumber", the supply state.
  void StoreToDb();
  // The save after an action that changed the tank or paid for it (a purchase, sale,
  // deletion, revival or hatch): StoreToDb, then a flush at the next frame, so a crash
  // right after keeps the action whole with what it paid.
  void saveNow();

  // By-name wrappers (buttons, the runner): an adult / a baby of the given type.
  void InstFishAdult(int value) { (void)InstFish(value, false, false); }
  void InstFishBaby(int value) { (void)InstFish(value, true, false); }
  static void registerOps(eng::OpBuilder<FishProducter>& b) {
    b.op("InstFish", &FishProducter::InstFishAdult)
        .op("InstBabyFish", &FishProducter::InstFishBaby)
        .op("GetBackup", &FishProducter::GetBackup)
        .op("StoreToDb", &FishProducter::StoreToDb);
  }

  // Lifecycle: the aquarium start, the save on pause and quit.
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void Update() override;  // the background follow of the selected fish
  void visitRefs(const eng::RefVisitor& v) override;

  // The number of fish (children 1 and up).
  [[nodiscard]] int fishCount() const;
  // The fish at child index i (1-based), or null.
  [[nodiscard]] FishPropertiesTembry* fishAt(int childIndex) const;

 private:
  void followNewcomer(eng::GameObject& fish);
  void restoreFish(int i, float fungusMinutes);
  void makeFigure(eng::GameObject& fish, FishPropertiesTembry& props, int type);
};

}  // namespace gf
