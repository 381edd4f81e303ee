// Tween stepping: delay, easing, loops, punch, per-object pause / resume / stop / complete.
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object.h"

namespace eng {

namespace {
constexpr std::size_t kPrefetchAhead = 8;
}  // namespace

TweenRef& TweenRef::setEase(Ease ease) {
  if (system_)
    if (auto* t = system_->find(id_)) t->ease = ease;
  return *this;
}
TweenRef& TweenRef::setDelay(float seconds) {
  if (system_)
    if (auto* t = system_->find(id_)) t->delay = std::max(0.0f, seconds);
  return *this;
}
TweenRef& TweenRef::setLoops(int count, LoopType type) {
  if (system_)
    if (auto* t = system_->find(id_)) {
      t->loops = count == 0 ? 1 : count;
      t->loopType = type;
    }
  return *this;
}
TweenRef& TweenRef::onComplete(std::function<void()> callback) {
  if (system_)
    if (auto* t = system_->find(id_)) t->onComplete = std::move(callback);
  return *this;
}
TweenRef& TweenRef::from(Vec3 value) {
  if (system_)
    if (auto* t = system_->find(id_)) {
      t->start = value;
      t->startSet = true;
    }
  return *this;
}
bool TweenRef::active() const { return system_ && system_->find(id_) != nullptr; }

TweenSystem::Tween* TweenSystem::find(std::uint64_t id) {
  // From the back: a handle is mostly used right after its tween was added.
  for (auto* list : {&incoming_, &tweens_})
    for (auto it = list->rbegin(); it != list->rend(); ++it)
      if (it->id == id) return it->finished ? nullptr : &*it;
  return nullptr;
}

TweenRef TweenSystem::add(Tween t) {
  t.id = nextId_++;
  (updating_ ? incoming_ : tweens_).push_back(std::move(t));
  return TweenRef(this, nextId_ - 1);
}

TweenSystem::Tween TweenSystem::make(ObjRef target, TweenKind kind, Vec3 end, float seconds, std::uint8_t axes) {
  Tween t;
  t.target = target;
  t.kind = kind;
  t.end = end;
  t.axes = axes;
  t.duration = seconds;
  return t;
}

TweenRef TweenSystem::moveLocal(ObjRef target, Vec3 to, float seconds, std::uint8_t axes) {
  return add(make(target, TweenKind::MoveLocal, to, seconds, axes));
}
TweenRef TweenSystem::moveWorld(ObjRef target, Vec3 to, float seconds, std::uint8_t axes) {
  return add(make(target, TweenKind::MoveWorld, to, seconds, axes));
}
TweenRef TweenSystem::scale(ObjRef target, Vec3 to, float seconds, std::uint8_t axes) {
  return add(make(target, TweenKind::Scale, to, seconds, axes));
}
TweenRef TweenSystem::rotate(ObjRef target, Vec3 toDegrees, float seconds) {
  return add(make(target, TweenKind::Rotate, toDegrees, seconds, AxisAll));
}
TweenRef TweenSystem::punchScale(ObjRef target, Vec3 amount, float seconds, int vibrato, float elasticity) {
  Tween t = make(target, TweenKind::PunchScale, amount, seconds, AxisAll);
  t.vibrato = std::max(1, vibrato);
  t.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  t.ease = Ease::Linear;
  return add(std::move(t));
}
TweenRef TweenSystem::value(ObjRef owner, float from, float to, float seconds, std::function<void(float)> setter) {
  Tween t = make(owner, TweenKind::Value, {to, 0, 0}, seconds, AxisAll);
  t.start = {from, 0, 0};
  t.startSet = true;
  t.setter = std::move(setter);
  return add(std::move(t));
}

Vec3 TweenSystem::current(const Tween& t) const {
  GameObject* o = t.target.get();
  if (!o) return {};
  const Transform& tr = o->transform();
  switch (t.kind) {
    case TweenKind::MoveLocal: return tr.localPosition();
    case TweenKind::MoveWorld: return tr.position();
    case TweenKind::Scale:
    case TweenKind::PunchScale: return tr.localScale;
    case TweenKind::Rotate: return tr.localEuler;
    case TweenKind::Value: return t.start;
  }
  return {};
}

void TweenSystem::begin(Tween& t) {
  t.started = true;
  if (!t.startSet) {
    t.start = current(t);
    t.startSet = true;
  }
  // Axes a move or scale does not drive keep their value: the end takes the start's.
  if (t.kind != TweenKind::PunchScale && t.kind != TweenKind::Value && t.kind != TweenKind::Rotate) {
    if (!(t.axes & AxisX)) t.end.x = t.start.x;
    if (!(t.axes & AxisY)) t.end.y = t.start.y;
    if (!(t.axes & AxisZ)) t.end.z = t.start.z;
  }
}

void TweenSystem::apply(Tween& t, float progress) {
  if (GameObject* o = t.target.get()) apply(t, *o, progress);
}

void TweenSystem::apply(Tween& t, GameObject& o, float progress) {
  Transform& tr = o.transform();
  if (t.kind == TweenKind::PunchScale) {
    // A damped swing that starts and ends at the original scale.
    const float decay = 1 - progress * t.elasticity;
    const float swing = std::sin(progress * std::numbers::pi_v<float> * static_cast<float>(t.vibrato)) * decay;
    const float p = progress >= 1 ? 0 : swing;
    tr.localScale = t.start + t.end * p;
    return;
  }
  const float e = t.ease == Ease::Linear ? progress : evaluateEase(t.ease, progress);
  Vec3 v = lerp(t.start, t.end, e);
  // A tween writes only the axes it drives, so an x move and a y move on one object
  // run side by side.
  auto blend = [&t](Vec3 current, Vec3 value) {
    if (t.axes & AxisX) current.x = value.x;
    if (t.axes & AxisY) current.y = value.y;
    if (t.axes & AxisZ) current.z = value.z;
    return current;
  };
  switch (t.kind) {
    case TweenKind::MoveLocal: tr.localPosition() = blend(tr.localPosition(), v); break;
    case TweenKind::MoveWorld: tr.setPosition(blend(tr.position(), v)); break;
    case TweenKind::Scale: tr.localScale = blend(tr.localScale, v); break;
    case TweenKind::Rotate: tr.localEuler = v; break;
    case TweenKind::Value: if (t.setter) t.setter(v.x); break;
    case TweenKind::PunchScale: break;
  }
}

void TweenSystem::compact() {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.finished; }),
                tweens_.end());
}

