// The world's object tree and its frame loop; the lifecycle lists, delayed calls,
// routines, destroy queue and scene table are parts of their own (engine/world_parts.h).
#include "engine/world.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <unordered_map>

#include "engine/frame_time.h"
#include "engine/live_component.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_parts.h"

namespace eng {
namespace {
// Owns the object tree and drives its frame. Objects live in numbered slots, and a reference pairs
// the slot index with a generation that rises when the slot is emptied, so old references stop
// matching. A step advances the clock, runs starts, fixed and per-frame updates, delayed calls,
// routines and tweens, and leaves destroys and scene loads until after those phases. Creating and
// destroying objects report to the lifecycle part, and changes to the tree raise treeVersion.
// Loading a scene uses the same destroy path before it builds the new content inside a batch.
std::uint64_t refKey(ObjRef r) { return (static_cast<std::uint64_t>(r.index()) << 32) | r.generation(); }

// Every enabled component of every active object, called in tree order; a call may
// destroy or add components, so each is looked up again before its turn.
void notifyAll(World& world, const std::function<void(Component&)>& call) {
  std::vector<std::pair<ObjRef, std::uint64_t>> targets;
  world.forEachObject([&](GameObject& o) {
    for (const auto& c : o.components()) targets.emplace_back(o.ref(), c->id());
  }, false);
  for (auto& [ref, id] : targets)
    if (Component* c = liveComponent(ref, id); c && c->enabled()) call(*c);
}
}  // namespace

ContextTable& contextOf(World& world) { return world.parts_->context; }

// Maps each source object, keyed by slot and generation, to the reference of its copy. cloneTree
// fills it, and instantiate reads it once the whole tree is copied.
struct World::CloneMap {
  std::unordered_map<std::uint64_t, ObjRef> refs;
};

World::World(WorldConfig config) : parts_(std::make_unique<Parts>(config)) {
  static std::atomic<std::uint64_t> worlds{0};
  // Each world counts from its own multiple of 2^40 (the first from 1 << 40, the second from 2 <<
  // 40), so a version remembered from one world does not match another's.
  parts_->treeVersion = (worlds.fetch_add(1) + 1) << 40;
  assert(parts_->config.wallClock && "a world needs a wall clock");
}

World::~World() {
  // Tear down without lifecycle calls: the process is ending.
  parts_->routines.destroyAll();
  // The slots own the objects, while roots and entries_ hold plain pointers to them, so the
  // pointers are dropped before the slots.
  parts_->tweens.clear();
  parts_->roots.clear();
  entries_.clear();
  parts_->slots.clear();
}

// The store is optional in the config; ask hasStore first where a world may run without one.
Store& World::store() const {
  assert(parts_->config.store && "this world has no store");
  return *parts_->config.store;
}
bool World::hasStore() const { return parts_->config.store != nullptr; }
FrameClock& World::clock() { return parts_->clock; }
const FrameClock& World::clock() const { return parts_->clock; }
const WallClock& World::wallClock() const { return *parts_->config.wallClock; }
Random& World::random() { return parts_->random; }
TweenSystem& World::tweens() { return parts_->tweens; }
Input& World::input() { return parts_->input; }
SpriteLibrary& World::sprites() { return parts_->sprites; }
const SpriteLibrary& World::sprites() const { return parts_->sprites; }
const std::vector<GameObject*>& World::roots() const { return parts_->roots; }

// Objects.

GameObject* World::create(std::string name, GameObject* parent) {
  auto& p = *parts_;
  std::uint32_t index;
  // The slot freed last is reused first. It keeps the generation raised by destroyNow, which is
  // what tells the new object from references to the old one.
  if (!p.freeSlots.empty()) {
    index = p.freeSlots.back();
    p.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(p.slots.size());
    p.slots.emplace_back();
    // entries_ grows together with slots, as both are indexed by the same slot number.
    entries_.emplace_back();
  }
  Parts::Slot& slot = p.slots[index];
  slot.object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* o = slot.object.get();
  entries_[index] = {o, slot.generation};
  o->self_ = ObjRef(this, index, slot.generation);
  o->parent_ = parent;
  if (parent)
    parent->children_.push_back(o);
  else
    p.roots.push_back(o);
  o->activeInHierarchy_ = parent ? parent->activeInHierarchy() : true;
  ++p.treeVersion;
  // Reported last, when the object already has its reference, its parent and its active state.
  p.lifecycle.objectCreated(*o);
  return o;
}

GameObject* World::resolve(ObjRef ref) const { return lookup(ref.index(), ref.generation()); }

// Moves the child to the end of its new siblings, or of the roots when parent is null. The parent
// must lie outside the child's own subtree. The active state is not recomputed here.
void World::reparent(GameObject& child, GameObject* parent) {
  auto& roots = parts_->roots;
  auto& from = child.parent_ ? child.parent_->children_ : roots;
  from.erase(std::remove(from.begin(), from.end(), &child), from.end());
  child.parent_ = parent;
  (parent ? parent->children_ : roots).push_back(&child);
  ++parts_->treeVersion;
}

void World::treeChanged() { ++parts_->treeVersion; }
std::uint64_t World::treeVersion() const { return parts_->treeVersion; }

GameObject* World::find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // For "/Canvas/Panel/Title" the head is "Canvas" and the root is asked for "Panel/Title". If
  // that fails the search goes on, since several roots may share a name.
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto* r : parts_->roots) {
    if (r->destroyPending() || r->name() != head) continue;
    if (slash == std::string_view::npos) return r;
    if (auto* f = r->find(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

GameObject* World::findByName(std::string_view name) const {
  for (auto* r : parts_->roots) {
    if (r->destroyPending()) continue;
    if (r->name() == name) return r;
    if (auto* f = r->findDeep(name)) return f;
  }
  return nullptr;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // An object that is skipped takes its whole subtree with it.
    if (o.destroyPending() || (!includeInactive && !o.activeInHierarchy())) return;
    fn(o);
    // Goes by index and reads the size again each round, because fn may add children and a growing
    // vector would invalidate iterators.
    for (std::size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i]);
  };
  const auto& roots = parts_->roots;
  for (std::size_t i = 0; i < roots.size(); ++i) visit(*roots[i]);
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

GameObject* World::cloneTree(const GameObject& src, GameObject* parent, CloneMap& map) {
  GameObject* o = create(src.name(), parent);
  o->setTag(src.tag());
  o->activeSelf_ = src.activeSelf();
  // create derived this from the parent alone. It must be right before the children are cloned, as
  // they read it from their parent.
  o->activeInHierarchy_ = o->activeSelf_ && (parent ? parent->activeInHierarchy() : true);
  Transform& t = o->transform();
  const Transform& st = src.transform();
  t.localPosition() = st.localPosition();
  t.localScale = st.localScale;
  t.localEuler = st.localEuler;
  t.size = st.size;
  // Recorded for each object in the tree, so references between any two of them can be redirected
  // later, whichever was copied first.
  map.refs[refKey(src.ref())] = o->ref();
  for (const auto& c : src.components())
    if (!c->destroyed()) o->attach(c->clone());
  for (auto* ch : src.children())
    if (!ch->destroyPending()) cloneTree(*ch, o, map);
  return o;
}

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
  // The batch stays open until the references are remapped, so the copy is complete when endBatch
  // runs.
  beginBatch();
  CloneMap map;
  GameObject* copy = cloneTree(original, parent, map);
  std::function<void(GameObject&)> remap = [&](GameObject& o) {
    for (const auto& c : o.components())
      c->visitRefs([&](ObjRef& r) {
        auto it = map.refs.find(refKey(r));
        // References to objects outside the copied tree are not in the map and keep pointing at
        // the same object as the original's.
        if (it != map.refs.end()) r = it->second;
      });
    for (auto* ch : o.children()) remap(*ch);
  };
  remap(*copy);
  endBatch();
  return copy;
}

// Lifecycle (engine/lifecycle.h does the calls).

void World::beginBatch() { parts_->lifecycle.beginBatch(); }
void World::endBatch() { parts_->lifecycle.endBatch(); }
bool World::inBatch() const { return parts_->lifecycle.inBatch(); }
void World::componentAttached(Component& c) {
  ++parts_->treeVersion;
  parts_->lifecycle.componentAttached(c);
  // This list holds plain pointers; retireComponent takes the source out again before the
  // component is freed.
  if (auto* audio = dynamic_cast<AudioSource*>(&c)) parts_->audioSources.push_back(audio);
}

const std::vector<AudioSource*>& World::audioSources() const { return parts_->audioSources; }
void World::setUpdating(Component& c, bool on) { parts_->lifecycle.setUpdating(c, on); }
void World::objectActivated(GameObject& o) {
  ++parts_->treeVersion;
  parts_->lifecycle.objectActivated(o);
}
void World::componentEnabledChanged(Component& c) {
  ++parts_->treeVersion;
  parts_->lifecycle.componentEnabledChanged(c);
}

void World::objectDeactivated(GameObject& o) {
  ++parts_->treeVersion;
  // Indexed because the calls made here may add components. Routines are stopped after the
  // component is told it is hidden, which also catches one started during that call.
  for (std::size_t i = 0; i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    parts_->lifecycle.componentHidden(*c);
    stopRoutines(*c);
  }
}

// The frame loop.

void World::step(float dt) {
  auto& p = *parts_;
  FrameClock& clock = p.clock;
  // Makes flushDeferred return at once if it is called from inside the frame.
  p.inFrame = true;
  clock.unscaledDeltaTime = dt;
  // Game time follows timeScale and unscaled time does not: dt 0.1 at scale 0.5 adds 0.05 to time
  // and 0.1 to unscaledTime. At scale 0 delayed calls and delayed destroys wait.
  clock.deltaTime = dt * clock.timeScale;
  clock.unscaledTime += dt;
  clock.time += clock.deltaTime;
  ++clock.frameCount;

  p.lifecycle.runStarts();
  p.fixedAccumulator += clock.deltaTime;
  // Runs as many fixed steps as fit and keeps the rest: with a step of 0.02, an accumulated 0.05
  // gives two runs and leaves 0.01. The epsilon stops rounding from pushing a step that is just
  // due into the next frame.
  while (p.fixedAccumulator + kTimeEpsilon >= FrameClock::kFixedDeltaTime) {
    p.fixedAccumulator -= FrameClock::kFixedDeltaTime;
    p.lifecycle.runPhase(Lifecycle::Phase::Fixed);
  }
  p.lifecycle.runPhase(Lifecycle::Phase::Update);
  p.invokes.run(clock.time);
  p.routines.resume(false);
  p.tweens.update(clock.deltaTime);
  p.lifecycle.runPhase(Lifecycle::Phase::Late);
  p.routines.resume(true);
  processDestroys();
  // Comes after the frame's destroys and loads at most one scene per frame.
  if (p.scenes.pending()) doSceneLoad();
  p.input.endFrame();
  if (p.config.store) p.config.store->tick(clock.unscaledTime);
  p.inFrame = false;
}

void World::flushDeferred() {
  auto& p = *parts_;
  // Inside a frame the end of step does this work, and doing it earlier could free objects whose
  // code is still running.
  if (p.inFrame) return;
  p.inFrame = true;
  processDestroys();
  if (p.scenes.pending()) doSceneLoad();
  // Runs again for destroys that were queued while the new scene was built or its callbacks ran.
  processDestroys();
  p.inFrame = false;
}

void World::notifyPause(bool paused) {
  notifyAll(*this, [&](Component& c) { c.OnApplicationPause(paused); });
}

void World::notifyFocus(bool focused) {
  notifyAll(*this, [&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::notifyQuit() {
  notifyAll(*this, [](Component& c) { c.OnApplicationQuit(); });
}

// Delayed calls and routines (engine/invoke_queue.h, engine/routine_scheduler.h).

void World::invoke(Component& target, std::string_view op, float delay, float repeat, OpArg arg) {
  // Checked when the call is scheduled, so a wrong name is logged here, where the caller is still
  // known, and nothing is queued.
  if (!target.ops().find(op)) {
    logError("engine", std::string("Invoke: ") + target.typeName() + " has no operation " + std::string(op));
    return;
  }
  // A negative delay counts as zero: at time 10, a delay of -2 is due at 10.
  parts_->invokes.add(target.object(), target.id(), op, parts_->clock.time + std::max(0.0f, delay), repeat,
                      std::move(arg));
}

void World::cancelInvoke(const Component& target, std::string_view op) { parts_->invokes.cancel(target.id(), op); }

bool World::isInvoking(const Component& target, std::string_view op) const {
  return parts_->invokes.pending(target.id(), op);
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
    // The first component in order that has the operation takes the call; later ones with the same
    // operation are not tried.
    if (!c->destroyed() && callOperation(*c, op, arg)) return true;
  }
  return false;
}

RoutineId World::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  // A refused routine gives back an empty id, the same as an invalid one, but with a warning.
  if (!owner.gameObject().activeInHierarchy() || owner.destroyed()) {
    logWarn("engine", std::string("a routine of ") + owner.typeName() + " on inactive object " +
                          owner.gameObject().name() + " was not started");
    return {};
  }
  // Hands the routine over to the scheduler under the owner's id, which is how stopRoutines finds
  // it.
  return parts_->routines.start(owner.id(), routine.release());
}

void World::stopRoutine(RoutineId id) { parts_->routines.stop(id); }
void World::stopRoutines(const Component& owner) { parts_->routines.stopOwner(owner.id()); }
bool World::routineRunning(RoutineId id) const { return parts_->routines.running(id); }
std::size_t World::routineCount() const { return parts_->routines.count(); }

// Destroys (engine/destroy_queue.h holds what waits).

void World::destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyPending()) return;
  // Until the delay is over the object is not marked, so searches still find it and an immediate
  // destroy still works.
  if (delaySeconds > 0) {
    parts_->destroys.pushDelayed(object->ref(), parts_->clock.time + delaySeconds);
    return;
  }
  // Marked at once though freed later: searches skip it from now on and a second destroy does
  // nothing.
  object->destroyPending_ = true;
  ++parts_->treeVersion;
  parts_->destroys.push(object->ref());
}

