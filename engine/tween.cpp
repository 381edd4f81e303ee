// Tween stepping: delay, easing, loops, punch, per-object pause / resume / stop / complete.
#include "engine/tween.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <utility>
#include <cstdio>
#include <cmath>
#include <numbers>

#include "engine/object.h"

namespace eng {

#define GF_TWEEN_INLINE [[gnu::always_inline]] inline

namespace {
constexpr std::size_t kPrefetchAhead = 8;
// The sums worked out in advance under one step, in all (a move of over seven hours at
// 0.1 s steps); a longer one rests that long, then goes on being stepped each frame.
constexpr std::size_t kMaxStrides = std::size_t{1} << 18;
constexpr std::size_t kMaxStrideTables = 256;  // loop starts worked out under one step
constexpr std::uint64_t kMinRest = 2;  // steps a move must rest to be worth taking off the list
}  // namespace

TweenRef& TweenRef::setDelay(float seconds) {
  if (system_)
    if (auto* t = system_->find(id_)) {
      system_->wake(*t);
      t->delay = std::max(0.0f, seconds);
    }
  return *this;
}
TweenRef& TweenRef::setLoops(int count, LoopType type) {
  if (system_)
    if (auto* t = system_->find(id_)) {
      system_->wake(*t);
      t->loops = count == 0 ? 1 : count;
      t->loopType = type;
    }
  return *this;
}
TweenRef& TweenRef::onComplete(std::function<void()> callback) {
  if (system_)
    if (auto* t = system_->find(id_)) {
      t->onComplete = std::move(callback);
      t->callbacks = true;
    }
  return *this;
}
TweenRef& TweenRef::from(Vec3 value) {
  if (system_)
    if (auto* t = system_->find(id_)) {
      system_->wake(*t);
      t->start = value;
      t->startSet = true;
    }
  return *this;
}
bool TweenRef::active() const { return system_ && system_->find(id_) != nullptr; }

GF_TWEEN_INLINE void TweenSystem::release(Tween& t) {
  // The next add() writes every field; this drops what the callbacks hold.
  slots_.release(slotIndex(t.id));
  t.id = 0;
  if (t.callbacks) {  // most tweens have none: their last line stays untouched
    t.onComplete = nullptr;
    t.setter = nullptr;
  }
}

[[gnu::noinline]] TweenSystem::Tween& TweenSystem::makeInRoom(ObjRef target, TweenKind kind, Vec3 end, float seconds, std::uint8_t axes) {
  std::vector<Entry>& list = updating_ ? incoming_ : stepping_;
  if (!slots_.hasFree()) slots_.release(slots_.acquire());
  if (list.size() == list.capacity()) list.reserve(std::max<std::size_t>(64, 2 * list.capacity()));
  return makeHere(list, target, kind, end, seconds, axes);
}

TweenRef TweenSystem::moveWorld(ObjRef target, Vec3 to, float seconds, std::uint8_t axes) {
  return {this, make(target, TweenKind::MoveWorld, to, seconds, axes).id};
}
TweenRef TweenSystem::rotate(ObjRef target, Vec3 toDegrees, float seconds) {
  return {this, make(target, TweenKind::Rotate, toDegrees, seconds, AxisAll).id};
}
TweenRef TweenSystem::punchScale(ObjRef target, Vec3 amount, float seconds, int vibrato, float elasticity) {
  Tween& t = make(target, TweenKind::PunchScale, amount, seconds, AxisAll);
  t.vibrato = std::max(1, vibrato);
  t.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  t.ease = Ease::Linear;
  return {this, t.id};
}
TweenRef TweenSystem::value(ObjRef owner, float from, float to, float seconds, std::function<void(float)> setter) {
  Tween& t = make(owner, TweenKind::Value, {to, 0, 0}, seconds, AxisAll);
  t.start = {from, 0, 0};
  t.startSet = true;
  t.setter = std::move(setter);
  t.callbacks = true;
  return {this, t.id};
}

Vec3 TweenSystem::current(const Tween& t) const {
  GameObject* o = t.target.get();
  return o ? current(t, *o) : Vec3{};
}

// The hot steps below are inlined into the frame's step: most tweens of a full tank are
// begun, written once and ended within one or two steps.
GF_TWEEN_INLINE Vec3 TweenSystem::current(const Tween& t, GameObject& o) const {
  const Transform& tr = o.transform();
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
  if (GameObject* o = t.target.get()) {
    begin(t, *o);
    return;
  }
  t.started = true;
  if (!t.startSet) {
    t.start = {};
    t.startSet = true;
  }
  fixUndrivenAxes(t);
}

GF_TWEEN_INLINE void TweenSystem::begin(Tween& t, GameObject& o) {
  t.started = true;
  if (!t.startSet) {
    t.start = current(t, o);
    t.startSet = true;
  }
  fixUndrivenAxes(t);
}

GF_TWEEN_INLINE void TweenSystem::beginMove(Tween& t, GameObject& o) {
  // begin() for a local move, its kind known.
  t.started = true;
  if (!t.startSet) {
    t.start = o.transform().localPosition();
    t.startSet = true;
  }
  if (!(t.axes & AxisX)) t.end.x = t.start.x;
  if (!(t.axes & AxisY)) t.end.y = t.start.y;
  if (!(t.axes & AxisZ)) t.end.z = t.start.z;
}

GF_TWEEN_INLINE void TweenSystem::fixUndrivenAxes(Tween& t) {
  // Axes a move or scale does not drive keep their value: the end takes the start's.
  if (t.kind != TweenKind::PunchScale && t.kind != TweenKind::Value && t.kind != TweenKind::Rotate) {
    if (!(t.axes & AxisX)) t.end.x = t.start.x;
    if (!(t.axes & AxisY)) t.end.y = t.start.y;
    if (!(t.axes & AxisZ)) t.end.z = t.start.z;
  }
}

GF_TWEEN_INLINE void TweenSystem::apply(Tween& t, GameObject& o, float progress) {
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

void TweenSystem::apply(Tween& t, float progress) {
  if (GameObject* o = t.target.get()) apply(t, *o, progress);
}

std::size_t TweenSystem::count() const {
  std::size_t n = 0;
  for (const auto& t : slots_)
    if (t.id != 0 && !t.finished) ++n;
  return n;
}

std::size_t TweenSystem::resting() const {
  std::size_t n = 0;
  for (const auto& t : slots_)
    if (t.id != 0 && t.asleep) ++n;
  return n;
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
  Tween* t = slotOf(tr.lazyTween_);
  if (!t || !t->lazy || t->finished || !(t->target == target.ref())) {
    tr.lazyTween_ = 0;
    return;
  }
  sync(*t, stepSeenBy(*t));
  // Once a step: a write made after reading stays until the tween's next step, as it
  // would with a write every frame.
  if (t->owed) writeLazy(*t, target);
}

void TweenSystem::endLazy(Tween& t, GameObject* o) {
  sync(t, stepSeenBy(t));
  if (o) {
    Transform& tr = o->transform();
    if (tr.lazyTween_ == t.id) {
      if (t.owed) writeLazy(t, *o);
      tr.lazyTween_ = 0;
    }
  }
  t.lazy = false;
}

void TweenSystem::targetGone(GameObject& target) {
  Tween* t = slotOf(target.transform().lazyTween_);
  if (t && t->asleep && t->target == target.ref()) wake(*t);
}

void TweenSystem::clear() {
  for (auto& t : slots_)
    if (t.id != 0 && t.lazy) endLazy(t, t.target.get());
  slots_.clear();
  stepping_.clear();
  incoming_.clear();
  woken_.clear();
  waking_.clear();
  next_.clear();
  for (auto& bucket : wakes_) bucket.clear();
  resting_ = 0;
  strides_.clear();
  firstLoops_ = nullptr;
  strideCount_ = 0;
}

// Resting moves.

std::uint64_t TweenSystem::stepSeenBy(const Tween& t) const {
  // During a step the tweens before the one being stepped have had this step, the
  // later ones not yet: a resting move counts where its id puts it in the list.
  return updating_ && t.id > steppingId_ ? step_ - 1 : step_;
}

void TweenSystem::sync(Tween& t, std::uint64_t step) {
  if (!t.asleep || step <= t.syncedTo) return;
  const std::size_t at = t.strideIndex + static_cast<std::size_t>(step - t.sleptAt);
  assert(t.strides && at < t.strides->sums.size() && step < t.wakeAt);
  t.elapsed = t.strides->sums[at];
  t.owed = true;
  t.syncedTo = step;
}

TweenSystem::Strides* TweenSystem::stridesFrom(float start) {
  std::uint32_t bits;
  std::memcpy(&bits, &start, sizeof bits);
  if (bits == 0 && firstLoops_) return firstLoops_;  // most moves: no lookup
  if (auto it = strides_.find(bits); it != strides_.end()) return &it->second;
  if (strides_.size() >= kMaxStrideTables) return nullptr;
  Strides& strides = strides_[bits];
  strides.sums.push_back(start);
  ++strideCount_;
  if (bits == 0) firstLoops_ = &strides;
  return &strides;
}

GF_TWEEN_INLINE void TweenSystem::leaveRest(Tween& t) {
  t.asleep = false;
  if (Strides* strides = std::exchange(t.strides, nullptr)) {
    --strides->resting;
    if (strides->resting == 0 && strides->sums.front() != 0) dropIfUnused(*strides);
  }
}

void TweenSystem::dropIfUnused(Strides& strides) {
  // A later loop's sums: each loop of a ping-pong starts from a slightly different
  // remainder, so they are not kept once no move rests on them.
  const float start = strides.sums.front();
  if (strides.resting > 0 || start == 0) return;
  std::uint32_t bits;
  std::memcpy(&bits, &start, sizeof bits);
  strideCount_ -= strides.sums.size();
  strides_.erase(bits);
}

bool TweenSystem::extendStrides(std::vector<float>& sums, float upTo) {
  while (sums.back() < upTo) {
    const float next = sums.back() + strideDt_;
    if (strideCount_ >= kMaxStrides || next == sums.back()) return false;
    sums.push_back(next);
    ++strideCount_;
  }
  return true;
}

GF_TWEEN_INLINE std::size_t TweenSystem::firstStrideAtLeast(const std::vector<float>& sums, float value, std::size_t from) const {
  // The sums lie close to the start plus multiples of the step: look there first, then
  // either way. (Counts go through signed integers: the unsigned conversions cost more.)
  const std::size_t n = sums.size();
  const float* s = sums.data();
  const double guess = (static_cast<double>(value) - static_cast<double>(s[0])) * strideInverse_;
  const auto real = [](std::size_t i) { return static_cast<double>(static_cast<std::int64_t>(i)); };
  // Just above the guess: the sum there is usually the first at least the value. (Where
  // the walk starts does not change what it finds.)
  std::size_t at = !(guess > real(from)) ? from : guess >= real(n) ? n : static_cast<std::size_t>(static_cast<std::int64_t>(guess)) + 1;
  for (int tries = 0; tries < 4; ++tries) {
    if (at > from && s[at - 1] >= value)
      --at;
    else if (at < n && s[at] < value)
      ++at;
    else
      return at;
  }
  const auto first = sums.begin() + static_cast<std::ptrdiff_t>(from);
  return static_cast<std::size_t>(std::lower_bound(first, sums.end(), value) - sums.begin());
}

GF_TWEEN_INLINE bool TweenSystem::trySleep(Tween& t, float dt) {
  // One try per step length: a move whose time is not one of the shared sums (it began
  // under another step, or after a delay) is stepped each frame until it ends.
  if (t.triedRegime == regime_ || stableSteps_ < 2 || dt != strideDt_) return false;
  t.triedRegime = regime_;
  std::uint32_t startBits;
  std::memcpy(&startBits, &t.loopStart, sizeof startBits);
  Strides* strides = startBits == 0 && firstLoops_ ? firstLoops_ : stridesFrom(t.loopStart);
  if (!strides) return false;
  std::vector<float>& sums = strides->sums;
  const auto fail = [&] {
    dropIfUnused(*strides);
    return false;
  };
  // Most tries come at a move's first step: its time is the first sum after the start.
  std::size_t from = 1;
  if (!(sums.size() > 1 && sums[0] < t.elapsed && sums[1] == t.elapsed)) {
    if (!extendStrides(sums, t.elapsed)) return fail();
    from = firstStrideAtLeast(sums, t.elapsed, 0);
    if (from == sums.size() || sums[from] != t.elapsed) return fail();
  }
  if (sums.back() < t.duration) (void)extendStrides(sums, t.duration);
  // Its next steps only add while the sum stays under the duration; the step that
  // reaches it (or the last one worked out) is stepped as usual.
  const std::size_t end = firstStrideAtLeast(sums, t.duration, from);
  const std::uint64_t rest = end - 1 - from;
  if (rest < kMinRest) return fail();
  t.asleep = true;
  t.strides = strides;
  ++strides->resting;
  t.strideIndex = static_cast<std::uint32_t>(from);
  t.sleptAt = t.syncedTo = step_;
  t.wakeAt = step_ + rest + 1;
  wakes_[t.wakeAt % kWakeRing].push_back({t.wakeAt, t.id});
  ++resting_;
  return true;
}

void TweenSystem::wake(Tween& t) {
  if (!t.asleep) return;
  sync(t, stepSeenBy(t));
  leaveRest(t);
  if (updating_ && t.id > steppingId_) {
    // Not reached yet by this step: it takes its turn in it.
    const auto from = stepping_.begin() + static_cast<std::ptrdiff_t>(cursor_);
    const auto to = stepping_.begin() + static_cast<std::ptrdiff_t>(end_);
    const auto at = std::lower_bound(from, to, t.id, [](const Entry& e, std::uint64_t id) { return e.id < id; });
    stepping_.insert(at, Entry{t.id, &t});
    ++end_;
  } else {
    woken_.push_back({t.id, &t});
  }
}

void TweenSystem::wakeAll(std::uint64_t step) {
  if (resting_ == 0) return;
  for (auto& bucket : wakes_) {
    for (const Wake& w : bucket) {
      Tween* t = slotOf(w.id);
      if (!t || !t->asleep || t->wakeAt != w.step) continue;
      sync(*t, step);
      leaveRest(*t);
      woken_.push_back({t->id, t});
    }
    bucket.clear();
  }
  resting_ = 0;
}

void TweenSystem::sortWoken() {
  // A frame wakes a few: sorted by insertion.
  if (woken_.size() > 32) {
    std::sort(woken_.begin(), woken_.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return;
  }
  // They mostly come in order already (moves rest at their first step, in the order
  // they were made): only one out of order is moved.
  Entry* w = woken_.data();
  const std::size_t n = woken_.size();
  for (std::size_t i = 1; i < n; ++i) {
    if (!(w[i - 1].id > w[i].id)) continue;
    const Entry e = w[i];
    std::size_t j = i;
    for (; j > 0 && w[j - 1].id > e.id; --j) w[j] = w[j - 1];
    w[j] = e;
  }
}

void TweenSystem::joinWoken() {
  if (woken_.empty()) return;
  // Merged from the back into the list.
  sortWoken();
  std::size_t i = stepping_.size(), j = woken_.size();
  stepping_.resize(i + j);
  Entry* out = stepping_.data() + i + j;
  const Entry* in = stepping_.data();
  const Entry* add = woken_.data();
  while (j > 0) {
    if (i > 0 && in[i - 1].id > add[j - 1].id)
      *--out = in[--i];
    else
      *--out = add[--j];
  }
  woken_.clear();
}

GF_TWEEN_INLINE void TweenSystem::endAt(Tween& t, GameObject& o, float progress) {
  // What begin() and apply() write for a move or a scale, without what only a later step
  // would read: the start and end kept for the axes it does not drive (blend() leaves
  // those alone anyway). One look at the position settles another move's owed value,
  // as their two looks would.
  if ((t.kind == TweenKind::MoveLocal || t.kind == TweenKind::Scale)) {
    Transform& tr = o.transform();
    Vec3& at = t.kind == TweenKind::MoveLocal ? tr.localPosition() : tr.localScale;
    t.started = true;
    // Each axis reads its start before it is written, so the start may be the value itself.
    const Vec3& start = t.startSet ? t.start : at;
    const float e = t.ease == Ease::Linear ? progress : evaluateEase(t.ease, progress);
    if (t.axes & AxisX) at.x = lerp(start.x, t.end.x, e);
    if (t.axes & AxisY) at.y = lerp(start.y, t.end.y, e);
    if (t.axes & AxisZ) at.z = lerp(start.z, t.end.z, e);
    return;
  }
  if (!t.started) begin(t, o);
  apply(t, o, progress);
}

void TweenSystem::update(float dt) {
  ++step_;
  if (dt != strideDt_) {
    wakeAll(step_ - 1);  // their sums belong to the old step
    strides_.clear();
    firstLoops_ = nullptr;
    strideCount_ = 0;
    strideDt_ = dt;
    strideInverse_ = 1.0 / static_cast<double>(dt);
    if (++regime_ == 0) regime_ = 1;  // 0 is a tween's "not tried"
    stableSteps_ = 0;
  }
  ++stableSteps_;
  if (resting_ > 0) {
    auto& bucket = wakes_[step_ % kWakeRing];
    std::size_t kept = 0;
    for (const Wake& w : bucket) {
      if (w.step > step_) {  // a later turn of the ring
        bucket[kept++] = w;
        continue;
      }
      Tween* t = slotOf(w.id);
      if (!t || !t->asleep || t->wakeAt != w.step) continue;  // woken earlier, or ended
      sync(*t, step_ - 1);
      leaveRest(*t);
      woken_.push_back({t->id, t});
    }
    resting_ -= bucket.size() - kept;
    bucket.resize(kept);
  }
  // The woken join the step in id order as it goes: the list is read once and what stays
  // on it is written to the next frame's list.
  sortWoken();
  waking_.swap(woken_);
  const Entry* woken = waking_.data();  // waking_ does not change during the step
  const Entry* const wokenEnd = woken + waking_.size();
  next_.clear();

  updating_ = true;
  std::vector<std::function<void()>> callbacks;
  end_ = stepping_.size();
  cursor_ = 0;
  for (;;) {
    Entry e;
    if (woken != wokenEnd && (cursor_ == end_ || woken->id < stepping_[cursor_].id)) {
      e = *woken++;
    } else if (cursor_ < end_) {
      // The tweens lie all over memory: ask for one (both its lines) a few ahead.
      if (cursor_ + kPrefetchAhead < end_) {
        const char* at = reinterpret_cast<const char*>(stepping_[cursor_ + kPrefetchAhead].tween);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
      }
      e = stepping_[cursor_++];
    } else {
      break;
    }
    const std::uint64_t id = e.id;
    Tween& t = *e.tween;
    if (t.id != id) continue;
    steppingId_ = id;
    if (t.finished | t.paused) [[unlikely]] {
      if (t.finished)
        release(t);
      else
        next_.push_back(e);
      continue;
    }
    GameObject* o = t.target.get();
    if (!o) {
      release(t);
      continue;
    }
    const bool undelayed = t.delay <= 0;
    // A linear move in its stride (most of a full tank's tweens): no loop end this
    // frame, so its value can wait until the position is read. One such tween per
    // object; the object is not touched at all once the tween is marked on it.
    // Its first step too: begun here, where the steps below would begin it, it owes
    // its first value as it owes the later ones.
    if (undelayed && t.kind == TweenKind::MoveLocal && t.ease == Ease::Linear) {
      if (!t.started) beginMove(t, *o);
      if (t.elapsed + dt < t.duration) {
        Transform& tr = o->transform();
        if (!t.lazy && tr.lazyTween_ == 0) {
          tr.lazyTween_ = t.id;
          t.lazy = true;
        }
        if (t.lazy) {
          t.elapsed += dt;
          t.owed = true;
          t.syncedTo = step_;
          if (!trySleep(t, dt)) next_.push_back(e);
          continue;
        }
      }
    }
    // The step that ends its last loop (a fish's turn at its first step, a move at its
    // end): the general step below comes to the same writes by a longer way.
    if (!plainSteps_ && undelayed && t.loops >= 0 && t.loopsDone + 1 >= t.loops) {
      const float elapsed = t.duration <= 0 ? t.duration : t.elapsed + dt;
      if (elapsed >= t.duration) {
        if (t.lazy) {
          // What it owes is written over by its end value below.
          Transform& tr = o->transform();
          if (tr.lazyTween_ == t.id) tr.lazyTween_ = 0;
          t.lazy = false;
        }
        t.elapsed = elapsed;
        endAt(t, *o, t.forward ? 1.0f : 0.0f);
        ++t.loopsDone;
        t.finished = true;
        if (t.callbacks && t.onComplete) callbacks.push_back(std::move(t.onComplete));
        release(t);
        continue;
      }
    }
    if (t.lazy) endLazy(t, o);
    float step = dt;
    if (t.delay > 0) {
      if (step < t.delay) {
        t.delay -= step;
        next_.push_back(e);
        continue;
      }
      step -= t.delay;
      t.delay = 0;
    }
    if (!t.started) begin(t, *o);
    t.elapsed += step;
    if (t.duration <= 0) t.elapsed = t.duration;
    while (!t.finished && t.elapsed >= t.duration) {
      apply(t, *o, t.forward ? 1.0f : 0.0f);
      ++t.loopsDone;
      if (t.loops >= 0 && t.loopsDone >= t.loops) {
        t.finished = true;
        break;
      }
      t.elapsed = t.duration > 0 ? t.elapsed - t.duration : 0;
      if (t.loopType == LoopType::PingPong) t.forward = !t.forward;
      // The next loop's sums start from what this one left over; it may rest again.
      t.loopStart = t.elapsed;
      t.triedRegime = 0;
      if (t.duration <= 0) break;
    }
    if (!t.finished) {
      float p = t.duration > 0 ? t.elapsed / t.duration : 1;
      apply(t, *o, t.forward ? p : 1 - p);
    }
    if (t.finished) {
      if (t.callbacks && t.onComplete) callbacks.push_back(std::move(t.onComplete));
      release(t);
    } else {
      next_.push_back(e);
    }
  }
  waking_.clear();
  stepping_.swap(next_);
  updating_ = false;
  steppingId_ = 0;
  for (const Entry& made : incoming_) stepping_.push_back(made);
  incoming_.clear();
  joinWoken();  // rested moves a step's callbacks paused or changed
  // The moves that wake at the next step (if it is as long) lie cold in memory: asked
  // for a frame early, they come while the rest of the frame runs.
  if (resting_ > 0)
    for (const Wake& w : wakes_[(step_ + 1) % kWakeRing])
      if (w.step == step_ + 1 && slotIndex(w.id) < slots_.size()) {
        const char* at = reinterpret_cast<const char*>(&slots_[slotIndex(w.id)]);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
      }
  for (auto& cb : callbacks) cb();
}

void TweenSystem::pause(ObjRef target) {
  for (auto& t : slots_)
    if (t.id != 0 && t.target == target) {
      wake(t);
      if (t.lazy) endLazy(t, t.target.get());
      t.paused = true;
    }
}
void TweenSystem::resume(ObjRef target) {
  for (auto& t : slots_)
    if (t.id != 0 && t.target == target) t.paused = false;
}
void TweenSystem::stop(ObjRef target) {
  for (auto& t : slots_)
    if (t.id != 0 && t.target == target) {
      wake(t);
      if (t.lazy) endLazy(t, t.target.get());
      t.finished = true;
    }
}
void TweenSystem::complete(ObjRef target) {
  // In the order they were made: a later tween's end wins on a shared value.
  std::vector<Tween*> hits;
  for (auto& t : slots_)
    if (t.id != 0 && t.target == target && !t.finished && t.loops >= 0) hits.push_back(&t);
  std::sort(hits.begin(), hits.end(), [](const Tween* a, const Tween* b) { return a->id < b->id; });
  std::vector<std::function<void()>> callbacks;
  for (Tween* tp : hits) {
    Tween& t = *tp;
    if (t.finished) continue;
    wake(t);
    if (t.lazy) endLazy(t, t.target.get());
    if (!t.started) begin(t);
    // The end of the last loop: a ping-pong of an even count ends where it began.
    bool endsForward = t.loopType != LoopType::PingPong || (t.loops % 2 == 1) == t.forward ||
                       t.loops == 1;
    if (t.loopType == LoopType::PingPong && t.loops > 1) endsForward = (t.loops % 2 == 1);
    apply(t, t.kind == TweenKind::PunchScale ? 1.0f : (endsForward ? 1.0f : 0.0f));
    t.finished = true;
    if (t.callbacks && t.onComplete) callbacks.push_back(t.onComplete);
  }
  for (auto& cb : callbacks) cb();
}
bool TweenSystem::isTweening(ObjRef target) const {
  for (const auto& t : slots_)
    if (t.id != 0 && t.target == target && !t.finished) return true;
  return false;
}

}  // namespace eng
