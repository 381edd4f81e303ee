// The shooter level's state holder and its listeners.
#include "shooter/shooter_status.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/object.h"

namespace bub {
namespace {
// The world's slot for the current holder. It keeps a handle that is looked up at each use, so
// readers must expect null.
struct PublishedStatus {
  eng::CompRef<ShooterStatus> holder;
};
}  // namespace

void ShooterStatus::Awake() { context<PublishedStatus>().holder = eng::CompRef<ShooterStatus>(object()); }

void ShooterStatus::OnDestroy() {
  auto& published = context<PublishedStatus>();
  // Cleared only while it still names this object. If another holder has already run Awake, the
  // slot is its own and must stay.
  if (published.holder.get() == this) published.holder = {};
}

void ShooterStatus::setStatus(GameState value) {
  if (telling_) {
    pending_.push_back(value);
    return;
  }
  apply(value);
  while (!pending_.empty()) {
    const GameState next = pending_.front();
    // Taken off before it is applied, since listeners told by apply may queue more; the loop then
    // reaches those in turn.
    pending_.pop_front();
    apply(next);
  }
}

void ShooterStatus::apply(GameState value) {
  // A queued change is compared when its turn comes, not when it was asked for. If B and B are
  // queued in state A, the first is told and the second dropped, and old_ stays A.
  if (value == status_ && value != GameState::WaitAfterClose) return;
  old_ = status_;
  status_ = value;
  eng::logDebug("bubbles", std::string("state ") + std::string(gameStateName(old_)) + " -> " +
                               std::string(gameStateName(value)));
  telling_ = true;
  // A snapshot: listeners may register or leave while being told.
  const std::vector<Entry> snapshot = listeners_;
  for (const Entry& e : snapshot) {
    // The snapshot still holds entries that an earlier listener removed in this round, so each id
    // is looked up in the live list. A listener added during the round is not in the snapshot and
    // first hears the next change.
    const bool stillListening =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
    if (stillListening && e.owner.get()) e.fn(value);
  }
  telling_ = false;
  std::erase_if(listeners_, [](const Entry& e) { return !e.owner.get(); });
}

int ShooterStatus::listen(eng::ObjRef owner, Listener fn) {
  const int id = nextId_++;
  listeners_.push_back({id, owner, std::move(fn)});
  return id;
}

void ShooterStatus::unlisten(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void ShooterStatus::SetStatus(int value) {
  const auto state = gameStateFromInt(value);
  if (!state) {
    eng::logWarn("bubbles", "state " + std::to_string(value) + " does not exist; the state stays " +
                                std::string(gameStateName(status_)));
    return;
  }
  setStatus(*state);
}

ShooterStatus* shooterStatus(eng::World& world) { return eng::context<PublishedStatus>(world).holder.get(); }

GameState currentState(eng::World& world) {
  const ShooterStatus* s = shooterStatus(world);
  return s ? s->status() : GameState::Loading;
}

}  // namespace bub
