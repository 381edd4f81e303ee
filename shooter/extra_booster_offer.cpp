// The lamp offer: fill, buy in gems, free after videos.
#include "shooter/extra_booster_offer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "services/rewarded_video.h"
#include "shooter/booster_video.h"
#include "shooter/shooter_hud.h"
#include "shooter/shooter_sounds.h"
#include "shooter/shooter_status.h"
#include "ui/toast.h"
#include "ui/widgets.h"

namespace gf {
namespace {


}  // namespace

// Runs the lamp offer from the "+" button to the charged lamp. `plusval::ActivePanel` stores the
// lamp in the shared `OfferedLamp` and activates the panel, whose `OnEnable` fills the texts from
// `def`. Gems and videos then both lead to `grant`, which calls `AfterBuy` on the lamp's
// `LampButton`, and to `Close`. Video counts are copied from `def` on first use, so changes to
// `def.videoAmnt` before then still count; the index is not checked here, so callers must pass one
// in range.
int& TembryExtraBooster::left(std::size_t lamp) {
  if (!countsSet_) {
    videoAmnt_ = def.videoAmnt;
    countsSet_ = true;
  }
  return videoAmnt_[lamp];
}

int TembryExtraBooster::videosLeft(int lamp) {
  return lamp >= 0 && lamp < kOfferLamps ? left(static_cast<std::size_t>(lamp)) : 0;
}

// The result can index the per-lamp arrays directly, because a value outside 0..2 is logged and
// replaced by 0.
int TembryExtraBooster::offered() const {
  const int b = context<OfferedLamp>().valplus;
  if (b >= 0 && b < kOfferLamps) return b;
  eng::logWarn("bubbles", "the lamp offer was opened for lamp " + std::to_string(b) + "; showing lamp 0");
  return 0;
}

void TembryExtraBooster::OnEnable() {
  const auto b = static_cast<std::size_t>(offered());
  ui::setText(cointxt.get(), std::to_string(def.prices[b]));
  ui::setText(videotxt.get(), std::to_string(left(b)));
  ui::setText(note.get(), "");
  if (eng::GameObject* o = icon.get())
    if (auto* img = o->get<eng::Image>()) {
      img->sprite = def.boosterImg[b];
      // In the colour of the lamp it charges.
      eng::GameObject* lamp = lamps[b].get();
      eng::GameObject* fill = lamp ? lamp->find("Fill") : nullptr;
      if (auto* tint = fill ? fill->get<eng::Image>() : nullptr) img->color = tint->color;
    }
  ui::setText(description.get(), def.firstLine[b] + "\n" + def.seconfLine[b] + "\n" + def.thirdLine[b]);
}

// Returns false when the lamp object or its `LampButton` is gone; `BuyBooster` relies on that to
// give the gems back.
bool TembryExtraBooster::grant() {
  eng::GameObject* lamp = lamps[static_cast<std::size_t>(offered())].get();
  auto* l = lamp ? lamp->get<bub::LampButton>() : nullptr;
  if (!l) {
    eng::logWarn("bubbles", "the offered lamp is not in the scene; nothing given");
    return false;
  }
  l->AfterBuy();
  return true;
}

std::string lampRefusal(int gems) {
  return "Not enough gems: charging this lamp costs " + std::to_string(gems);
}

void TembryExtraBooster::BuyBooster() {
  bub::playShooterSound(world(), bub::clip::kClick);
  const auto b = static_cast<std::size_t>(offered());
  // The gems are taken from the stored balance and saved before the lamp is charged.
  if (!trySpendGems(world(), def.prices[b])) {
    Close();
    // A toast on its own dark band, readable over the field and the aim line.
    showToast(world(), lampRefusal(def.prices[b]));
    return;
  }
  // A failed save is only logged; the purchase goes on.
  if (!store().flush()) eng::logWarn("bubbles", "the lamp's price could not be saved yet; it will be retried");
  if (!grant()) {
    addGems(world(), def.prices[b]);  // nothing to charge: the gems go back
    (void)store().flush();
  }
  Close();
}

void TembryExtraBooster::WatchVideo() {
  // The callback keeps a handle instead of `this`, since the video may end after this component is
  // gone; it then counts nothing.
  const eng::CompRef<TembryExtraBooster> self(object());
  // This local hides the member `def`: it describes the video request, not the lamps.
  BoosterVideoDef def;
  def.placement = "lamp";
  def.note = note;
  def.closedText = "Watch to the end for the lamp";
  def.watched = [self] {
    if (TembryExtraBooster* offer = self.get()) offer->VideoTembryExtra();
  };
  askForBoosterVideo(world(), std::move(def));
}

void TembryExtraBooster::VideoTembryExtra() {
  const auto b = static_cast<std::size_t>(offered());
  // A reference, so the writes below change the stored count. With lamp 2, which needs 3 videos,
  // the first two leave 2 and 1 and keep the panel open; the third reaches 0, puts the count back
  // to 3 and goes on to `grant`.
  int& count = left(b);
  count = std::max(0, count - 1);
  if (count > 0) {
    ui::setText(videotxt.get(), std::to_string(count));
    return;
  }
  // Earned by videos: nothing is charged, and the next free charge needs them all again.
  count = def.videoAmnt[b];
  (void)grant();
  Close();
}

void TembryExtraBooster::Close() { gameObject().setActive(false); }

void plusval::ActivePanel(int lamp) {
  if (bub::currentState(world()) != bub::GameState::Playing) return;
  if (lamp < 0 || lamp >= kOfferLamps) {
    eng::logWarn("bubbles", "no lamp offer " + std::to_string(lamp));
    return;
  }
  bub::playShooterSound(world(), bub::clip::kClick);
  // Must be set before the panel is activated, because `OnEnable` reads it to choose what to show.
  context<OfferedLamp>().valplus = lamp;
  if (eng::GameObject* panel = panelPlus.get()) panel->setActive(true);
}

}  // namespace gf
