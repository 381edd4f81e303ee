// The page flipper and the tank shop.
#include "shop/back_next_shop.h"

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
namespace {

// An arrow shown usable (white, opaque) or dimmed; `usable` also sets its button.
void arrowLook(eng::ObjRef arrow, bool active) {
  // Only the colour changes here; the button is set by arrowUsable, so callers need both to change
  // an arrow fully.
  eng::GameObject* o = arrow.get();
  if (!o) return;
  if (auto* img = o->get<eng::Image>()) img->color = eng::Color::white(active ? 1.0f : kArrowDimmedAlpha);
}

void arrowUsable(eng::ObjRef arrow, bool usable) {
  if (eng::GameObject* o = arrow.get())
    if (auto* b = o->get<eng::Button>()) b->interactable = usable;
}

}  // namespace

bool tankOwned(eng::World& world, int n) { return eng::storeOf(world).getInt(key::numbered(key::Auqrium, n)) != 0; }

std::string perTank(const std::vector<std::string>& table, int n, const char* what) {
  if (table.empty()) return {};
  // Checked as an int before the cast below, because a negative number would turn into a huge
  // index.
  if (n < 0 || n >= static_cast<int>(table.size())) {
    eng::logWarn("tanks", "no " + std::string(what) + " for tank " + std::to_string(n) + "; showing tank 0's");
    return table.front();
  }
  return table[static_cast<std::size_t>(n)];
}

// A reference field added to the class must be listed here too, or visitors will not reach it.
void BackNextShop::visitRefs(const eng::RefVisitor& v) {
  for (auto& p : DataForNext) v(p);
  for (eng::ObjRef* r : {&priceText, &aquriumText, &acqupiedBtn, &useBtn, &bgImg, &bgSound, &nextBtn, &backBtn}) v(*r);
}

// Tank 0 is marked as owned at every start, so it never has to be bought. An empty price table
// means a plain page flipper, and the tank texts are then left alone.
void BackNextShop::Start() {
  value = 0;
  store().setInt(key::numbered(key::Auqrium, 0), 1);
  inUseState();
  if (!price.empty()) tankDisplay();
  arrowLook(backBtn, false);
  arrowUsable(backBtn, false);
}

void BackNextShop::showPage() {
  for (int i = 0; i < pageCount(); ++i) ui::show(DataForNext[static_cast<std::size_t>(i)], i == value);
}

// With three pages, calls from page 0 go to 1 and then 2, where the next arrow is dimmed. A
// further call reaches 3, is set back to 2 and returns with the pages untouched.
void BackNextShop::Next() {
  playSound(world(), "Btn");
  if (backBtn) {
    arrowLook(backBtn, true);
    arrowUsable(backBtn, true);
  }
  value += 1;
  if (value >= pageCount()) {
    value = pageCount() - 1;
    return;
  }
  if (value == pageCount() - 1) {
    arrowLook(nextBtn, false);
    arrowUsable(nextBtn, false);
  }
  showPage();
}

void BackNextShop::back(bool sound) {
  if (sound) playSound(world(), "Btn");
  if (nextBtn) {
    arrowLook(nextBtn, true);
    arrowUsable(nextBtn, true);
  }
  value -= 1;
  if (value < 0) {
    value = 0;
    return;
  }
  if (value == 0) {
    arrowLook(backBtn, false);
    arrowUsable(backBtn, false);
  }
  showPage();
}

void BackNextShop::Back() { back(true); }
// One page back without the click sound; it does not jump to the first page.
void BackNextShop::ResetButn() { back(false); }

// The end comes from the price table, not from the page list as in Next. The two need the same
// length for each tank to have its page.
void BackNextShop::NextAuqrm() {
  playSound(world(), "shopBtn");
  const int last = static_cast<int>(price.size()) - 1;
  arrowLook(backBtn, true);
  value += 1;
  if (value > last) {
    value = last;
    return;
  }
  arrowLook(nextBtn, value != last);
  arrowUsable(nextBtn, value != last);
  arrowUsable(backBtn, true);
  tankDisplay();
}

