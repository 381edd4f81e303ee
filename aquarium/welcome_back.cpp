// The welcome back check.
#include "aquarium/welcome_back.h"

#include "core/keys.h"
#include "core/privacy_hold.h"
#include "core/sound_bank.h"
#include "core/timestamp.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "progression/daily_reward.h"
#include "progression/hint_queue.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

// Decides, shortly after the scene starts, whether the player gets the greeting, the away panel or
// the due hints, and passes the screen on when the greeting closes. `Awake` registers the
// component in the world's context and schedules `DD`, which compares the saved time of the last
// check with now. `WelcomeBackState::val` limits that decision to one per process, and
// `ItemHintState::isblock` holds the hints while the greeting is open. `CloseWelcome` then
// releases the hints or leaves them held for the away panel.
struct WelcomeBackInstance {
  eng::CompRef<WelcomeBack> instance;
};

constexpr float kDueHintsDelaySeconds = 0.3f;

}  // namespace

// An empty name falls back to the default, so the first line reads "WELCOME BACK USER!".
std::string welcomeText(const std::string& playerName) {
  return "WELCOME BACK " + (playerName.empty() ? std::string(kDefaultPlayerName) : playerName) +
         "!\nYour Fish were MISSING you!";
}

WelcomeBack* welcomeBack(eng::World& world) { return eng::context<WelcomeBackInstance>(world).instance.get(); }

void WelcomeBack::Awake() {
  context<WelcomeBackInstance>().instance = eng::CompRef<WelcomeBack>(object());
  // On a first start the saved time is now, so `DD` measures next to no absence and does not greet
  // a new player.
  if (hasStore() && !store().hasKey(key::welcomeback))
    store().setString(key::welcomeback, timestampNow(wallClock()));
  Invoke("DD", kWelcomeCheckDelaySeconds);
}

void WelcomeBack::OnDestroy() {
  auto& slot = context<WelcomeBackInstance>();
  // Clears the slot only if it still points here, so a newer component that has registered
  // meanwhile stays reachable.
  if (slot.instance.get() == this) slot.instance = {};
}

void WelcomeBack::DD() {
  if (!hasStore()) return;
  if (privacyWaiting(world())) {
    // The first start: the privacy panel first, the greeting or the away report after.
    afterPrivacy(world(), [&w = world(), me = gameObject().ref()] {
      // The object may be gone when the panel closes, so the callback holds a handle and calls
      // `DD` by its registered name.
      if (eng::GameObject* o = me.get()) eng::callOperation(w, *o, "DD");
    });
    return;
  }
  eng::Store& store = this->store();
  auto& state = context<WelcomeBackState>();
  auto& hints = context<ItemHintState>();
  AwayPanel* away = awayPanel.get();
  const bool awayDue = away && away->due();
  // The away panel's own hold on the hints lets the greeting go first.
  const bool hintInProgress = hints.isblock && !(away && away->holdsHints());
  if (objectShown(fungusObj) || dailyRewardReady(world()) || hintInProgress) {
    // Something else holds the screen: the greeting waits for the next process.
    state.val = 1;
    // This path leaves the saved time as it was. A later unblocked `DD` in the same process skips
    // the greeting, because `val` is 1, but does renew the time.
    if (awayDue && !hintInProgress) away->ShowWhenReady();
    return;
  }
  if (state.val == 0 && store.hasKey(key::welcomeback)) {
    const float minutes = TimeDiffernceCalculator(store.getString(key::welcomeback), wallClock(),
                                                  key::welcomeback);
    // 720 minutes give exactly 12 hours and greet; 719 give about 11.98 and do not.
    if (minutes / 60 >= kWelcomeHours && !msgs.empty()) {
      hints.isblock = true;
      state.va = random().range(0, static_cast<int>(msgs.size()));
      const auto i = static_cast<std::size_t>(state.va);
      // `msgstxt` may be shorter than `msgs`; such a variant opens with its text unchanged.
      if (i < msgstxt.size())
        if (eng::Text* t = msgstxt[i].get()) t->text = welcomeText(store.getString(key::playerName));
      if (eng::GameObject* m = msgs[i].get()) m->setActive(true);
      if (eng::GameObject* field = nameField.get()) {
        field->setActive(true);
        // The field starts with the name the greeting uses.
        if (auto* input = field->getInChildren<eng::InputField>(true)) {
          input->text = store.getString(key::playerName);
          input->refresh();
        }
      }
      eng::logInfo("welcome", "welcome back after " + std::to_string(wholeHours(minutes)) + " hours");
    } else if (awayDue) {
      away->ShowWhenReady();
    } else if (hints.checkStatus) {
      hints.checkStatus(kDueHintsDelaySeconds);
    }
    state.val = 1;
  }
  store.setString(key::welcomeback, timestampNow(wallClock()));
}

void WelcomeBack::CloseWelcome() {
  bool closed = false;
  for (auto& m : msgs)
    if (eng::GameObject* o = m.get(); o && o->activeSelf()) {
      o->setActive(false);
      closed = true;
    }
  // Without an open variant, as on a second tap, there is no sound and the hint hold is left
  // alone.
  if (!closed) return;
  if (eng::GameObject* field = nameField.get()) field->setActive(false);
  playSound(world(), "popClose");
  if (AwayPanel* away = awayPanel.get(); away && away->due()) {
    away->ShowWhenReady();  // the hint queue stays held until the away panel closes
    return;
  }
  auto& hints = context<ItemHintState>();
  hints.isblock = false;
  if (hints.checkStatus) hints.checkStatus(kDueHintsDelaySeconds);
}

// Passes on all five reference fields of the class; a new one belongs here too.
void WelcomeBack::visitRefs(const eng::RefVisitor& v) {
  for (auto& m : msgs) v(m);
  for (auto& t : msgstxt) v(t.objectRef());
  v(fungusObj);
  v(awayPanel.objectRef());
  v(nameField);
}

}  // namespace gf
