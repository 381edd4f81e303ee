// The world's frame loop and lifecycle bookkeeping.
#include "engine/world.h"

#include <algorithm>
#include <cassert>

#include "engine/log.h"
#include "engine/store.h"

namespace eng {
namespace {
// Frame times are sums of floats: a wait due "now" may read a hair in the future.
constexpr double kTimeEpsilon = 1e-6;

std::uint64_t refKey(ObjRef r) { return (static_cast<std::uint64_t>(r.index()) << 32) | r.generation(); }

void eraseValue(std::vector<Component*>& list, Component* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) *it = nullptr;
}
}  // namespace

World::World(WorldConfig config) : config_(config), random_(config.seed) {
  assert(config_.wallClock && "a world needs a wall clock");
}

World::~World() {
  // Tear down without lifecycle calls: the process is ending.
  for (auto& [id, r] : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  tweens_.clear();
  roots_.clear();
  entries_.clear();
  slots_.clear();
}

Store& World::store() const {
  assert(config_.store && "this world has no store");
  return *config_.store;
}

// ---- objects ----

GameObject* World::create(std::string name, GameObject* parent) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    entries_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* o = slot.object.get();
  entries_[index] = {o, slot.generation};
  o->self_ = ObjRef(this, index, slot.generation);
  o->parent_ = parent;
  if (parent)
    parent->children_.push_back(o);
  else
    roots_.push_back(o);
  o->activeInHierarchy_ = parent ? parent->activeInHierarchy() : true;
  if (batchDepth_ > 0) {
    o->inBatch_ = true;
    batchObjects_.push_back(o->self_);
  }
  return o;
}

GameObject* World::resolve(ObjRef ref) const { return lookup(ref.index(), ref.generation()); }

void World::reparent(GameObject& child, GameObject* parent) {
  auto& from = child.parent_ ? child.parent_->children_ : roots_;
  from.erase(std::remove(from.begin(), from.end(), &child), from.end());
  child.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&child);
}

GameObject* World::find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto* r : roots_) {
    if (r->destroyPending() || r->name() != head) continue;
    if (slash == std::string_view::npos) return r;
    if (auto* f = r->find(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

GameObject* World::findByName(std::string_view name) const {
  for (auto* r : roots_) {
    if (r->destroyPending()) continue;
    if (r->name() == name) return r;
    if (auto* f = r->findDeep(name)) return f;
  }
  return nullptr;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (o.destroyPending() || (!includeInactive && !o.activeInHierarchy())) return;
    fn(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i]);
  };
  for (std::size_t i = 0; i < roots_.size(); ++i) visit(*roots_[i]);
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  forEachObject([&](GameObject& o) { if (o.tag() == tag) out.push_back(&o); }, includeInactive);
  return out;
}

GameObject* World::findWithTag(std::string_view tag) const {
  auto all = findAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

GameObject* World::cloneTree(const GameObject& src, GameObject* parent,
                             std::unordered_map<std::uint64_t, ObjRef>& map) {
  GameObject* o = create(src.name(), parent);
  o->setTag(src.tag());
  o->activeSelf_ = src.activeSelf();
  o->activeInHierarchy_ = o->activeSelf_ && (parent ? parent->activeInHierarchy() : true);
  Transform& t = o->transform();
  const Transform& st = src.transform();
  t.localPosition = st.localPosition;
  t.localScale = st.localScale;
  t.localEuler = st.localEuler;
  t.size = st.size;
  map[refKey(src.ref())] = o->ref();
  for (const auto& c : src.components())
    if (!c->destroyed()) o->attach(c->clone());
  for (auto* ch : src.children())
    if (!ch->destroyPending()) cloneTree(*ch, o, map);
  return o;
}

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
  beginBatch();
  std::unordered_map<std::uint64_t, ObjRef> map;
  GameObject* copy = cloneTree(original, parent, map);
  std::function<void(GameObject&)> remap = [&](GameObject& o) {
    for (const auto& c : o.components())
      c->visitRefs([&](ObjRef& r) {
        auto it = map.find(refKey(r));
        if (it != map.end()) r = it->second;
      });
    for (auto* ch : o.children()) remap(*ch);
  };
  remap(*copy);
  endBatch();
  return copy;
}

void World::destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyPending()) return;
  if (delaySeconds > 0) {
    delayedDestroys_.emplace_back(object->ref(), clock_.time + delaySeconds);
    return;
  }
  object->destroyPending_ = true;
  destroyQueue_.push_back(object->ref());
}

