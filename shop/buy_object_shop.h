// `buyObjectShop`: one catalogue of the shop (fish, decorations with plants, or supplies)
// with its preview area and its buy operations. A bought fish goes into the tank, a
// decoration to the decoration store, a supply to the inventory; every purchase is
// followed by the aquarium save.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

// Catalogue kinds, which are also the resource folders of the item pictures.
inline constexpr const char* kFishCatalogue = "Fish";
inline constexpr const char* kDecorationCatalogue = "DecShop";
inline constexpr const char* kSupplyCatalogue = "supplies";
inline constexpr float kPlantPreviewScale = 1.5f;
inline constexpr const char* kBuyButtonName = "Buy";  // the buy button, a child of the catalogue

class buyObjectShop : public eng::ComponentT<buyObjectShop> {
 public:
  static constexpr const char* kTypeName = "buyObjectShop";

  int value = 0;             // the item last previewed (0: none yet); the buy operations act on it
  std::string path;          // kFishCatalogue, kDecorationCatalogue or kSupplyCatalogue
  eng::ObjRef previewImg;    // Image
  eng::ObjRef previewText;   // Text
  eng::ObjRef title;         // Text
  eng::ObjRef priceText;     // Text
  eng::ObjRef HolderImage;   // Image: the currency icon beside the price
  std::string coinsImage = "Icons/coin";
  std::string gemsImg = "Icons/gem";
  std::vector<std::string> Titles;
  std::vector<std::string> textPreview;  // decorations and supplies
  std::vector<int> prices;
  eng::ObjRef SendMsg;       // the receiver: fish container, decoration store or inventory list
  std::vector<int> fishesInAq;
  eng::ObjRef locked;        // supply catalogue: the lock in the place of the preview's buy button
                             // (the child kBuyButtonName, hidden while the lock shows)
  std::string tapSound;
  std::string buySound = "buy";
  // Where the save runs after a purchase (the fish container); defaults to SendMsg when
  // that is the container, else the scene's container.
  eng::ObjRef fishContainer;

  // Selects and previews item n; a number outside the tables changes nothing (logged).
  void PreviewImageData(int n);
  void BuyFish();
  void BuyDecoration();
  void BuySupply();
  void TapDataSound();

  // Whether n names an item of every table of this catalogue.
  [[nodiscard]] bool hasItem(int n) const;

  static void registerOps(eng::OpBuilder<buyObjectShop>& b) {
    b.op("PreviewImageData", &buyObjectShop::PreviewImageData)
        .op("BuyFish", &buyObjectShop::BuyFish)
        .op("BuyDecoration", &buyObjectShop::BuyDecoration)
        .op("BuySupply", &buyObjectShop::BuySupply)
        .op("TapDataSound", &buyObjectShop::TapDataSound);
  }
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  [[nodiscard]] bool selectedItem(const char* purchase) const;
  [[nodiscard]] std::string fishDescription(int n) const;
  void commonFinish(int n);
  void save();
};

// The fish catalogue's description of type n from the fish container's tables: the life
// of hunger threshold + life span hours and the coins per hour, in general number format.
[[nodiscard]] std::string fishPreviewText(float lifeHours, float coinsPerPeriod);

}  // namespace gf
