// `FishStatusBackNext`: the fish status panel. It shows the details of one fish of the
// tank (filled again every frame while open), steps to the next or previous fish, sells
// a living adult, deletes a fish and leads from a dead fish to the revival panel. The
// container's child 0 is not a fish: the panel only ever selects children 1 and up,
// and closes when no fish is left.
#pragma once
#include "engine/component.h"
#include "engine/handle.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace gf {

class FishProducter;
class FishPropertiesTembry;

// Takes a fish out of its container at once (so a save right after no longer writes it)
// and destroys it at the end of the frame.
void removeFishNow(eng::GameObject& fish);
// The save of the tank (`saveNow`) on the container, so the balance just changed and
// the tank reach the disk in the same flush, at the next frame.
void saveTank(eng::ObjRef container);

class FishStatusBackNext : public eng::ComponentT<FishStatusBackNext> {
 public:
  static constexpr const char* kTypeName = "FishStatusBackNext";

  // --- scene fields ---
  eng::ObjRef parentFish;  // the fish container
  int value = 1;           // child index of the selected fish
  eng::ObjRef ZoomStatus;  // the decoration control panel, hidden when this panel opens
  eng::ObjRef panel;       // the revival panel
  eng::ObjRef docParent;   // the decoration store (child 0 is its template)
  eng::ObjRef confirm;     // the yes-or-no question (`ConfirmQuestion`) before a sale or removal

  // After a sale the Sell button asks nothing for this long: a quick second tap of the
  // same finger lands on the next fish's Sell and must not start selling it.
  static constexpr double kSaleSettleSeconds = 0.8;

  // Shown: hides the decoration panel and every decoration's selection mark.
  void OnEnable() override;
  // Each frame while shown: closes with no fish left, else shows fish `value` again.
  void Update() override;

  // --- operations ---
  void Next();
  void Back();
  void Close();       // clears the background follow and the marks, hides the panel
  void CloseSound();  // the close button's sound
  void Cure();        // one medicine from the supplies, else the shop page that sells it
  void Clean();       // one cleaner from the supplies, else the shop page that sells it
  void AskSale();     // the Sell button: asks before selling a living adult
  void AskDelete();   // the Remove button: asks before removing the selected fish
  void Sale();        // sells a living adult; a dead fish or a baby only sounds "unAbleToSell"
  void Delete();      // removes the selected fish and moves on to the one that followed
  void Delete1();     // the same without the delete sound (the end of a sale)
  void AutoSpy();     // hides this panel and opens the revival panel on the selected fish
  // The fish's details set the selected index through this (`value`).
  void SetValue(int index);

  static void registerOps(eng::OpBuilder<FishStatusBackNext>& b);
  void visitRefs(const eng::RefVisitor& v) override;

  // The number of children of the container (the fish count plus one).
  [[nodiscard]] int containerChildren() const;
  [[nodiscard]] FishPropertiesTembry* selectedFish() const;

 private:
  void showSelected();
  void hideEveryMark();
  // The container's children when a fish is left; with none the panel closes and 0 comes back.
  int childrenOrClose();
  void removeSelected(bool deleteSound);
  double lastSaleAt_ = -1e9;  // frame-clock time of the last sale
};

}  // namespace gf