void World::flushDeferred() {
  if (inFrame_) return;
  inFrame_ = true;
  processDestroys();
  if (pendingScene_ >= 0) doSceneLoad();
  processDestroys();
  inFrame_ = false;
}

// ---- lifecycle ----

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
  assert(batchDepth_ > 0);
  if (--batchDepth_ > 0) return;
  auto objects = std::move(batchObjects_);
  batchObjects_.clear();
  for (ObjRef r : objects)
    if (GameObject* o = r.get()) o->inBatch_ = false;
  for (ObjRef r : objects) {
    GameObject* o = r.get();
    if (o && o->activeInHierarchy() && !o->destroyPending()) wake(*o);
  }
}

void World::componentAttached(Component& c) {
  c.id_ = nextComponentId_++;
  if (c.hasUpdate_) {
    updaters_.push_back(&c);
    c.inUpdateList_ = true;
  }
  if (c.hasFixedUpdate_) fixedUpdaters_.push_back(&c);
  if (c.hasLateUpdate_) lateUpdaters_.push_back(&c);
  GameObject& o = c.gameObject();
  if (o.inBatch_ || !o.activeInHierarchy()) return;
  c.awoken_ = true;
  c.Awake();
  if (c.enabled_ && o.activeInHierarchy() && !c.destroyed_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
  if (!c.started_) pendingStart_.push_back(&c);
}

void World::setUpdating(Component& c, bool on) {
  if (!c.hasUpdate_ || c.destroyed_ || c.inUpdateList_ == on) return;
  c.inUpdateList_ = on;
  if (on)
    updaters_.push_back(&c);
  else
    eraseValue(updaters_, &c);
}

void World::wake(GameObject& o) {
  // Index loop: Awake may add components.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (!o.activeInHierarchy()) return;  // Awake hid its own object
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void World::objectActivated(GameObject& o) {
  if (o.inBatch_) return;
  wake(o);
}

void World::objectDeactivated(GameObject& o) {
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    stopRoutines(*c);
  }
}

void World::componentEnabledChanged(Component& c) {
  GameObject& o = c.gameObject();
  if (o.inBatch_ || !o.activeInHierarchy() || c.destroyed_) return;
  if (c.enabled_) {
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (!c.enabledCalled_) {
      c.enabledCalled_ = true;
      c.OnEnable();
    }
    if (!c.started_) pendingStart_.push_back(&c);
  } else if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void World::runStarts() {
  // Start may make objects whose components start in this same pass.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : batch) {
      if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled() || c->gameObject().inBatch_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void World::runPhase(Phase phase) {
  auto& list = phase == Phase::Update ? updaters_ : phase == Phase::Fixed ? fixedUpdaters_ : lateUpdaters_;
  // Components added during the pass wait for the next one (their Start comes first).
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::Update: c->Update(); break;
      case Phase::Fixed: c->FixedUpdate(); break;
      case Phase::Late: c->LateUpdate(); break;
    }
  }
  if (list.size() > 64 && std::count(list.begin(), list.end(), nullptr) > static_cast<long>(list.size() / 2))
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void World::step(float dt) {
  inFrame_ = true;
  clock_.unscaledDeltaTime = dt;
  clock_.deltaTime = dt * clock_.timeScale;
  clock_.unscaledTime += dt;
  clock_.time += clock_.deltaTime;
  ++clock_.frameCount;

  runStarts();
  fixedAccumulator_ += clock_.deltaTime;
  while (fixedAccumulator_ + kTimeEpsilon >= FrameClock::kFixedDeltaTime) {
    fixedAccumulator_ -= FrameClock::kFixedDeltaTime;
    runPhase(Phase::Fixed);
  }
  runPhase(Phase::Update);
  runInvokes();
  resumeRoutines(false);
  tweens_.update(clock_.deltaTime);
  runPhase(Phase::Late);
  resumeRoutines(true);
  processDestroys();
  if (pendingScene_ >= 0) doSceneLoad();
  input_.endFrame();
  if (config_.store) config_.store->tick(clock_.unscaledTime);
  inFrame_ = false;
}

void World::notifyPause(bool paused) {
  std::vector<std::pair<ObjRef, std::uint64_t>> targets;
  forEachObject([&](GameObject& o) {
    for (const auto& c : o.components()) targets.emplace_back(o.ref(), c->id());
  }, false);
  for (auto& [ref, id] : targets)
    if (Component* c = componentById(ref, id); c && c->enabled()) c->OnApplicationPause(paused);
}

void World::notifyFocus(bool focused) {
  std::vector<std::pair<ObjRef, std::uint64_t>> targets;
  forEachObject([&](GameObject& o) {
    for (const auto& c : o.components()) targets.emplace_back(o.ref(), c->id());
  }, false);
  for (auto& [ref, id] : targets)
    if (Component* c = componentById(ref, id); c && c->enabled()) c->OnApplicationFocus(focused);
}

void World::notifyQuit() {
  std::vector<std::pair<ObjRef, std::uint64_t>> targets;
  forEachObject([&](GameObject& o) {
    for (const auto& c : o.components()) targets.emplace_back(o.ref(), c->id());
  }, false);
  for (auto& [ref, id] : targets)
    if (Component* c = componentById(ref, id); c && c->enabled()) c->OnApplicationQuit();
}

Component* World::componentById(ObjRef object, std::uint64_t id) const {
  GameObject* o = resolve(object);
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (c->id() == id) return c->destroyed() ? nullptr : c.get();
  return nullptr;
}

// ---- delayed calls ----

void World::invoke(Component& target, std::string_view op, float delay, float repeat, OpArg arg) {
  if (!target.ops().find(op)) {
    logError("engine", std::string("Invoke: ") + target.typeName() + " has no operation " + std::string(op));
    return;
  }
  InvokeEntry e{target.object(), target.id(), std::string(op), clock_.time + std::max(0.0f, delay),
                repeat, std::move(arg), invokeOrder_++, false};
  invokes_.push_back(std::move(e));
  std::push_heap(invokes_.begin(), invokes_.end(), [](const InvokeEntry& a, const InvokeEntry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
  });
}

void World::cancelInvoke(const Component& target, std::string_view op) {
  for (auto& e : invokes_)
    if (e.component == target.id() && (op.empty() || e.op == op)) e.cancelled = true;
}

bool World::isInvoking(const Component& target, std::string_view op) const {
  for (const auto& e : invokes_)
    if (!e.cancelled && e.component == target.id() && (op.empty() || e.op == op)) return true;
  return false;
}

void World::runInvokes() {
  auto later = [](const InvokeEntry& a, const InvokeEntry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
  };
  const std::uint64_t orderLimit = invokeOrder_;  // calls scheduled now wait for the next frame
  std::vector<InvokeEntry> again;
  while (!invokes_.empty() && invokes_.front().due <= clock_.time + kTimeEpsilon) {
    std::pop_heap(invokes_.begin(), invokes_.end(), later);
    InvokeEntry e = std::move(invokes_.back());
    invokes_.pop_back();
    if (e.cancelled) continue;
    if (e.order >= orderLimit) {
      again.push_back(std::move(e));
      continue;
    }
    Component* c = componentById(e.object, e.component);
    if (!c) continue;
    if (e.repeat > 0) {
      InvokeEntry next = e;
      next.due = e.due + e.repeat;
      next.order = invokeOrder_++;
      again.push_back(std::move(next));
    }
    callOperation(*c, e.op, e.arg);
  }
  for (auto& e : again) {
    invokes_.push_back(std::move(e));
    std::push_heap(invokes_.begin(), invokes_.end(), later);
  }
}

bool World::callOperation(Component& target, std::string_view op, const OpArg& arg) {
  const OpEntry* e = target.ops().find(op);
  if (!e) return false;
  e->call(target, arg);
  return true;
}

bool World::callOperation(GameObject& target, std::string_view op, const OpArg& arg) {
  for (std::size_t i = 0; i < target.components().size(); ++i) {
    Component* c = target.components()[i].get();
    if (!c->destroyed() && callOperation(*c, op, arg)) return true;
  }
  return false;
}

// ---- routines ----

RoutineId World::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.gameObject().activeInHierarchy() || owner.destroyed()) {
    logWarn("engine", std::string("a routine of ") + owner.typeName() + " on inactive object " +
                          owner.gameObject().name() + " was not started");
    return {};
  }
  const std::uint64_t id = nextRoutineId_++;
  RoutineEntry& r = routines_[id];
  r.object = owner.object();
  r.component = owner.id();
  r.handle = routine.release();
  resumeRoutine(id);
  return RoutineId{id};
}

