// The object tree: named, tagged objects with an active flag, ordered children, a 2D
// transform (position, scale, z rotation, and a rectangle size for UI and taps) and
// components. Objects are owned by the world; reach them through ObjRef handles.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

class Lifecycle;
class World;

class Transform {
 public:
  // The position in the parent's space. A linear move tween in its stride leaves its
  // value to be written here when the position is next looked at (a thousand fish
  // swimming in the headless runner then cost a frame almost nothing).
  Vec3& localPosition() {
    if (lazyTween_) settle();
    return localPosition_;
  }
  const Vec3& localPosition() const {
    if (lazyTween_) settle();
    return localPosition_;
  }
  Vec3 localScale{1, 1, 1};
  Vec3 localEuler;  // degrees; z turns the object in the 2D plane
  Vec2 size;        // rectangle size in local units (images, texts, taps); centred

  [[nodiscard]] Vec3 position() const;  // world position
  void setPosition(Vec3 world);
  [[nodiscard]] Vec3 lossyScale() const;
  [[nodiscard]] float worldRotationZ() const;
  // position(), lossyScale() and worldRotationZ() in one walk up the tree, each worked
  // out with the very same steps (so to the last bit the same values).
  void worldPlacement(Vec3& position, Vec3& scale, float& rotationZ) const;
  // Maps a local point of this object to world space and back.
  [[nodiscard]] Vec3 toWorld(Vec3 local) const;
  [[nodiscard]] Vec3 toLocal(Vec3 world) const;

 private:
  friend class GameObject;
  friend class TweenSystem;
  void settle() const;
  Vec3 localPosition_;
  GameObject* owner_ = nullptr;
  std::uint64_t lazyTween_ = 0;  // the id of the move tween whose value is owed, or 0
};

class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  [[nodiscard]] World& world() const { return world_; }
  [[nodiscard]] ObjRef ref() const { return self_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool compareTag(std::string_view tag) const { return tag_ == tag; }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  [[nodiscard]] bool destroyPending() const { return destroyPending_; }
  // Survives scene loads (kept with the objects of the next scene); roots only.
  void dontDestroyOnLoad() { keepOnLoad_ = true; }
  [[nodiscard]] bool keptOnLoad() const { return keepOnLoad_; }

  Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }

  // Hierarchy. Children keep their order; a new child goes last.
  [[nodiscard]] GameObject* parent() const { return parent_; }
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] GameObject* child(int index) const;
  [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
  [[nodiscard]] int siblingIndex() const;
  void setSiblingIndex(int index);
  // Re-parents; with keepWorld the world position stays, else the local one does.
  void setParent(GameObject* parent, bool keepWorld = false);
  // Finds a descendant by a path of names relative to this object ("Panel/BuyBtn").
  [[nodiscard]] GameObject* find(std::string_view path) const;
  // Depth-first search of the subtree (this object excluded) for the first object of that name.
  [[nodiscard]] GameObject* findDeep(std::string_view name) const;
  // The path from the scene root ("Canvas/Shop/BuyBtn").
  [[nodiscard]] std::string path() const;

  // Components.
  template <class T, class... Args>
  T* add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  [[nodiscard]] T* get() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] T* getInChildren(bool includeInactive = false) const {
    if (auto* t = get<T>()) return t;
    for (auto* ch : children_) {
      if (!includeInactive && !ch->activeSelf()) continue;
      if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] T* getInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  [[nodiscard]] Component* findComponent(std::string_view typeName) const;
  // Removes a component at the end of the frame (OnDisable / OnDestroy first).
  void removeComponent(Component* component);

  // Sends an operation by name to every component of this object that has it.
  // Returns the number of components that ran it.
  int sendMessage(std::string_view op, const OpArg& arg = {});

 private:
  friend class World;
  friend class Transform;
  friend class Lifecycle;
  void attach(std::unique_ptr<Component> component);
  void refreshActive(bool parentActive);

  World& world_;
  ObjRef self_;
  // Right after the handle: a swim's resume and a tween's step read both (two cache
  // lines of the object, not three, for a thousand fish whose lines are all cold).
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool keepOnLoad_ = false;
  bool inBatch_ = false;  // created inside a build batch, not yet woken
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

template <class T>
T* CompRef<T>::get() const {
  GameObject* o = obj_.get();
  return o ? o->get<T>() : nullptr;
}

}  // namespace eng
