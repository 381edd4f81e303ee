// The item hint queue: one hint at a time, the lowest pending number first.
#include "progression/item_tutorials.h"

#include <string>

#include "core/privacy_hold.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "progression/daily_reward.h"
#include "ui/text_counter.h"

namespace gf {
namespace {

struct ItemTutorialsInstance {
  eng::CompRef<ItemTutorials> refObj;
};

// A check that has taken a hint but not shown it yet, so a queue that goes away in
// between (the scene ends) can give the hint and the queue back.
struct TakenHint {
  int hint = -1;
};

}  // namespace

ItemTutorials* itemTutorials(eng::World& world) { return eng::context<ItemTutorialsInstance>(world).refObj.get(); }

void ItemTutorials::Awake() {
  eng::World& w = world();
  eng::context<ItemTutorialsInstance>(w).refObj = eng::CompRef<ItemTutorials>(object());
  eng::context<ItemHintState>(w).checkStatus = [&w](float delay) {
    if (ItemTutorials* queue = itemTutorials(w)) queue->CheckStatus(delay);
  };
}

void ItemTutorials::OnDestroy() {
  eng::World& w = world();
  auto& inst = eng::context<ItemTutorialsInstance>(w);
  if (inst.refObj.get() == this) {
    inst.refObj = {};
    eng::context<ItemHintState>(w).checkStatus = nullptr;
  }
  auto& taken = eng::context<TakenHint>(w);
  if (taken.hint >= 0) {
    auto& state = eng::context<ItemHintState>(w);
    state.pending[static_cast<std::size_t>(taken.hint)] = true;
    state.isblock = false;
    taken.hint = -1;
  }
}

bool ItemTutorials::istrue(int hint) const {
  if (hint < 0 || hint >= kItemHintCount) return false;
  return context<ItemHintState>().pending[static_cast<std::size_t>(hint)];
}

void ItemTutorials::setIstrue(int hint, bool pending) {
  if (hint < 0 || hint >= kItemHintCount) return;
  context<ItemHintState>().pending[static_cast<std::size_t>(hint)] = pending;
}

void ItemTutorials::CheckStatus(float delay) { StartCoroutine(Check(delay)); }

eng::Routine ItemTutorials::Check(float delay) {
  auto& state = context<ItemHintState>();
  if (privacyWaiting(world())) {
    // No hint under the privacy panel: the check runs again once it is answered.
    afterPrivacy(world(), [&w = world(), me = gameObject().ref(), delay] {
      if (eng::GameObject* o = me.get()) eng::callOperation(w, *o, "CheckStatus", delay);
    });
    co_return;
  }
  for (int n = 0; n < kItemHintCount; ++n) {
    if (state.isblock || dailyRewardReady(world())) co_return;
    const auto i = static_cast<std::size_t>(n);
    if (!state.pending[i]) continue;
    state.pending[i] = false;
    if (!data[i].obj) {
      // Skipped before it blocks the queue: with nothing to show it would never end.
      eng::logWarn("hints", "item hint " + std::to_string(n) + " has no hint object; skipped");
      continue;
    }
    state.isblock = true;
    context<TakenHint>().hint = n;
    co_await eng::wait(delay);
    // No hint over an open message: it waits until the message is closed.
    if (objectShown(fungusObj)) co_await eng::waitUntil([this] { return !objectShown(fungusObj); });
    context<TakenHint>().hint = -1;
    if (eng::GameObject* hint = data[i].obj.get()) {
      hint->setActive(true);
    } else {
      state.isblock = false;  // the hint went away meanwhile; nothing will end it
    }
    co_return;
  }
}

}  // namespace gf
