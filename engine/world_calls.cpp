/*
 * Passes each call on to the World it is given: to a member function, or for the sorting layers
 * and the volume straight to a public field. Nothing is checked or kept here, so preconditions,
 * call order and results are the World's own. Default arguments stand in the header's declarations
 * and must not be repeated in these definitions.
 */
#include "engine/world_calls.h"

#include "engine/world.h"

namespace eng {

GameObject* create(World& world, std::string name, GameObject* parent) { return world.create(std::move(name), parent); }
GameObject* instantiate(World& world, const GameObject& original, GameObject* parent) {
  return world.instantiate(original, parent);
}
void destroy(World& world, GameObject* object, float delaySeconds) { world.destroy(object, delaySeconds); }
// World's ObjRef overload turns the reference into a pointer at the time of the call, not when the
// delay runs out.
void destroy(World& world, ObjRef object, float delaySeconds) { world.destroy(object, delaySeconds); }
GameObject* resolve(const World& world, ObjRef ref) { return world.resolve(ref); }
// This is the world's own list, not a copy, so creating a root object while looping over it can
// invalidate the loop's iterators.
const std::vector<GameObject*>& roots(const World& world) { return world.roots(); }
GameObject* find(const World& world, std::string_view path) { return world.find(path); }
GameObject* findByName(const World& world, std::string_view name) { return world.findByName(name); }
std::vector<GameObject*> findAllWithTag(const World& world, std::string_view tag, bool includeInactive) {
  return world.findAllWithTag(tag, includeInactive);
}
GameObject* findWithTag(const World& world, std::string_view tag) { return world.findWithTag(tag); }
void forEachObject(const World& world, const std::function<void(GameObject&)>& fn, bool includeInactive) {
  world.forEachObject(fn, includeInactive);
}
// Each begin needs its own end: returning early between the two would leave the objects made since
// then waiting to wake.
void beginBatch(World& world) { world.beginBatch(); }
void endBatch(World& world) { world.endBatch(); }
void flushDeferred(World& world) { world.flushDeferred(); }

SceneRegistry& scenes(World& world) { return world.scenes(); }
void loadScene(World& world, std::string_view name) { world.loadScene(name); }
void loadScene(World& world, int buildIndex) { world.loadScene(buildIndex); }
const std::string& activeSceneName(const World& world) { return world.activeSceneName(); }
int activeSceneIndex(const World& world) { return world.activeSceneIndex(); }
bool sceneLoadPending(const World& world) { return world.sceneLoadPending(); }
// Writable, so an assignment replaces the whole list, as buildFishScene does. Position sets the
// depth: there "Default" is 0, at the back, and "UI" is 6, in front.
std::vector<std::string>& sortingLayers(World& world) { return world.sortingLayers; }
void onSceneLoaded(World& world, std::function<void(const std::string&)> callback) {
  world.onSceneLoaded(std::move(callback));
}

bool callOperation(World& world, Component& target, std::string_view op, const OpArg& arg) {
  return world.callOperation(target, op, arg);
}
bool callOperation(World& world, GameObject& target, std::string_view op, const OpArg& arg) {
  return world.callOperation(target, op, arg);
}
bool routineRunning(const World& world, RoutineId id) { return world.routineRunning(id); }

// WorldConfig lets the store be null, so code that may run in such a world asks hasStore first.
Store& storeOf(const World& world) { return world.store(); }
bool hasStore(const World& world) { return world.hasStore(); }
FrameClock& clockOf(World& world) { return world.clock(); }
const WallClock& wallClockOf(const World& world) { return world.wallClock(); }
Random& randomOf(World& world) { return world.random(); }
TweenSystem& tweensOf(World& world) { return world.tweens(); }
Input& inputOf(World& world) { return world.input(); }
SpriteLibrary& spritesOf(World& world) { return world.sprites(); }
// A write through this reference changes the volume directly and unclamped, so the caller keeps it
// within 0..1.
float& audioVolume(World& world) { return world.audioVolume; }

void step(World& world, float dt) { world.step(dt); }
void pointerDown(World& world, Vec2 point) { world.pointerDown(point); }
void pointerMove(World& world, Vec2 point) { world.pointerMove(point); }
bool pointerUp(World& world, Vec2 point) { return world.pointerUp(point); }
bool tapAt(World& world, Vec2 point) { return world.tapAt(point); }
bool tapObject(World& world, GameObject& object) { return world.tapObject(object); }
void notifyPause(World& world, bool paused) { world.notifyPause(paused); }
void notifyFocus(World& world, bool focused) { world.notifyFocus(focused); }
void notifyQuit(World& world) { world.notifyQuit(); }
std::size_t routineCount(const World& world) { return world.routineCount(); }

}  // namespace eng
