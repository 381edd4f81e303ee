// `UpperPanelOpener`: opens a panel from the top bar or from another panel. `Shop()` opens
// the shop on one page with that page's tab lit; `LifePanel()` opens the lives panel;
// `BuyLife(price)` buys lives for gems: 5 lives for 5 gems, 15 lives for 12.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

// The lives on offer, by their price in gems (what a life button passes to BuyLife).
struct LifeOffer {
  int gems;
  int lives;
};
inline constexpr LifeOffer kLifeOffers[] = {{5, 5}, {12, 15}};

class UpperPanelOpener : public eng::ComponentT<UpperPanelOpener> {
 public:
  static constexpr const char* kTypeName = "UpperPanelOpener";

  eng::ObjRef panelActive;  // the panel to open
  eng::ObjRef opener;       // a button whose press opens panelActive the usual way (the shop button)
  eng::ObjRef data;         // the page to show
  eng::ObjRef dataParent;   // the parent of all pages
  std::vector<eng::ObjRef> btns;  // the tabs, one per page of dataParent, in the same order
  std::string tabOn = "UI/tab_selected", tabOff = "UI/tab";
  std::string btnSond = "shopBtn";

  void Shop();
  void LifePanel();
  // `val` is the price in gems of an offer; any other value buys nothing.
  void BuyLife(int val);

  static void registerOps(eng::OpBuilder<UpperPanelOpener>& b) {
    b.op("Shop", &UpperPanelOpener::Shop).op("LifePanel", &UpperPanelOpener::LifePanel).op("BuyLife", &UpperPanelOpener::BuyLife);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    for (eng::ObjRef* r : {&panelActive, &opener, &data, &dataParent}) v(*r);
    for (auto& b : btns) v(b);
  }

 private:
  void open();
};

}  // namespace gf
