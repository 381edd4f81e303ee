// Objects, transforms and component attachment.
#include "engine/object.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/log.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace eng {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Positive degrees turn counter-clockwise with y up: (1, 0) by 90 gives (0, 1). Zero returns early
// and skips the trigonometry.
Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// ---- Transform ----

void Transform::settle() const {
  if (owner_) owner_->world().tweens().settle(*owner_);
}

// Climbs from this object to the root, at each level scaling, then rotating, then moving. With
// scale 2, rotation 90 and position (5, 5), the point (1, 0) becomes (2, 0), then (0, 2), then (5,
// 7).
Vec3 Transform::toWorld(Vec3 local) const {
  Vec3 p = local;
  for (const GameObject* o = owner_; o; o = o->parent()) {
    const Transform& t = o->transform();
    Vec2 scaled{p.x * t.localScale.x, p.y * t.localScale.y};
    Vec2 r = rotate(scaled, t.localEuler.z);
    p = {r.x + t.localPosition().x, r.y + t.localPosition().y, p.z * t.localScale.z + t.localPosition().z};
  }
  return p;
}

Vec3 Transform::position() const {
  if (!owner_ || !owner_->parent()) return localPosition();
  // The local position is already in the parent's space, so the climb starts at the parent.
  return owner_->parent()->transform().toWorld(localPosition());
}

Vec3 Transform::toLocal(Vec3 world) const {
  // Undo the chain from the root down to this object.
  std::vector<const Transform*> chain;
  // Collected from this object up, then walked in reverse, since the root's transform was applied
  // last and must be undone first.
  for (const GameObject* o = owner_; o; o = o->parent()) chain.push_back(&o->transform());
  Vec3 p = world;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform& t = **it;
    Vec2 d{p.x - t.localPosition().x, p.y - t.localPosition().y};
    Vec2 r = rotate(d, -t.localEuler.z);
    // The steps of toWorld in reverse: (5, 7) goes back through (0, 2) and (2, 0) to (1, 0). A
    // zero scale cannot be undone, so that axis gives 0 instead of dividing by zero.
    p = {t.localScale.x != 0 ? r.x / t.localScale.x : 0, t.localScale.y != 0 ? r.y / t.localScale.y : 0,
         t.localScale.z != 0 ? (p.z - t.localPosition().z) / t.localScale.z : 0};
  }
  return p;
}

void Transform::setPosition(Vec3 world) {
  if (!owner_ || !owner_->parent()) {
    localPosition() = world;
    return;
  }
  // Under a parent with a zero scale on some axis, the requested position on that axis cannot be
  // reached.
  localPosition() = owner_->parent()->transform().toLocal(world);
}

// Multiplies the scales axis by axis and ignores rotation, so it is only approximate when a
// rotated object sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
  Vec3 s{1, 1, 1};
  for (const GameObject* o = owner_; o; o = o->parent()) {
    const Vec3& l = o->transform().localScale;
    s = {s.x * l.x, s.y * l.y, s.z * l.z};
  }
  return s;
}

// A plain sum, not wrapped: 200 under 200 gives 400.
float Transform::worldRotationZ() const {
  float z = 0;
  for (const GameObject* o = owner_; o; o = o->parent()) z += o->transform().localEuler.z;
  return z;
}

// Gives the results of position, lossyScale and worldRotationZ in a single climb; a change to the
// maths of one must be made here too.
void Transform::worldPlacement(Vec3& position, Vec3& scale, float& rotationZ) const {
  Vec3 p = localPosition();
  Vec3 s{1, 1, 1};
  float z = 0;
  s = {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
  z += localEuler.z;
  for (const GameObject* o = owner_ ? owner_->parent() : nullptr; o; o = o->parent()) {
    const Transform& t = o->transform();
    const Vec3& at = t.localPosition();
    Vec2 scaled{p.x * t.localScale.x, p.y * t.localScale.y};
    Vec2 r = rotate(scaled, t.localEuler.z);
    p = {r.x + at.x, r.y + at.y, p.z * t.localScale.z + at.z};
    s = {s.x * t.localScale.x, s.y * t.localScale.y, s.z * t.localScale.z};
    z += t.localEuler.z;
  }
  position = p;
  scale = s;
  rotationZ = z;
}

// ---- GameObject ----

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {
  // The transform reaches its parents and the world through this pointer.
  transform_.owner_ = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_.roots();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == this) return static_cast<int>(i);
  return -1;
}