void World::resumeRoutine(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  RoutineEntry& r = it->second;
  if (r.stopRequested) {
    finishRoutine(id);
    return;
  }
  r.running = true;
  r.handle.resume();
  // The map may have grown during resume: look the entry up again.
  RoutineEntry& after = routines_.at(id);
  after.running = false;
  if (after.handle.promise().finished || after.stopRequested) {
    finishRoutine(id);
    return;
  }
  after.wait = std::move(after.handle.promise().wait);
  after.handle.promise().wait = {};
  queueRoutine(id, after);
}

void World::queueRoutine(std::uint64_t id, RoutineEntry& r) {
  r.frameQueued = clock_.frameCount;
  switch (r.wait.kind) {
    case WaitKind::Seconds:
      r.resumeAt = clock_.time + r.wait.seconds;
      timedWaits_.push_back({r.resumeAt, waitSeq_++, id});
      std::push_heap(timedWaits_.begin(), timedWaits_.end(), std::greater<>());
      break;
    case WaitKind::RealSeconds:
      r.resumeAt = clock_.unscaledTime + r.wait.seconds;
      frameWaits_.push_back(id);
      break;
    case WaitKind::EndOfFrame:
      endOfFrameWaits_.push_back(id);
      break;
    case WaitKind::Child: {
      auto child = routines_.find(r.wait.childId);
      if (child == routines_.end()) {
        r.wait.kind = WaitKind::NextFrame;  // already over
        frameWaits_.push_back(id);
      } else {
        child->second.waiters.push_back(id);
      }
      break;
    }
    case WaitKind::None:
    case WaitKind::NextFrame:
    case WaitKind::Until:
      frameWaits_.push_back(id);
      break;
  }
}

