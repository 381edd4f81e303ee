// The main page's panels, links and back key.
#include "services/main_page.h"

#include "core/privacy_hold.h"
#include "core/sound_bank.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "services/address_opener.h"
#include "services/app_quit.h"
#include "services/services_process.h"
#include "ui/toast.h"
#include "ui/widgets.h"

namespace gf {

// Runs the main page: its privacy question, its links and the back key. Back() offers each press
// to the listed closables, then the tree under panelsRoot, then underPanels, then the page's own
// panels, and stops at the first that takes it; only with nothing open does it arm the quit.
// Quitting itself is just a flag in the world, read through quitRequested(). The RateUs component
// counts its own starts and holds its pop-up back until the privacy question is answered.
void requestQuit(eng::World& world) { eng::context<QuitRequest>(world).requested = true; }
bool quitRequested(eng::World& world) { return eng::context<QuitRequest>(world).requested; }

namespace {

// A reference that no longer resolves counts as not shown, so stale entries are skipped.
bool shown(eng::World& w, eng::ObjRef o) {
  eng::GameObject* g = eng::resolve(w, o);
  return g && g->activeInHierarchy();
}

}  // namespace

void MainPageFunctions::Start() {
  if (store().getInt("privacy") == 0) {
    ui::show(GDPRPanel, true);
    ispanel = true;
    setPrivacyWaiting(world(), true);  // the other pop-ups come after the answer
  }
}

// Lifts the hold when the page goes away unanswered, so it does not stay set in the world.
void MainPageFunctions::OnDestroy() { setPrivacyWaiting(world(), false, false); }

void MainPageFunctions::Update() {
  eng::Input& input = this->input();
  if (!input.backPressed()) return;
  input.useBack();
  Back();
}

void MainPageFunctions::Back() {
  const double now = clock().unscaledTime;
  // Tested before any panel, because the arming press itself opened one that would otherwise take
  // the second press. Armed at 10.0, a press at 12.5 quits; one at 13.5 disarms and goes on to
  // close the panel.
  if (armedAt_ >= 0 && now - armedAt_ <= kTapAgainSeconds) {
    eng::logInfo("app", "back pressed again: quitting");
    requestQuit(world());
    return;
  }
  armedAt_ = -1;
  for (const BackClosable& c : closables) {
    if (!shown(world(), c.panel)) continue;
    eng::GameObject* panel = eng::resolve(world(), c.panel);
    // Hidden directly when no operation is named or the call returns false, so a listed panel that
    // is showing takes the press either way.
    if (c.op.empty() || !eng::callOperation(world(), *panel, c.op)) panel->setActive(false);
    return;
  }
  if (eng::GameObject* root = eng::resolve(world(), panelsRoot); root && closeTopmost(*root)) return;
  for (eng::ObjRef ref : underPanels) {
    eng::GameObject* panel = eng::resolve(world(), ref);
    if (!panel || !panel->activeInHierarchy()) continue;
    eng::GameObject* close = panel->find("Close");
    auto* button = close ? close->get<eng::Button>() : nullptr;
    eng::logInfo("app", "back key: closes " + panel->path());
    if (!button || !button->click()) panel->setActive(false);
    return;
  }
  if (ispanel) {
    ClosePanel();
    return;
  }
  ispanel = true;
  ui::show(store().getInt("rateus") != 0 ? ExistPanel : RateUs, true);
  showToast(world(), "Tap Again To Exit");
  armedAt_ = now;
}

// Later children draw above earlier ones, so the search runs from the last child down.
bool MainPageFunctions::closeTopmost(eng::GameObject& root) {
  const auto& children = root.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    eng::GameObject& o = **it;
    if (!o.activeInHierarchy() || o.destroyPending()) continue;
    if (o.findComponent("OneTimeInteration")) {  // a hint on screen: as a tap on it
      eng::logInfo("app", "back key: taps the hint " + o.path());
      eng::callOperation(world(), o, "isClicked");
      return true;
    }
    if (o.findComponent("MsgsPanel")) {  // a message shows over its dimming layer
      eng::GameObject* dim = o.find("blackLayer");
      // Without an active dimming layer no message is up, so the search moves on to the next
      // sibling.
      if (!dim || !dim->activeInHierarchy()) continue;
      // The topmost active child with an Image, other than the dimming layer, is taken as the
      // message.
      for (auto m = o.children().rbegin(); m != o.children().rend(); ++m)
        if (*m != dim && (*m)->activeInHierarchy() && (*m)->get<eng::Image>()) {
          eng::logInfo("app", "back key: closes the message " + (*m)->path());
          eng::callOperation(world(), o, "DeActivePanel", (*m)->ref());
          return true;
        }
      continue;
    }
    // Depth first: a panel nested in this one closes before this one's own button is tried.
    if (closeTopmost(o)) return true;
    for (const char* name : {"CloseBtn", "Close", "OkBtn"})
      if (eng::GameObject* close = o.find(name); close && close->activeInHierarchy())
        if (auto* button = close->get<eng::Button>()) {
          eng::logInfo("app", "back key: closes " + o.path());
          button->click();
          return true;
        }
  }
  return false;
}

void MainPageFunctions::ClosePanel() {
  ui::hide(RateUs);
  ui::hide(ExistPanel);
  ispanel = false;
}

void MainPageFunctions::ExitApplication() { requestQuit(world()); }

void MainPageFunctions::CloseGDPRPanel() {
  // The stored 1 keeps Start() from asking again. The hold is lifted last, so pop-ups waiting for
  // the answer come after the panel is hidden.
  store().setInt("privacy", 1);
  ui::hide(GDPRPanel);
  ispanel = false;
  setPrivacyWaiting(world(), false);
}

void MainPageFunctions::MoreGames() { openAddress(world(), services(world()).more_games, "maker's page"); }

void MainPageFunctions::RateUsLink() {
  // This is the key Back() reads to choose the exit panel over the rate panel.
  store().setInt("rateus", 1);
  openAddress(world(), services(world()).rates_us, "store page");
}

void MainPageFunctions::PrivacyPolicyLink() {
  openAddress(world(), services(world()).privacy_policy, "privacy policy");
}

void MainPageFunctions::TermsOfUseLink() { openAddress(world(), services(world()).terms_of_use, "terms of use"); }

void RateUs::Start() {
  if (store().getInt("RateUs") == 1) return;
  int& counter = context<RateUsCounter>().counter;
  ++counter;
  // From 1 the starts count 2, 3, 4, so the third shows the pop-up; from 2 they count 3, 4, so the
  // fifth and seventh do too.
  if (counter % 4 == 0) {
    counter = 2;
    // Never over the privacy panel: it asks once that is answered.
    afterPrivacy(world(), [pop = oth] { ui::show(pop, true); });
  }
}

void RateUs::HideAllPanel() { ui::hide(oth); }

void RateUs::GoingToStore() {
  store().setInt("RateUs", 1);
  openAddress(world(), services(world()).rates_us, "store page");
}

}  // namespace gf
