// `BackNextShop`: a page flipper with back and next arrows (dimmed and unusable at the
// ends), and the tank shop built on it: one page per tank with its picture, its capacity
// text and either its price or its state (in use, or ready to use). Buying takes the price
// in coins and puts the tank on show; an owned tank goes on show again for nothing. The
// capacity is that of the highest tank ever put on show ("bgvalue1"), so it never shrinks;
// the tank on show ("bgvalue") sets the background picture and the music.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

inline constexpr const char* kTankCapacityLine = "This Aquarium can hold\n";
inline constexpr float kArrowDimmedAlpha = 118.0f / 255.0f;

// Whether tank n is owned ("Auqrium" + n is not 0).
[[nodiscard]] bool tankOwned(eng::World& world, int n);

class BackNextShop : public eng::ComponentT<BackNextShop> {
 public:
  static constexpr const char* kTypeName = "BackNextShop";

  int value = 0;                        // the page shown
  std::vector<eng::ObjRef> DataForNext;  // the pages
  std::vector<std::string> description;  // per tank, after kTankCapacityLine
  std::vector<int> price;                // per tank, coins
  eng::ObjRef priceText;    // Text; its parent is the price tag
  eng::ObjRef aquriumText;  // Text
  eng::ObjRef acqupiedBtn;  // the in-use mark
  eng::ObjRef useBtn;
  eng::ObjRef bgImg;                   // the tank background (Image)
  std::vector<std::string> bgImges;    // per tank
  eng::ObjRef bgSound;                 // the background music (AudioSource)
  std::vector<std::string> bgClip;     // per tank
  eng::ObjRef nextBtn, backBtn;        // Image + Button each

  void Start() override;

  // The page flipper.
  void Next();
  void Back();
  void ResetButn();
  // The tank shop.
  void NextAuqrm();
  void BackAuqrm();
  void SelectedBackground();

  static void registerOps(eng::OpBuilder<BackNextShop>& b) {
    b.op("Next", &BackNextShop::Next)
        .op("Back", &BackNextShop::Back)
        .op("ResetButn", &BackNextShop::ResetButn)
        .op("NextAuqrm", &BackNextShop::NextAuqrm)
        .op("BackAuqrm", &BackNextShop::BackAuqrm)
        .op("SelectedBackground", &BackNextShop::SelectedBackground);
  }
  void visitRefs(const eng::RefVisitor& v) override;

 private:
  [[nodiscard]] int pageCount() const { return static_cast<int>(DataForNext.size()); }
  void showPage();
  void tankDisplay();
  void inUseState();
  void select(int v);
  void apply(int v);
  void back(bool sound);
};

// `BacckgroundDb`: on the tank background; at start it shows the tank on show.
class BacckgroundDb : public eng::ComponentT<BacckgroundDb> {
 public:
  static constexpr const char* kTypeName = "BacckgroundDb";
  std::vector<std::string> bgImges;
  void Awake() override;
};

// The picture (or track) of tank n from a per-tank table; a number outside it (a damaged
// "bgvalue") takes tank 0's, with a log line. Empty for an empty table.
[[nodiscard]] std::string perTank(const std::vector<std::string>& table, int n, const char* what);

}  // namespace gf