void World::resumeRoutines(bool endOfFrame) {
  if (endOfFrame) {
    auto list = std::move(endOfFrameWaits_);
    endOfFrameWaits_.clear();
    for (std::uint64_t id : list) resumeRoutine(id);
    return;
  }
  // Timed waits, earliest first; a routine queued in this frame waits for the next.
  std::vector<TimedWait> deferred;
  while (!timedWaits_.empty() && timedWaits_.front().at <= clock_.time + kTimeEpsilon) {
    std::pop_heap(timedWaits_.begin(), timedWaits_.end(), std::greater<>());
    TimedWait w = timedWaits_.back();
    timedWaits_.pop_back();
    auto it = routines_.find(w.id);
    if (it == routines_.end() || it->second.wait.kind != WaitKind::Seconds) continue;
    if (it->second.frameQueued >= clock_.frameCount) {
      deferred.push_back(w);
      continue;
    }
    resumeRoutine(w.id);
  }
  for (auto& w : deferred) {
    timedWaits_.push_back(w);
    std::push_heap(timedWaits_.begin(), timedWaits_.end(), std::greater<>());
  }
  auto list = std::move(frameWaits_);
  frameWaits_.clear();
  for (std::uint64_t id : list) {
    auto it = routines_.find(id);
    if (it == routines_.end()) continue;
    RoutineEntry& r = it->second;
    bool ready = false;
    if (r.frameQueued < clock_.frameCount) {
      switch (r.wait.kind) {
        case WaitKind::RealSeconds: ready = clock_.unscaledTime + kTimeEpsilon >= r.resumeAt; break;
        case WaitKind::Until: ready = !r.wait.predicate || r.wait.predicate(); break;
        default: ready = true; break;
      }
    }
    if (ready)
      resumeRoutine(id);
    else
      frameWaits_.push_back(id);
  }
}

