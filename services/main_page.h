// The aquarium's main page: the privacy panel shown until accepted, the rate and exit
// panels, their links, and the one owner of the back key. A back press closes the
// topmost open panel or hint first (the privacy panel stays until accepted); with
// nothing open it shows the rate panel (before the store link was ever followed) or the
// exit panel, with the toast "Tap Again To Exit"; a second press within
// kTapAgainSeconds quits through the normal save, a later one closes that panel.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace gf {

inline constexpr float kTapAgainSeconds = 3.0f;  // as long as the toast stays up

// A panel or hint that the back key closes: `op` on `panel` (a hide when empty).
struct BackClosable {
  eng::ObjRef panel;
  std::string op;
};

class MainPageFunctions : public eng::ComponentT<MainPageFunctions> {
 public:
  static constexpr const char* kTypeName = "MainPageFunctions";
  eng::ObjRef ExistPanel;  // the exit panel
  eng::ObjRef RateUs;      // the rate panel
  eng::ObjRef GDPRPanel;   // the privacy panel
  bool ispanel = false;    // one of the page's panels is open
  std::vector<BackClosable> closables;  // panels closed first, topmost first
  // The scene's panels: the back key closes the topmost open one under it, as its own
  // close button would (a shown hint is tapped, a message closed through its panel).
  eng::ObjRef panelsRoot;
  // Panels outside panelsRoot and drawn under it (the HUD's side panel of supplies):
  // closed after everything under panelsRoot, through their own "Close" button.
  std::vector<eng::ObjRef> underPanels;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Buttons.
  void ClosePanel();
  void ExitApplication();
  void CloseGDPRPanel();
  void MoreGames();
  void RateUsLink();
  void PrivacyPolicyLink();
  void TermsOfUseLink();
  // One back press, as the key does (the runner's `back` presses the key itself).
  void Back();

  static void registerOps(eng::OpBuilder<MainPageFunctions>& b) {
    b.op("ClosePanel", &MainPageFunctions::ClosePanel)
        .op("ExitApplication", &MainPageFunctions::ExitApplication)
        .op("CloseGDPRPanel", &MainPageFunctions::CloseGDPRPanel)
        .op("MoreGames", &MainPageFunctions::MoreGames)
        .op("RateUsLink", &MainPageFunctions::RateUsLink)
        .op("PrivacyPolicyLink", &MainPageFunctions::PrivacyPolicyLink)
        .op("TermsOfUseLink", &MainPageFunctions::TermsOfUseLink)
        .op("Back", &MainPageFunctions::Back);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(ExistPanel);
    v(RateUs);
    v(GDPRPanel);
    for (auto& c : closables) v(c.panel);
    v(panelsRoot);
    for (auto& r : underPanels) v(r);
  }

 private:
  bool closeTopmost(eng::GameObject& root);
  double armedAt_ = -1;  // real time of the press that showed "Tap Again To Exit"
};

// `RateUs`, on the rate pop-up's holder: at its start, unless "RateUs" is 1, counts the
// start (a process-wide counter from 1) and shows the pop-up `oth` at every count that
// is a multiple of 4, setting the count back to 2: the third start of a run, then every
// second one.
struct RateUsCounter {
  int counter = 1;
};

class RateUs : public eng::ComponentT<RateUs> {
 public:
  static constexpr const char* kTypeName = "RateUs";
  eng::ObjRef oth;  // the pop-up

  void Start() override;
  void HideAllPanel();
  void GoingToStore();

  static void registerOps(eng::OpBuilder<RateUs>& b) {
    b.op("HideAllPanel", &RateUs::HideAllPanel).op("GoingToStore", &RateUs::GoingToStore);
  }
  void visitRefs(const eng::RefVisitor& v) override { v(oth); }
};

}  // namespace gf