std::size_t TweenSystem::count() const {
  std::size_t n = 0;
  for (auto* list : {&tweens_, &incoming_})
    n += static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [](const Tween& t) { return !t.finished; }));
  return n;
}

TweenSystem::Tween* TweenSystem::findActive(std::uint64_t id) {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id, [](const Tween& t, std::uint64_t v) { return t.id < v; });
  return it != tweens_.end() && it->id == id ? &*it : nullptr;
}

void TweenSystem::writeLazy(Tween& t, GameObject& o) {
  // The same sums as apply(): the value equals the one a write every frame leaves.
  const float p = t.duration > 0 ? t.elapsed / t.duration : 1;
  const float e = t.forward ? p : 1 - p;
  Vec3& at = o.transform().localPosition_;
  if (t.axes & AxisX) at.x = lerp(t.start.x, t.end.x, e);
  if (t.axes & AxisY) at.y = lerp(t.start.y, t.end.y, e);
  if (t.axes & AxisZ) at.z = lerp(t.start.z, t.end.z, e);
  t.owed = false;
}

void TweenSystem::settle(GameObject& target) {
  Transform& tr = target.transform();
  Tween* t = findActive(tr.lazyTween_);
  if (!t || !t->lazy || t->finished || !(t->target == target.ref())) {
    tr.lazyTween_ = 0;
    return;
  }
  // Once a step: a write made after reading stays until the tween's next step, as it
  // would with a write every frame.
  if (t->owed) writeLazy(*t, target);
}

void TweenSystem::endLazy(Tween& t, GameObject* o) {
  if (o) {
    Transform& tr = o->transform();
    if (tr.lazyTween_ == t.id) {
      if (t.owed) writeLazy(t, *o);
      tr.lazyTween_ = 0;
    }
  }
  t.lazy = false;
}

void TweenSystem::clear() {
  for (auto& t : tweens_)
    if (t.lazy) endLazy(t, t.target.get());
  tweens_.clear();
}