void BackNextShop::BackAuqrm() {
  playSound(world(), "shopBtn");
  arrowLook(nextBtn, true);
  value -= 1;
  if (value < 0) {
    value = 0;
    return;
  }
  arrowLook(backBtn, value != 0);
  arrowUsable(nextBtn, true);
  arrowUsable(backBtn, value != 0);
  tankDisplay();
}

void BackNextShop::tankDisplay() {
  showPage();
  const auto v = static_cast<std::size_t>(value);
  // A tank without a description shows the fixed line alone.
  ui::setText(aquriumText.get(), kTankCapacityLine + (v < description.size() ? description[v] : std::string()));
  eng::GameObject* text = priceText.get();
  eng::GameObject* tag = text ? text->parent() : nullptr;
  if (tankOwned(world(), value)) {
    inUseState();
    ui::hide(tag);
  } else {
    ui::setText(text, v < price.size() ? std::to_string(price[v]) : std::string());
    ui::show(tag);
    ui::hide(acqupiedBtn);
  }
}

// Compares the tank on show with the page being viewed, so it must run again whenever either
// changes.
void BackNextShop::inUseState() {
  const bool onShow = store().getInt(key::bgvalue) == value;
  ui::show(acqupiedBtn, onShow);
  ui::show(useBtn, !onShow);
}

void BackNextShop::SelectedBackground() {
  eng::World& w = world();
  const int v = value;
  if (v < 0 || v >= static_cast<int>(price.size())) {
    eng::logWarn("tanks", "no tank " + std::to_string(v) + " to buy or show");
    return;
  }
  const int p = price[static_cast<std::size_t>(v)];
  // Ownership is tested first, so an owned tank is never charged. A refused payment leaves the
  // tank unowned and ends at the message.
  if (!tankOwned(w, v) && trySpendCoins(w, p)) {
    eng::storeOf(w).setInt(key::numbered(key::Auqrium, v), 1);
    // Writes the tank on show before the flush is requested, so that choice is in the store by
    // then as well.
    select(v);
    // The price and the tank it bought reach the disk together.
    eng::storeOf(w).requestFlush();
    if (TextCounter* t = textCounter(w)) t->IndicateCoins();
    apply(v);
    ui::show(acqupiedBtn);
    if (eng::GameObject* text = priceText.get()) ui::hide(text->parent());
  } else if (tankOwned(w, v)) {
    select(v);
    apply(v);
  } else {
    (void)showMessage(w, "noCoins");
  }
  inUseState();
}

void BackNextShop::select(int v) {
  eng::World& w = world();
  playSound(w, "buy");
  eng::storeOf(w).setInt(key::bgvalue, v);
  // The highest tank only rises. With 3 stored, choosing 1 puts tank 1 on show but leaves 3 here
  // and skips the counter; choosing 4 stores 4 and then refreshes the counter's fish.
  if (eng::storeOf(w).getInt(key::bgvalue1) < v) {
    eng::storeOf(w).setInt(key::bgvalue1, v);
    if (TextCounter* t = textCounter(w)) {
      t->RefreshFish();
      t->IndicateFishNumber();
    }
  }
}

// Changes the running scene only and saves nothing; select does the saving.
void BackNextShop::apply(int v) {
  if (eng::GameObject* music = bgSound.get())
    if (auto* source = music->get<eng::AudioSource>()) source->clip = perTank(bgClip, v, "music");
  if (eng::GameObject* bg = bgImg.get())
    if (auto* img = bg->get<eng::Image>()) img->sprite = perTank(bgImges, v, "picture");
}

void BacckgroundDb::Awake() {
  // With an empty table the image keeps the sprite it was built with, as perTank would return an
  // empty name.
  if (auto* img = gameObject().get<eng::Image>(); img && !bgImges.empty())
    img->sprite = perTank(bgImges, store().getInt(key::bgvalue), "picture");
}

}  // namespace gf