void World::finishRoutine(std::uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  if (it->second.running) {  // stopped from inside itself: ends at its next suspension
    it->second.stopRequested = true;
    return;
  }
  auto waiters = std::move(it->second.waiters);
  if (it->second.handle) it->second.handle.destroy();
  routines_.erase(it);
  for (std::uint64_t w : waiters) {
    auto wi = routines_.find(w);
    if (wi == routines_.end()) continue;
    wi->second.wait.kind = WaitKind::NextFrame;
    wi->second.frameQueued = clock_.frameCount - 1;  // may resume in this frame's pass
    frameWaits_.push_back(w);
  }
}

void World::stopRoutine(RoutineId id) { finishRoutine(id.value); }

void World::stopRoutines(const Component& owner) {
  std::vector<std::uint64_t> ids;
  for (auto& [id, r] : routines_)
    if (r.component == owner.id()) ids.push_back(id);
  for (auto id : ids) finishRoutine(id);
}

bool World::routineRunning(RoutineId id) const { return routines_.count(id.value) != 0; }
std::size_t World::routineCount() const { return routines_.size(); }

// ---- destroy ----

void World::requestComponentRemoval(Component& c) {
  if (std::find(componentRemovals_.begin(), componentRemovals_.end(), &c) == componentRemovals_.end())
    componentRemovals_.push_back(&c);
}

void World::retireComponent(Component& c) {
  if (c.destroyed_) return;
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  stopRoutines(c);
  cancelInvoke(c, {});
  if (c.inUpdateList_) eraseValue(updaters_, &c);
  c.inUpdateList_ = false;
  eraseValue(fixedUpdaters_, &c);
  eraseValue(lateUpdaters_, &c);
  std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr), pendingStart_.end());
}

void World::destroyNow(GameObject& o) {
  // Children first, so a parent's OnDestroy sees its children already gone.
  while (!o.children_.empty()) destroyNow(*o.children_.back());
  for (std::size_t i = 0; i < o.components_.size(); ++i) retireComponent(*o.components_[i]);
  auto& siblings = o.parent_ ? o.parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
  const std::uint32_t index = o.ref().index();
  Slot& slot = slots_[index];
  ++slot.generation;
  entries_[index] = {nullptr, slot.generation};
  slot.object.reset();
  freeSlots_.push_back(index);
}

void World::processDestroys() {
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].second <= clock_.time + kTimeEpsilon) {
      destroy(delayedDestroys_[i].first.get());
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  auto removals = std::move(componentRemovals_);
  componentRemovals_.clear();
  for (Component* c : removals) {
    GameObject& o = c->gameObject();
    retireComponent(*c);
    auto& list = o.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
  }
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (ObjRef r : queue) {
      GameObject* o = r.get();
      if (!o) continue;
      // OnDisable for the whole subtree first, as when it is hidden.
      if (o->activeInHierarchy()) {
        o->activeInHierarchy_ = true;
        o->refreshActive(false);
      }
      if ((o = r.get())) destroyNow(*o);
    }
  }
}

// ---- scenes ----

int World::sortingLayerIndex(std::string_view layer) const {
  for (std::size_t i = 0; i < sortingLayers.size(); ++i)
    if (sortingLayers[i] == layer) return static_cast<int>(i);
  return 0;
}

void World::loadScene(std::string_view name) {
  int index = scenes_.indexOf(name);
  if (index < 0) {
    logError("engine", "no scene named " + std::string(name));
    return;
  }
  loadScene(index);
}

void World::loadScene(int buildIndex) {
  if (!scenes_.at(buildIndex)) {
    logError("engine", "no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pendingScene_ = buildIndex;
}

void World::doSceneLoad() {
  const int index = pendingScene_;
  pendingScene_ = -1;
  const SceneDef* def = scenes_.at(index);
  if (!def) return;
  std::vector<ObjRef> old;
  for (auto* r : roots_)
    if (!r->keptOnLoad()) old.push_back(r->ref());
  for (ObjRef r : old) destroy(r.get());
  processDestroys();
  sortingLayers = {"Default"};
  activeScene_ = def->name;
  activeSceneIndex_ = index;
  logInfo("engine", "scene " + def->name + " loaded");
  beginBatch();
  def->build(*this);
  endBatch();
  for (auto& cb : sceneLoaded_) cb(activeScene_);
}

}  // namespace eng
