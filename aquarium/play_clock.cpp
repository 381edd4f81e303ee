// The play clock: minutes of play, one per process.
#include "aquarium/play_clock.h"

#include <climits>
#include <string>

#include "core/keys.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"

namespace gf {
namespace {

// Keeps one minute counter running across scenes. Awake registers the first clock in the world's
// context, while a later clock hands over its display and destroys itself. Start launches PP once,
// and PP adds to the stored count and redraws it after each wait.
struct PlayClockInstance {
  eng::CompRef<InGameTime> clock;
};

}  // namespace

InGameTime* playClock(eng::World& world) { return eng::context<PlayClockInstance>(world).clock.get(); }

void InGameTime::Awake() {
  auto& instance = context<PlayClockInstance>();
  InGameTime* first = instance.clock.get();
  if (first && first != this) {
    // The aquarium was built again: the running clock takes this scene's display.
    first->Timer = Timer;
    first->show();
    eng::destroy(world(), &gameObject());
    return;
  }
  instance.clock = eng::CompRef<InGameTime>(object());
  gameObject().dontDestroyOnLoad();
}

void InGameTime::Start() {
  // A clock that isn't the registered one must not count, and a second Start must not launch a
  // second PP.
  if (playClock(world()) != this || counting_) return;
  counting_ = true;
  show();
  StartCoroutine(PP());
}

void InGameTime::OnDestroy() {
  auto& instance = context<PlayClockInstance>();
  // A duplicate being destroyed must leave the running clock's registration alone.
  if (instance.clock.get() == this) instance.clock = {};
}

eng::Routine InGameTime::PP() {
  for (;;) {
    co_await eng::wait(kPlayClockMinuteSeconds);
    // Without a store this minute is not counted, but the loop goes on.
    if (!hasStore()) continue;
    eng::Store& store = this->store();
    const int minutes = store.getInt(key::timeCorvan);
    // The count stops at INT_MAX instead of overflowing.
    if (minutes < INT_MAX) store.setInt(key::timeCorvan, minutes + 1);
    show();
  }
}

void InGameTime::show() {
  if (eng::Text* t = Timer.get()) t->text = std::to_string(hasStore() ? store().getInt(key::timeCorvan) : 0);
}

}  // namespace gf
