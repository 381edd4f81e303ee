// The "while you were away" panel.
#include "aquarium/away_panel.h"

#include "aquarium/fish_producer.h"
#include "core/sound_bank.h"
#include "engine/log.h"
#include "engine/object.h"
#include "progression/hint_queue.h"

namespace gf {
namespace {

// The report belongs to the first aquarium start of a process: later starts follow a
// shooter level, not an absence.
struct AwayCheckState {
  bool checked = false;
};

constexpr float kNextHintSeconds = 0.3f;

}  // namespace

void AwayPanel::Awake() {
  auto& state = context<AwayCheckState>();
  // The flag sits in the context rather than in the panel, so a panel woken later returns here
  // with due_ still false and its ShowWhenReady() does nothing.
  if (state.checked) return;
  state.checked = true;
  before_ = takeAwaySnapshot(world());
  // An absence of exactly 30 minutes is due, one of 29.9 is not. With no store or no stored
  // "dateopen" minutesAway stays 0, so nothing is due.
  due_ = before_.minutesAway >= kAwayMinutes;
  if (due_) {
    context<ItemHintState>().isblock = true;
    holding_ = true;
  }
}

void AwayPanel::ShowWhenReady() {
  // showing_ is never set back, so a repeated call cannot start a second Show().
  if (!due_ || showing_) return;
  showing_ = true;
  context<ItemHintState>().isblock = true;
  StartCoroutine(Show());
}

eng::Routine AwayPanel::Show() {
  if (!context<FishProducerState>().restored)
    co_await eng::waitUntil([this] { return context<FishProducerState>().restored; });
  co_await eng::wait(kAwaySettleSeconds);
  report_ = compareAway(world(), before_, fishContainer);
  const std::string words = awayText(report_);
  if (eng::Text* t = body.get()) t->text = words;
  if (eng::GameObject* p = panel.get()) p->setActive(true);
  playSound(world(), "popOpen");
  eng::logInfo("away", words);
}

void AwayPanel::Close() {
  eng::GameObject* p = panel.get();
  // A second close finds the panel hidden and stops here, so the sound and the restart of the
  // hints are not repeated.
  if (!p || !p->activeSelf()) return;
  p->setActive(false);
  playSound(world(), "popClose");
  holding_ = false;
  auto& hints = context<ItemHintState>();
  hints.isblock = false;
  if (hints.checkStatus) hints.checkStatus(kNextHintSeconds);
}

}  // namespace gf
