// `MyItemsObj`: the supplies inventory list. Counts per supply number live in the store
// ("supply" + n); the list shows the fish-food tile first, then one tile per supply held,
// in supply-number order at start and appended as new kinds arrive.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {

class ObjUseDestory;

// Tiles of the list, laid out in rows of kTileColumns from the top of `objPar`.
inline constexpr int kTileColumns = 2;
inline constexpr float kTileSpacing = 165;  // every supply's tile and the food's fit: 7 rows of 2
// A used-up tile keeps its place until no finger has touched the screen (or a tile) for
// this long: the tiles never move under a finger that is about to tap again.
inline constexpr double kTileSettleSeconds = 0.8;

class MyItemsObj : public eng::ComponentT<MyItemsObj> {
 public:
  static constexpr const char* kTypeName = "MyItemsObj";

  eng::ObjRef objPar;                       // the list; the tiles are its children
  std::vector<eng::ObjRef> suppliesObj;     // templates: 0 the fish food, n supply n
  std::vector<eng::ObjRef> suppliesAmount;  // n - 1: the count text in the template of supply n
  int amnt = 0;

  // Publishes the list as the scene's inventory.
  void Awake() override;
  // Builds the list from the stored counts (once) and takes the scene's temporary care
  // buttons away: the inventory is the way to use supplies.
  void Start() override;
  void OnDestroy() override;

  // One more supply n: a new tile at the end of the list for the first of its kind, else
  // the tiles show their counts again. A number without a tile template changes nothing.
  void AddSupplies(int n);
  // Claims the daily reward when one is ready: its supplies are added one by one.
  void ClaimDailyReward();

  // Whether supply n has a tile template (what the shop checks before taking the price).
  [[nodiscard]] bool hasTile(int n) const;
  // Whether one more of supply n can be counted (a count at the int limit cannot).
  [[nodiscard]] bool hasRoomFor(int n) const;
  // The tile of supply n in the list, or null.
  [[nodiscard]] eng::GameObject* tileOf(int n) const;
  // The tiles in list order (tiles being removed this frame are left out).
  [[nodiscard]] std::vector<eng::GameObject*> tiles() const;
  // Places the tiles in rows (tiles being removed this frame are skipped).
  void layoutTiles();
  // A tile whose supply ran out: it stays where it is, used up and inert, and goes (the
  // rest closing up) once the screen has been left alone for kTileSettleSeconds.
  void retireTile(eng::GameObject& tile);
  // A tile was just tapped: the wait before the tiles close up starts again.
  void noteTouch();
  // Whether a used-up tile is waiting for the tiles to close up.
  [[nodiscard]] bool settling() const { return settling_; }

  static void registerOps(eng::OpBuilder<MyItemsObj>& b) {
    b.op("AddSupplies", &MyItemsObj::AddSupplies).op("ClaimDailyReward", &MyItemsObj::ClaimDailyReward);
  }
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  void buildList();
  eng::GameObject* addTile(int n);
  eng::Routine Settle();
  bool built_ = false;
  bool settling_ = false;
  double lastTouch_ = -1e9;  // unscaled time of the last finger down or tile tap
  eng::ObjRef foodTile_;  // the fish-food tile (its number is a picture, not a supply)
};

// The inventory list of the scene (`myItems`), or null.
[[nodiscard]] MyItemsObj* myItemsList(eng::World& world);
// The stored count of supply n, never below 0 (a damaged negative count reads 0, logged).
[[nodiscard]] int supplyCount(eng::World& world, int n);

// Name of the object carrying the list, which the fortune wheel sends AddSupplies to.
inline constexpr const char* kMyItemsName = "myItems";
// The temporary care buttons this inventory replaces.
inline constexpr const char* kCareBarName = "CareBar";

}  // namespace gf
