// Components: behaviours attached to objects, called by the world through the usual
// lifecycle (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable,
// OnDestroy and the app's pause / focus / quit notices).
//
// A component type derives from ComponentT<Self>, names itself with
// `static constexpr const char* kTypeName`, and may list public operations in
// `static void registerOps(eng::OpBuilder<Self>&)`. Object references it holds as fields
// are listed in visitRefs so that copies made by Instantiate point into the copy.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/context.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ops.h"
#include "engine/routine.h"

namespace eng {

class GameObject;
class Input;
class Lifecycle;
class Random;
class Store;
class Transform;
class TweenSystem;
class WallClock;
class World;
struct FrameClock;

// Visits the object handles a component holds (for remapping copies).
using RefVisitor = std::function<void(ObjRef&)>;

class Component {
 public:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  [[nodiscard]] GameObject& gameObject() const { return *owner_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] World& world() const;
  [[nodiscard]] ObjRef object() const;
  [[nodiscard]] std::uint64_t id() const { return id_; }

  // The world's services that component code uses most, reached without including the
  // world's own header (engine/world.h is for the engine, the drivers and scene set-up).
  template <class T>
  T& context() const {
    return contextOf(world()).template get<T>();
  }
  [[nodiscard]] Store& store() const;
  [[nodiscard]] bool hasStore() const;
  [[nodiscard]] const WallClock& wallClock() const;
  [[nodiscard]] FrameClock& clock() const;
  [[nodiscard]] TweenSystem& tweens() const;
  [[nodiscard]] Random& random() const;
  [[nodiscard]] Input& input() const;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const;
  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] bool destroyed() const { return destroyed_; }

  [[nodiscard]] virtual const char* typeName() const = 0;
  [[nodiscard]] virtual const OpTable& ops() const = 0;
  [[nodiscard]] virtual std::unique_ptr<Component> clone() const = 0;
  virtual void visitRefs(const RefVisitor&) {}

  // Lifecycle, called by the world.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Pointer events from the hit test; return true when the event was used.
  virtual bool OnPointerClick() { return false; }
  virtual bool OnPointerDown(Vec2 /*world*/) { return false; }
  virtual void OnDrag(Vec2 /*world*/) {}
  virtual void OnPointerUp(Vec2 /*world*/) {}

  // Delayed calls by operation name; they keep running while the object is inactive and
  // end only with the component (or a cancel).
  void Invoke(std::string_view op, float delaySeconds);
  void Invoke(std::string_view op, float delaySeconds, OpArg arg);
  void InvokeRepeating(std::string_view op, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view op);
  [[nodiscard]] bool IsInvoking(std::string_view op) const;

  // Routines owned by this component.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

 private:
  friend class World;
  friend class GameObject;
  friend class Lifecycle;
  friend class DrawList;
  GameObject* owner_ = nullptr;
  std::uint64_t id_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable yet
  bool destroyed_ = false;

 protected:
  // Which per-frame calls the type overrides; set by ComponentT so the world only steps
  // components that have per-frame work.
  bool hasUpdate_ = false, hasFixedUpdate_ = false, hasLateUpdate_ = false;
  // A component whose Update is idle for long stretches (a particle system between
  // plays) takes itself off the world's update list and back on when it has work.
  void setWantsUpdate(bool wants);

 private:
  bool inUpdateList_ = false;
  // What the draw list found this component to be (drawn, a canvas, an animator or
  // none), worked out once from its type; -1: not yet.
  mutable std::int8_t drawRole_ = -1;
};

// Detects an optional static registerOps on a component type.
template <class T>
concept HasRegisterOps = requires(OpBuilder<T>& b) { T::registerOps(b); };

template <class Self>
class ComponentT : public Component {
 public:
  ComponentT() { detectOverrides(); }
  ComponentT(const ComponentT& other) : Component(other) { detectOverrides(); }

  [[nodiscard]] const char* typeName() const override { return Self::kTypeName; }
  [[nodiscard]] const OpTable& ops() const override { return table(); }
  [[nodiscard]] std::unique_ptr<Component> clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  static const OpTable& table() {
    static const OpTable t = [] {
      OpTable table;
      if constexpr (HasRegisterOps<Self>) {
        OpBuilder<Self> builder(table);
        Self::registerOps(builder);
      }
      return table;
    }();
    return t;
  }

 private:
  void detectOverrides() {
    // A type that declares its own Update has &Self::Update of type void (Self::*)().
    hasUpdate_ = !std::is_same_v<decltype(&Self::Update), void (Component::*)()>;
    hasFixedUpdate_ = !std::is_same_v<decltype(&Self::FixedUpdate), void (Component::*)()>;
    hasLateUpdate_ = !std::is_same_v<decltype(&Self::LateUpdate), void (Component::*)()>;
  }
};

}  // namespace eng
