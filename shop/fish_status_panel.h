// `FishStatusPanel`: the revival panel. It lists the dead fish of the tank, shows each
// with its picture, name, an invented breakdown of the health it lost and its revival
// price (80 % of its shop price, in coins for common and gems for rare fish), brings the
// shown fish back as a new adult of its type, or deletes it. Child 0 of the container is
// never listed; with no dead fish left the panel closes.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

class FishStatusPanel : public eng::ComponentT<FishStatusPanel> {
 public:
  static constexpr const char* kTypeName = "FishStatusPanel";
  static constexpr float kSkeletonPunch = 1.1f;  // the skeleton's punch, x and y
  static constexpr float kSkeletonPunchSeconds = 0.3f;

  // --- scene fields, in the game's declared order ---
  eng::ObjRef FishesParents;          // the fish container
  std::vector<eng::ObjRef> deadFish;  // the dead fish, in child order
  std::vector<int> diseaseAmount;     // the drawn health loss of each, percent
  int val = 0;                        // index into deadFish of the fish shown
  int price = 0;                      // its revival price (-1: it has none)
  std::vector<std::string> fishes;    // pictures by fish type - 1
  eng::ObjRef fishHolder;             // image of the fish shown
  eng::ObjRef fishName, fishAmount, revieValue;  // texts
  eng::ObjRef healthAmountFeed, healthAmountFungus, healthAmountDisease;  // texts
  eng::ObjRef priceForRevie;          // the shop's fish catalogue (its `prices`)
  eng::ObjRef fishSeklton;            // the skeleton picture
  std::string coinsImg, gemImg;       // currency icons
  eng::ObjRef currenncyHolder;        // image of the price's currency
  eng::ObjRef confirm;                // the yes-or-no question (`ConfirmQuestion`) before a removal

  // Shown: the lists are rebuilt and the losses drawn afresh.
  void OnEnable() override;

  // --- operations ---
  void SetValueCurrent(eng::ObjRef ob);  // opens the panel on that dead fish
  void next();
  void back();
  void Close();       // switches every fish's swim and sound on, hides the panel
  void AskDelete();   // the Remove button: asks before removing the fish shown
  void Delete();      // removes the fish shown ("deleteSnd")
  void retiveFish();  // brings the fish shown back when the balance covers the price
  void ShowFishDetails();
  void DeleteRet();     // removes the fish shown after a revival ("revive")
  void NextAfterDel();  // after a removal: the entry after the removed one's place
  void GoToSoultion(int) {}
  void FishDeatils(eng::ObjRef) {}

  static void registerOps(eng::OpBuilder<FishStatusPanel>& b);
  void visitRefs(const eng::RefVisitor& v) override;

  // The shop price of a fish type from the catalogue (-1, logged, when it has none).
  [[nodiscard]] int shopPrice(int type) const;

 private:
  void rebuildLists();
  void removeShown(const char* clip);
  [[nodiscard]] bool showingValidEntry();
};

}  // namespace gf
