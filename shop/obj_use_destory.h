// `ObjUseDestory`: one tile of the supplies inventory. A tap checks that the supply can
// act now, runs the tile's care operation, counts one supply down and removes the tile
// when none is left; the fish-food tile feeds without counting.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

// Supply numbers with a condition of their own.
inline constexpr int kCommonEggSupply = 4;   // needs room in the tank
inline constexpr int kBabySupply = 5;        // needs a baby fish
inline constexpr int kRareEggTileSupply = 6; // needs room in the tank
inline constexpr int kEggSupply = 10;        // needs an egg in the tank
// Tiles whose object name holds these are the snail and the magic.
inline constexpr const char* kSnailTileMark = "Snell";
inline constexpr const char* kMagicTileMark = "Magic";
inline constexpr float kTileLockSeconds = 1.3f;

class ObjUseDestory : public eng::ComponentT<ObjUseDestory> {
 public:
  static constexpr const char* kTypeName = "ObjUseDestory";

  int val = 0;               // the supply number (the food tile: its picture number)
  eng::ObjRef amntVal;       // Text: the count shown on the tile
  eng::ObjRef objInst;       // the drop animation template; its first child is an image
  eng::ObjRef objInstPa;     // where the drop animation is placed
  bool isplace = false;      // the tile plays no drop animation
  int foodval = 0;           // the drop's food picture
  eng::ObjRef fishParent;    // what the condition looks into: fish (supply 5), eggs (supply 10;
                             // unset: any egg shown in the scene)
  bool check = false;        // working flag of the conditions

  // What the tile does in the tank: operations by name on `careTarget`, or, when that is
  // not set, on the first object of the scene carrying a component of type
  // `careComponent` (looked up at the tap: the egg placer may be built after the tile).
  eng::ObjRef careTarget;
  std::string careComponent;
  std::vector<std::string> careOps;

  void OnEnable() override;
  // A finger on a tile (used up or not) holds the tiles where they are a moment longer.
  bool OnPointerDown(eng::Vec2 point) override;

  // The tile's button: use one supply (see the order of checks in the .cpp).
  void CheckToDestory();
  // The fish-food tile's button: the drop and the feeding, nothing counted.
  void Feeder();
  // Shows the stored count.
  void Refersh();
  // Makes the tile's button usable again (not a used-up tile's).
  void EnableBtn();

  // Used up: the tile shows empty and takes no use until it goes or a new supply of its
  // kind revives it in place.
  void markSpent();
  void revive();
  [[nodiscard]] bool spent() const { return spent_; }

  static void registerOps(eng::OpBuilder<ObjUseDestory>& b) {
    b.op("CheckToDestory", &ObjUseDestory::CheckToDestory)
        .op("Feeder", &ObjUseDestory::Feeder)
        .op("Refersh", &ObjUseDestory::Refersh)
        .op("EnableBtn", &ObjUseDestory::EnableBtn);
  }
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  [[nodiscard]] bool nameHas(const char* mark) const;
  [[nodiscard]] bool hasBabyFish() const;
  [[nodiscard]] bool hasEgg() const;
  void playDrop();
  // Where the care operations run now, or null.
  [[nodiscard]] eng::GameObject* careObject() const;
  // Runs the care operations; false when none could run (logged).
  bool runCare();
  // The egg tiles: places the egg first; true when it was placed. Without room the slots
  // the placement reserved are given back and the full-tank message shows.
  bool placeEgg();
  void setButtonUsable(bool usable);
  void setLook(bool spent);
  void removeTile();
  bool spent_ = false;
};

}  // namespace gf