void World::requestComponentRemoval(Component& c) { parts_->destroys.pushRemoval(c); }

void World::retireComponent(Component& c) {
  ++parts_->treeVersion;
  // When retire returns false the clean-up below is skipped.
  if (!parts_->lifecycle.retire(c)) return;
  if (auto* audio = dynamic_cast<AudioSource*>(&c)) {
    auto& list = parts_->audioSources;
    list.erase(std::remove(list.begin(), list.end(), audio), list.end());
  }
  stopRoutines(c);
  cancelInvoke(c, {});
  parts_->lifecycle.forget(c);
}

void World::destroyNow(GameObject& o) {
  // Children first, so a parent's OnDestroy sees its children already gone.
  while (!o.children_.empty()) destroyNow(*o.children_.back());
  // Retired while the object is still in its slot, so references to it still resolve during these
  // calls.
  for (std::size_t i = 0; i < o.components_.size(); ++i) retireComponent(*o.components_[i]);
  parts_->tweens.targetGone(o);
  auto& siblings = o.parent_ ? o.parent_->children_ : parts_->roots;
  ++parts_->treeVersion;
  // The loop in the parent's destroyNow relies on this removal to come to an end.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
  const std::uint32_t index = o.ref().index();
  Parts::Slot& slot = parts_->slots[index];
  // An object in slot 5 with generation 2 leaves the slot at 3, so a kept reference (5, 2) no
  // longer matches, even after reuse. Both are updated before the object is freed, so its
  // destructor cannot be led back to it by reference.
  ++slot.generation;
  entries_[index] = {nullptr, slot.generation};
  slot.object.reset();
  parts_->freeSlots.push_back(index);
}

