// Opening panels from the top bar, and buying lives.
#include "shop/upper_panel_opener.h"

#include <climits>

#include "core/keys.h"
#include "core/sound_bank.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/msgs_panel.h"
#include "ui/text_counter.h"
#include "ui/widgets.h"

namespace gf {

void UpperPanelOpener::open() {
  eng::GameObject* panel = panelActive.get();
  if (panel && panel->activeSelf()) return;
  // The shop button's own press: it closes what the shop must not cover and shows it.
  if (eng::GameObject* button = opener.get())
    if (auto* b = button->get<eng::Button>()) (void)b->click();
  if (panel && !panel->activeSelf()) panel->setActive(true);
}

void UpperPanelOpener::Shop() {
  playSound(world(), btnSond);
  open();
  eng::GameObject* pages = dataParent.get();
  eng::GameObject* page = data.get();
  if (!pages || !page) return;
  for (int i = 0; i < pages->childCount(); ++i) {
    eng::GameObject* p = pages->child(i);
    p->setActive(p == page);
    if (static_cast<std::size_t>(i) < btns.size())
      if (eng::GameObject* tab = btns[static_cast<std::size_t>(i)].get())
        if (auto* img = tab->get<eng::Image>()) img->sprite = p == page ? tabOn : tabOff;
  }
}

void UpperPanelOpener::LifePanel() {
  playSound(world(), btnSond);
  ui::show(panelActive);
}

void UpperPanelOpener::BuyLife(int val) {
  eng::World& w = world();
  const LifeOffer* offer = nullptr;
  for (const LifeOffer& o : kLifeOffers)
    if (o.gems == val) offer = &o;
  if (!offer) {
    eng::logWarn("lives", "no lives are offered for " + std::to_string(val) + " gems; nothing bought");
    return;
  }
  TextCounter* counters = textCounter(w);
  if (!trySpendGems(w, offer->gems)) {
    (void)showMessage(w, "noGems");
    if (counters) counters->IndicateGems();
    return;
  }
  eng::Store& s = eng::storeOf(w);
  const long long more = static_cast<long long>(lives(s)) + offer->lives;
  s.setInt(key::Lifes, static_cast<int>(more > INT_MAX ? INT_MAX : more));
  // With lives to play the refill clock stops; the gems, the lives and the stopped clock
  // reach the disk together, at once.
  s.setString(key::lifetimer, key::lifetimerNone);
  s.requestFlush();
  (void)showMessage(w, "gotlife");
  playSound(w, "buy");
  if (counters) {
    counters->RefreshFish();
    counters->IndicateLife();
    counters->IndicateGems();
  }
}

}  // namespace gf
