// The booster panel: open, buy, free after videos, and the quest records.
#include "shooter/boost_shop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/keys.h"
#include "core/quest_counters.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "services/rewarded_video.h"
#include "shooter/booster_video.h"
#include "shooter/shooter_hud.h"
#include "shooter/shooter_level.h"
#include "shooter/shooter_sounds.h"
#include "ui/toast.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// A booster's own name on the title line ("SUPER AIM BOOSTER") fits the panel at this size.
constexpr float kLongTitleSize = 60;

}  // namespace

// Runs the booster panel, from opening it for one booster to handing that booster over. SetBoost
// and SetBoostForAds store the type and a callback; a purchase passes the price to that callback
// and a video reward passes 0, so the panel itself never changes the coin balance. The videos
// still to watch are counted per type and kept when the panel closes. The separate
// changeboosteroff component hides another button while its own object is up. The lookup here
// gives null when the scene has no panel.
BoostShop* boostShop(eng::World& world) {
  eng::GameObject* o = eng::find(world, "Canvas/BoostShop");
  return o ? o->get<BoostShop>() : nullptr;
}

int& BoostShop::left(std::size_t i) {
  // The counts are copied from def on first use, so values set in def before then are respected.
  // The result is a reference, and VideoWatchForB writes through it.
  if (!countsSet_) {
    videoTime_ = def.videoTime;
    countsSet_ = true;
  }
  return videoTime_[i];
}

int BoostShop::videosLeft(bub::BoostType type) { return left(static_cast<std::size_t>(type)); }

bool BoostShop::isOpen() const { return gameObject().activeInHierarchy(); }

BoostShop::BuyCallback BoostShop::levelPurchase(bub::BoostType type) const {
  // The callback holds the world and looks the level up when called, so it keeps no pointer to a
  // level that may have ended. With no level it answers false.
  eng::World* w = &world();
  const int t = static_cast<int>(type);
  return [w, t](int coins) {
    bub::ShooterLevel* level = bub::shooterLevel(*w);
    return level && level->buyBoost(t, coins);
  };
}

void BoostShop::SetBoostOp(int type) {
  const auto t = bub::boostFromIndex(type);
  if (!t) {
    eng::logWarn("bubbles", "booster " + std::to_string(type) + " does not exist; the panel stays closed");
    return;
  }
  SetBoost(*t, levelPurchase(*t));
}

void BoostShop::SetBoostForAdsOp(int type) {
  const auto t = bub::boostFromIndex(type);
  if (!t) {
    eng::logWarn("bubbles", "booster " + std::to_string(type) + " does not exist; nothing set for the advert");
    return;
  }
  SetBoostForAds(*t, levelPurchase(*t));
}

void BoostShop::SetBoost(bub::BoostType type, BuyCallback buySuccess) {
  bub::playShooterSound(world(), bub::clip::kClick);
  // The type must be set first, because index() picks the picture, the video count and the price
  // from it.
  SetBoostForAds(type, std::move(buySuccess));
  gameObject().setActive(true);
  ui::setText(note.get(), "");
  const std::size_t i = index();
  if (eng::GameObject* o = icon.get())
    if (auto* img = o->get<eng::Image>()) img->sprite = def.icons[i];
  ui::setText(videtime.get(), std::to_string(left(i)));
  const bub::BoostTexts texts = bub::boostTexts(type);
  showTitle(texts.title);
  ui::setText(description.get(), std::string(texts.description));
  ui::setText(price.get(), std::to_string(def.prices[i]));
}

void BoostShop::showTitle(std::string_view name) {
  eng::GameObject* o = title.get();
  auto* t = o ? o->get<eng::Text>() : nullptr;
  if (!t) return;
  // The panel's own title and size are read once, before the first overwrite; on a later opening
  // the text would already be a booster's name.
  if (panelTitleSize_ <= 0) {
    panelTitle_ = t->text;
    panelTitleSize_ = t->fontSize;
  }
  if (name.empty()) {
    t->text = panelTitle_;
    t->fontSize = panelTitleSize_;
    return;
  }
  std::string line;
  for (const char ch : name) {
    const char c = ch == '\n' ? ' ' : ch;
    // Drops a space at the start or after another space, so "SUPER \nAIM" becomes "SUPER AIM" with
    // one space.
    if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
    line.push_back(c);
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  t->text = line;
  // The size is only ever reduced: a panel title of 80 becomes 60, one of 48 stays 48.
  t->fontSize = std::min(panelTitleSize_, kLongTitleSize);
}

void BoostShop::SetBoostForAds(bub::BoostType type, BuyCallback buySuccess) {
  boostType_ = type;
  buySuccess_ = std::move(buySuccess);
}

void BoostShop::BuyBoost() {
  bub::playShooterSound(world(), bub::clip::kClick);
  const int cost = def.prices[index()];
  // A balance equal to the price is enough. Without a store the purchase counts as not covered.
  const bool covered = hasStore() && coinBalance(store()) >= cost;
  // The order of the tests matters: the callback runs only when the coins suffice, and an empty
  // std::function would throw if called.
  const bool bought = covered && buySuccess_ && buySuccess_(cost);
  if (!covered) {
    // A toast on its own dark band, readable over the field and the aim line.
    showToast(world(), bub::boosterRefusal(cost));
    eng::logInfo("bubbles", "booster refused: " + std::to_string(cost) + " coins needed");
  }
  if (bought) bub::playShooterSound(world(), bub::clip::kPowerUps[0]);
  Close();
}

void BoostShop::WatchVideo() {
  // The video ends some time later, so the callback holds a reference it can test instead of a
  // bare this.
  const eng::CompRef<BoostShop> self(object());
  // Inside this method, def is the video request and hides the shop's own def.
  BoosterVideoDef def;
  def.placement = "booster";
  def.note = note;
  def.closedText = "Watch to the end for the booster";
  def.watched = [self] {
    if (BoostShop* shop = self.get()) shop->VideoWatchForB();
  };
  askForBoosterVideo(world(), std::move(def));
}

void BoostShop::VideoWatchForB() {
  int& count = left(index());
  // With three videos needed, the first two leave 2 and 1 on the panel and the third reaches 0 and
  // grants.
  count = std::max(0, count - 1);
  if (count > 0) {
    ui::setText(videtime.get(), std::to_string(count));
    return;
  }
  // Granted: the next free booster of this type needs the whole count again.
  count = def.videoTime[index()];
  AfterAd();
  Close();
}

void BoostShop::AfterAdvert() { grant(0); }

void BoostShop::AfterAd() {
  recordForQuests();
  grant(0);
}

void BoostShop::grant(int coins) {
  if (!buySuccess_ || !buySuccess_(coins)) eng::logInfo("bubbles", "the booster could not be given now");
}

void BoostShop::recordForQuests() {
  if (hasStore()) questlog::boosterTakenByVideo(store(), static_cast<int>(boostType_));
}

void BoostShop::Close() { gameObject().setActive(false); }

void changeboosteroff::OnEnable() { Invoke("HideChangeButton", kHideDelay); }

void changeboosteroff::HideChangeButton() {
  // Only while the panel is still up: a panel closed within the delay leaves it shown.
  if (!gameObject().activeInHierarchy()) return;
  if (eng::GameObject* b = changebtn.get()) b->setActive(false);
}

void changeboosteroff::OnDisable() {
  // Without this, a panel closed and reopened within the delay would have the button hidden early
  // by the call left from the first showing.
  CancelInvoke("HideChangeButton");
  if (eng::GameObject* b = changebtn.get()) b->setActive(true);
}

}  // namespace gf