void GameObject::setSiblingIndex(int index) {
  if (!parent_) return;  // root order is the scene's build order
  auto& list = parent_->children_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the removal, so the index counts places among the other children: moving A to 2
  // in A, B, C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  world_.treeChanged();
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  // The climb starts at the new parent itself, so an object cannot become its own parent either. A
  // cycle would make every walk to the root endless.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      logError("engine", "refused to make " + name_ + " a child of its own descendant");
      return;
    }
  // Read before the move, while the old parents still apply. Only position is kept: local scale
  // and rotation stay as they are and now combine with the new parents.
  Vec3 worldPos = transform_.position();
  world_.reparent(*this, parent);
  if (keepWorld) transform_.setPosition(worldPos);
  refreshActive(parent ? parent->activeInHierarchy() : true);
}

// Each part names a direct child of the one before. Empty parts are skipped, so "a//b" equals
// "a/b" and an empty path gives this object. The first child of a matching name is taken, with no
// return to a later namesake if the rest of the path fails.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (!ch->destroyPending_ && ch->name_ == part) {
        next = ch;
        break;
      }
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

// Depth first: a match deep under the first child wins over a later direct child.
GameObject* GameObject::findDeep(std::string_view name) const {
  for (auto* ch : children_) {
    if (ch->destroyPending_) continue;
    if (ch->name_ == name) return ch;
    if (auto* d = ch->findDeep(name)) return d;
  }
  return nullptr;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

Component* GameObject::findComponent(std::string_view typeName) const {
  for (const auto& c : components_)
    if (!c->destroyed_ && typeName == c->typeName()) return c.get();
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // Told last, since this may run Awake, which needs the owner set and the component in the list.
  world_.componentAttached(c);
}

void GameObject::removeComponent(Component* component) {
  // Null and components of other objects are ignored.
  if (component && &component->gameObject() == this) world_.requestComponentRemoval(*component);
}

int GameObject::sendMessage(std::string_view op, const OpArg& arg) {
  int ran = 0;
  // Index loop: an operation may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The pointer stays good if the list grows during the call, because the list holds owning
    // pointers and the component itself does not move.
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (const OpEntry* e = c->ops().find(op)) {
      e->call(*c, arg);
      ++ran;
    }
  }
  return ran;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive(parent_ ? parent_->activeInHierarchy() : true);
}

void GameObject::refreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroyPending_;
  // Children depend on their parent only through this flag, so when it is unchanged the subtree
  // needs no visit.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    // Parents are activated before their children, and children are deactivated before their
    // parents. The loops go by index because the calls may add children.
    world_.objectActivated(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(true);
  } else {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(false);
    world_.objectDeactivated(*this);
  }
}

// ---- Component ----

Transform& Component::transform() const { return owner_->transform(); }
// These shortcuts go through the owner, which attach sets, so a component's constructor cannot use
// them.
World& Component::world() const { return owner_->world(); }
ObjRef Component::object() const { return owner_->ref(); }
Store& Component::store() const { return world().store(); }
bool Component::hasStore() const { return world().hasStore(); }
const WallClock& Component::wallClock() const { return world().wallClock(); }
FrameClock& Component::clock() const { return world().clock(); }
TweenSystem& Component::tweens() const { return world().tweens(); }
Random& Component::random() const { return world().random(); }
Input& Component::input() const { return world().input(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attaching, only the flag is stored; it is read when the component is attached.
  if (owner_) world().componentEnabledChanged(*this);
}

void Component::setWantsUpdate(bool wants) {
  if (owner_) world().setUpdating(*this, wants);
}

// A repeat of -1 means once, as the queue repeats only for values above zero.
void Component::Invoke(std::string_view op, float delaySeconds) { world().invoke(*this, op, delaySeconds, -1, {}); }
void Component::Invoke(std::string_view op, float delaySeconds, OpArg arg) {
  world().invoke(*this, op, delaySeconds, -1, std::move(arg));
}
void Component::InvokeRepeating(std::string_view op, float delaySeconds, float repeatSeconds) {
  world().invoke(*this, op, delaySeconds, repeatSeconds, {});
}
// An empty name stands for all of this component's calls.
void Component::CancelInvoke() { world().cancelInvoke(*this, {}); }
void Component::CancelInvoke(std::string_view op) { world().cancelInvoke(*this, op); }
bool Component::IsInvoking(std::string_view op) const { return world().isInvoking(*this, op); }
RoutineId Component::StartCoroutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(RoutineId id) { world().stopRoutine(id); }
void Component::StopAllCoroutines() { world().stopRoutines(*this); }

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the exception in flight to learn its type. It is logged here and does not reach
    // whoever resumed the routine.
    throw;
  } catch (const std::exception& e) {
    logError("engine", std::string("a routine ended with an error: ") + e.what());
  } catch (...) {
    logError("engine", "a routine ended with an unknown error");
  }
  finished = true;
}

}  // namespace eng
