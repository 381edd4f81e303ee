// The rolling reward figure and the balance texts.
#include "ui/rolling_figure.h"

#include <string>

#include "core/wallet.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/ui.h"

namespace gf {

// Keeps money texts up to date: a coroutine rolls random figures before settling on the pending
// reward, and a polling component follows the stored balance.
void textcounterCoins::Start() { StartCoroutine(Roll()); }

eng::Routine textcounterCoins::Roll() {
  for (int i = 0; i < kRolls; ++i) {
    // The `+ 1` lets 199 itself be drawn; 30 draws 0.05 s apart last about 1.5 s.
    if (auto* t = gameObject().get<eng::Text>()) t->text = std::to_string(random().range(kRollLow, kRollHigh + 1));
    co_await eng::wait(kRollSeconds);
  }
  const int reward = hasStore() ? pendingReward(store()) : 0;
  if (auto* t = gameObject().get<eng::Text>()) t->text = std::to_string(reward);
  settled_ = true;
  if (auto* source = gameObject().get<eng::AudioSource>()) {
    // Stopping first ends the ticking without cutting off the `end` clip.
    source->Stop();
    source->PlayOneShot(end);
  }
}

void COINSGEMS::OnEnable() { show(); }

void COINSGEMS::Update() { show(); }

void COINSGEMS::show() {
  if (!hasStore()) return;
  const int balance = isgems ? gemBalance(store()) : coinBalance(store());
  // `shown_` starts at -1, so a balance of 0 is still written the first time.
  if (balance == shown_) return;
  shown_ = balance;
  if (auto* t = gameObject().get<eng::Text>()) t->text = std::to_string(balance);
}

}  // namespace gf