void TweenSystem::update(float dt) {
  updating_ = true;
  std::vector<std::function<void()>> callbacks;
  std::size_t done = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // The handles' slots lie all over their table: ask for one a few tweens ahead.
    if (i + kPrefetchAhead < tweens_.size()) tweens_[i + kPrefetchAhead].target.prefetchSlot();
    Tween& t = tweens_[i];
    if (t.finished) {
      ++done;
      continue;
    }
    if (t.paused) continue;
    GameObject* o = t.target.get();
    if (!o) {
      t.finished = true;
      ++done;
      continue;
    }
    // A linear move in its stride (most of a full tank's tweens): no loop end this
    // frame, so its value can wait until the position is read. One such tween per
    // object; the object is not touched at all once the tween is marked on it.
    if (t.started && t.delay <= 0 && t.kind == TweenKind::MoveLocal && t.ease == Ease::Linear &&
        t.elapsed + dt < t.duration) {
      if (!t.lazy && o->transform().lazyTween_ == 0) {
        o->transform().lazyTween_ = t.id;
        t.lazy = true;
      }
      if (t.lazy) {
        t.elapsed += dt;
        t.owed = true;
        continue;
      }
    }
    if (t.lazy) endLazy(t, o);
    float step = dt;
    if (t.delay > 0) {
      if (step < t.delay) {
        t.delay -= step;
        continue;
      }
      step -= t.delay;
      t.delay = 0;
    }
    if (!t.started) begin(t);
    t.elapsed += step;
    if (t.duration <= 0) t.elapsed = t.duration;
    while (!t.finished && t.elapsed >= t.duration) {
      apply(t, *o, t.forward ? 1.0f : 0.0f);
      ++t.loopsDone;
      if (t.loops >= 0 && t.loopsDone >= t.loops) {
        t.finished = true;
        ++done;
        if (t.onComplete) callbacks.push_back(std::move(t.onComplete));
        break;
      }
      t.elapsed = t.duration > 0 ? t.elapsed - t.duration : 0;
      if (t.loopType == LoopType::PingPong) t.forward = !t.forward;
      if (t.duration <= 0) break;
    }
    if (!t.finished) {
      float p = t.duration > 0 ? t.elapsed / t.duration : 1;
      apply(t, *o, t.forward ? p : 1 - p);
    }
  }
  updating_ = false;
  // Ended tweens are skipped until a quarter of the list has ended: compacting every
  // frame moved every tween behind the first that ended (a thousand swimming fish end
  // a few moves each frame).
  if (done > 0 && done * 4 >= tweens_.size()) compact();
  for (auto& t : incoming_) tweens_.push_back(std::move(t));
  incoming_.clear();
  for (auto& cb : callbacks) cb();
}

void TweenSystem::pause(ObjRef target) {
  for (auto* list : {&tweens_, &incoming_})
    for (auto& t : *list)
      if (t.target == target) {
        if (t.lazy) endLazy(t, t.target.get());
        t.paused = true;
      }
}
void TweenSystem::resume(ObjRef target) {
  for (auto* list : {&tweens_, &incoming_})
    for (auto& t : *list)
      if (t.target == target) t.paused = false;
}
void TweenSystem::stop(ObjRef target) {
  for (auto* list : {&tweens_, &incoming_})
    for (auto& t : *list)
      if (t.target == target) {
        if (t.lazy) endLazy(t, t.target.get());
        t.finished = true;
      }
}
void TweenSystem::complete(ObjRef target) {
  std::vector<std::function<void()>> callbacks;
  for (auto* list : {&tweens_, &incoming_})
    for (auto& t : *list) {
      if (!(t.target == target) || t.finished || t.loops < 0) continue;
      if (t.lazy) endLazy(t, t.target.get());
      if (!t.started) begin(t);
      // The end of the last loop: a ping-pong of an even count ends where it began.
      bool endsForward = t.loopType != LoopType::PingPong || (t.loops % 2 == 1) == t.forward ||
                         t.loops == 1;
      if (t.loopType == LoopType::PingPong && t.loops > 1) endsForward = (t.loops % 2 == 1);
      apply(t, t.kind == TweenKind::PunchScale ? 1.0f : (endsForward ? 1.0f : 0.0f));
      t.finished = true;
      if (t.onComplete) callbacks.push_back(t.onComplete);
    }
  for (auto& cb : callbacks) cb();
}
bool TweenSystem::isTweening(ObjRef target) const {
  for (auto* list : {&tweens_, &incoming_})
    for (auto& t : *list)
      if (t.target == target && !t.finished) return true;
  return false;
}

}  // namespace eng
