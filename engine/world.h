// The world: one running engine instance (one per game process). It owns the object
// tree, the frame clock, delayed calls, routines, tweens, scenes, input, sprites, the
// random source and the per-process context, and steps them frame by frame. Its
// working parts (engine/world_parts.h) are private to the engine.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ops.h"
#include "engine/routine.h"

namespace eng {

class AudioSource;
class Component;
class GameObject;
class Input;
class Random;
class SceneRegistry;
class SpriteLibrary;
class Store;
class TweenSystem;
class WallClock;
struct FrameClock;

struct WorldConfig {
  std::uint64_t seed = 1;
  WallClock* wallClock = nullptr;  // required: the device clock (system or manual)
  Store* store = nullptr;          // required for games; tests of the engine may leave it null
};

class World : public ObjectTable {
 public:
  explicit World(WorldConfig config);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects. A new object is active and last among its parent's (or the roots') children.
  GameObject* create(std::string name, GameObject* parent = nullptr);
  // Deep copy of an object and its subtree, components included; handles inside the
  // copy that pointed into the original's subtree point into the copy.
  GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Destroys at the end of the frame (or after `delaySeconds` of game time). Outside a
  // frame the destroy waits for the next frame's end or flushDeferred().
  void destroy(GameObject* object, float delaySeconds = 0);
  void destroy(ObjRef object, float delaySeconds = 0) { destroy(object.get(), delaySeconds); }
  [[nodiscard]] GameObject* resolve(ObjRef ref) const;
  [[nodiscard]] const std::vector<GameObject*>& roots() const;
  // Finds by path from the roots ("Canvas/Shop/BuyBtn"); inactive objects are found too.
  [[nodiscard]] GameObject* find(std::string_view path) const;
  // First object with that name anywhere (depth-first, roots in order).
  [[nodiscard]] GameObject* findByName(std::string_view name) const;
  [[nodiscard]] std::vector<GameObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
  [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
  // Every live object, depth-first in tree order.
  void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;
  // Every audio source not yet destroyed (on inactive objects and switched off too), in
  // the order they were added: what a sound player follows each frame without walking
  // the whole tree.
  [[nodiscard]] const std::vector<AudioSource*>& audioSources() const;
  // Changes whenever what a walk of the tree finds may change: an object made, moved,
  // reordered, shown, hidden or destroyed, a component added, removed, switched on or
  // off. Readers that keep what they found (the draw list) walk again only then.
  [[nodiscard]] std::uint64_t treeVersion() const;

  // Objects made inside a batch wake (Awake / OnEnable) together when the outermost
  // batch ends, so components may look each other up while the scene is assembled.
  void beginBatch();
  void endBatch();

  // One frame of `dt` real seconds: starts, fixed updates at 0.02 s, updates, delayed
  // calls, routines, tweens, late updates, end-of-frame routines, destroys, scene load.
  void step(float dt);

  // App notices, passed to every component of every active object.
  void notifyPause(bool paused);
  void notifyFocus(bool focused);
  void notifyQuit();
  // Runs the destroys and scene load that calls made outside a frame left pending
  // (drivers call it after a command such as the runner's `call`).
  void flushDeferred();

  // Pointer input in world units; taps go to the topmost hittable object and bubble to
  // its parents until a component uses them.
  void pointerDown(Vec2 point);
  void pointerMove(Vec2 point);
  bool pointerUp(Vec2 point);  // true when it completed a tap that something used
  bool tapAt(Vec2 point);
  // A tap delivered straight to an object (the runner's `tap PATH`).
  bool tapObject(GameObject& object);

  // Scenes.
  [[nodiscard]] SceneRegistry& scenes();
  // Loads at the end of the current frame (outside a frame: at flushDeferred()).
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  [[nodiscard]] const std::string& activeSceneName() const;
  [[nodiscard]] int activeSceneIndex() const;
  [[nodiscard]] bool sceneLoadPending() const;
  // Called after every scene load with the scene's name.
  void onSceneLoaded(std::function<void(const std::string&)> callback);
  // Sorting layers of the active scene, back to front ("Default" when unset).
  std::vector<std::string> sortingLayers{"Default"};
  [[nodiscard]] int sortingLayerIndex(std::string_view layer) const;

  // Services.
  [[nodiscard]] FrameClock& clock();
  [[nodiscard]] const FrameClock& clock() const;
  [[nodiscard]] const WallClock& wallClock() const;
  [[nodiscard]] Store& store() const;
  [[nodiscard]] bool hasStore() const;
  [[nodiscard]] Random& random();
  [[nodiscard]] TweenSystem& tweens();
  [[nodiscard]] Input& input();
  [[nodiscard]] SpriteLibrary& sprites();
  [[nodiscard]] const SpriteLibrary& sprites() const;
  float audioVolume = 1;  // the global volume, 0..1

  // Process-wide state, one instance per type, made on first use and kept until the
  // world ends (instance pointers, static fields of components, pending rewards).
  template <class T>
  T& context() {
    return contextOf(*this).get<T>();
  }

  // Delayed calls and routines (normally reached through Component).
  void invoke(Component& target, std::string_view op, float delay, float repeat, OpArg arg);
  void cancelInvoke(const Component& target, std::string_view op);  // empty op: all
  [[nodiscard]] bool isInvoking(const Component& target, std::string_view op) const;
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  void stopRoutines(const Component& owner);
  [[nodiscard]] bool routineRunning(RoutineId id) const;
  [[nodiscard]] std::size_t routineCount() const;

  // Calls an operation by name on a component; false when it has none of that name.
  bool callOperation(Component& target, std::string_view op, const OpArg& arg = {});
  // The operations of an object: the first component that has the name runs it.
  bool callOperation(GameObject& target, std::string_view op, const OpArg& arg = {});

  // Internal hooks used by GameObject / Component.
  void componentAttached(Component& c);
  void objectActivated(GameObject& o);
  void objectDeactivated(GameObject& o);
  void componentEnabledChanged(Component& c);
  void requestComponentRemoval(Component& c);
  void setUpdating(Component& c, bool on);
  void reparent(GameObject& child, GameObject* parent);
  void treeChanged();
  [[nodiscard]] bool inBatch() const;

 private:
  friend ContextTable& contextOf(World& world);
  struct Parts;
  struct CloneMap;
  void processDestroys();
  void destroyNow(GameObject& o);
  void retireComponent(Component& c);
  void doSceneLoad();
  GameObject* cloneTree(const GameObject& src, GameObject* parent, CloneMap& map);

  std::unique_ptr<Parts> parts_;
};

}  // namespace eng
