// The world: one running engine instance (one per game process). It owns the object
// tree, the frame clock, delayed calls, routines, tweens, scenes, input, sprites, the
// random source and the per-process context, and steps them frame by frame.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/sprites.h"
#include "engine/tween.h"

namespace eng {

class Store;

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
  [[nodiscard]] const std::vector<GameObject*>& roots() const { return roots_; }
  // Finds by path from the roots ("Canvas/Shop/BuyBtn"); inactive objects are found too.
  [[nodiscard]] GameObject* find(std::string_view path) const;
  // First object with that name anywhere (depth-first, roots in order).
  [[nodiscard]] GameObject* findByName(std::string_view name) const;
  [[nodiscard]] std::vector<GameObject*> findAllWithTag(std::string_view tag, bool includeInactive = false) const;
  [[nodiscard]] GameObject* findWithTag(std::string_view tag) const;
  // Every live object, depth-first in tree order.
  void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;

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
  [[nodiscard]] SceneRegistry& scenes() { return scenes_; }
  // Loads at the end of the current frame (outside a frame: at flushDeferred()).
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  [[nodiscard]] const std::string& activeSceneName() const { return activeScene_; }
  [[nodiscard]] int activeSceneIndex() const { return activeSceneIndex_; }
  [[nodiscard]] bool sceneLoadPending() const { return pendingScene_ >= 0; }
  // Called after every scene load with the scene's name.
  void onSceneLoaded(std::function<void(const std::string&)> callback) { sceneLoaded_.push_back(std::move(callback)); }
  // Sorting layers of the active scene, back to front ("Default" when unset).
  std::vector<std::string> sortingLayers{"Default"};
  [[nodiscard]] int sortingLayerIndex(std::string_view layer) const;

  // Services.
  [[nodiscard]] FrameClock& clock() { return clock_; }
  [[nodiscard]] const FrameClock& clock() const { return clock_; }
  [[nodiscard]] const WallClock& wallClock() const { return *config_.wallClock; }
  [[nodiscard]] Store& store() const;
  [[nodiscard]] bool hasStore() const { return config_.store != nullptr; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] TweenSystem& tweens() { return tweens_; }
  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] SpriteLibrary& sprites() { return sprites_; }
  [[nodiscard]] const SpriteLibrary& sprites() const { return sprites_; }
  float audioVolume = 1;  // the global volume, 0..1

  // Process-wide state, one instance per type, made on first use and kept until the
  // world ends (instance pointers, static fields of components, pending rewards).
  template <class T>
  T& context() {
    auto key = std::type_index(typeid(T));
    auto it = context_.find(key);
    if (it == context_.end()) it = context_.emplace(key, std::make_shared<T>()).first;
    return *std::static_pointer_cast<T>(it->second);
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
  [[nodiscard]] bool inBatch() const { return batchDepth_ > 0; }

 private:
  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };
  struct InvokeEntry {
    ObjRef object;
    std::uint64_t component = 0;
    std::string op;
    double due = 0;
    float repeat = -1;
    OpArg arg;
    std::uint64_t order = 0;
    bool cancelled = false;
  };
  struct RoutineEntry {
    ObjRef object;
    std::uint64_t component = 0;
    Routine::Handle handle;
    RoutineWait wait;
    double resumeAt = 0;
    std::int64_t frameQueued = 0;
    bool running = false;
    bool stopRequested = false;
    std::vector<std::uint64_t> waiters;  // routines waiting for this one to end
  };
  struct TimedWait {
    double at;
    std::uint64_t seq;
    std::uint64_t id;
    bool operator>(const TimedWait& o) const { return at != o.at ? at > o.at : seq > o.seq; }
  };
  enum class Phase { Update, Fixed, Late };

  void wake(GameObject& o);
  void runStarts();
  void runPhase(Phase phase);
  void runInvokes();
  void resumeRoutines(bool endOfFrame);
  void resumeRoutine(std::uint64_t id);
  void queueRoutine(std::uint64_t id, RoutineEntry& r);
  void finishRoutine(std::uint64_t id);
  void processDestroys();
  void destroyNow(GameObject& o);
  void retireComponent(Component& c);
  void doSceneLoad();
  Component* componentById(ObjRef object, std::uint64_t id) const;
  GameObject* cloneTree(const GameObject& src, GameObject* parent, std::unordered_map<std::uint64_t, ObjRef>& map);

  WorldConfig config_;
  FrameClock clock_;
  Random random_;
  TweenSystem tweens_;
  Input input_;
  SpriteLibrary sprites_;
  SceneRegistry scenes_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<GameObject*> roots_;
  std::vector<ObjRef> batchObjects_;
  int batchDepth_ = 0;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> updaters_, fixedUpdaters_, lateUpdaters_;
  std::vector<ObjRef> destroyQueue_;
  std::vector<std::pair<ObjRef, double>> delayedDestroys_;
  std::vector<Component*> componentRemovals_;
  std::vector<InvokeEntry> invokes_;  // a min-heap on (due, order)
  std::unordered_map<std::uint64_t, RoutineEntry> routines_;
  std::vector<TimedWait> timedWaits_;      // min-heap, scaled time
  std::vector<std::uint64_t> frameWaits_;  // next frame, until, real time, after a child
  std::vector<std::uint64_t> endOfFrameWaits_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> context_;
  std::vector<std::function<void(const std::string&)>> sceneLoaded_;
  std::string activeScene_;
  int activeSceneIndex_ = -1;
  int pendingScene_ = -1;
  bool inFrame_ = false;
  double fixedAccumulator_ = 0;
  std::uint64_t nextComponentId_ = 1;
  std::uint64_t nextRoutineId_ = 1;
  std::uint64_t invokeOrder_ = 0;
  std::uint64_t waitSeq_ = 0;
  ObjRef dragTarget_;
};

}  // namespace eng