void World::processDestroys() {
  auto& queue = parts_->destroys;
  // Delayed destroys that are due go through destroy and join the queue emptied below. A target
  // that is already gone gives null, which destroy ignores.
  for (ObjRef r : queue.takeDue(parts_->clock.time)) destroy(r.get());
  // Removals come before the object destroys because they hold plain component pointers, which
  // would dangle once their object was freed.
  for (Component* c : queue.takeRemovals()) {
    GameObject& o = c->gameObject();
    retireComponent(*c);
    auto& list = o.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    ++parts_->treeVersion;
  }
  // Repeats because OnDisable and OnDestroy calls may queue further objects.
  while (queue.hasObjects()) {
    for (ObjRef r : queue.takeObjects()) {
      GameObject* o = r.get();
      if (!o) continue;
      // OnDisable for the whole subtree first, as when it is hidden.
      if (o->activeInHierarchy()) {
        o->activeInHierarchy_ = true;
        o->refreshActive(false);
      }
      // Looked up again, as the calls above may have left the earlier pointer stale.
      if ((o = r.get())) destroyNow(*o);
    }
  }
}

// Scenes (engine/scene_table.h holds the table).

SceneRegistry& World::scenes() { return parts_->scenes.registry(); }
// Only records the request; the load happens at the end of the frame or in flushDeferred, so the
// calling code finishes in the old scene.
void World::loadScene(std::string_view name) { parts_->scenes.request(name); }
void World::loadScene(int buildIndex) { parts_->scenes.request(buildIndex); }
const std::string& World::activeSceneName() const { return parts_->scenes.activeName(); }
int World::activeSceneIndex() const { return parts_->scenes.activeIndex(); }
bool World::sceneLoadPending() const { return parts_->scenes.pending(); }
void World::onSceneLoaded(std::function<void(const std::string&)> callback) {
  parts_->scenes.onLoaded(std::move(callback));
}

int World::sortingLayerIndex(std::string_view layer) const {
  for (std::size_t i = 0; i < sortingLayers.size(); ++i)
    if (sortingLayers[i] == layer) return static_cast<int>(i);
  // An unknown layer sorts like the first one.
  return 0;
}

void World::doSceneLoad() {
  SceneTable& table = parts_->scenes;
  const int index = table.takePending();
  const SceneDef* def = table.registry().at(index);
  // An index without a registered scene leaves the current scene untouched.
  if (!def) return;
  std::vector<ObjRef> old;
  for (auto* r : parts_->roots)
    if (!r->keptOnLoad()) old.push_back(r->ref());
  for (ObjRef r : old) destroy(r.get());
  // The old objects are gone before the new scene is built, so its build cannot find them by name
  // or tag.
  processDestroys();
  // Layers belong to the scene: they are reset before the build so that it can add its own.
  sortingLayers = {"Default"};
  table.setActive(*def, index);
  logInfo("engine", "scene " + def->name + " loaded");
  beginBatch();
  def->build(*this);
  endBatch();
  // Called after the batch is closed, so the callbacks meet a fully built scene.
  table.notifyLoaded();
}

}  // namespace eng
