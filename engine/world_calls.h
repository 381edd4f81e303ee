// What game code asks of the world, reachable with the world only declared: the object
// tree (create, copy, find, destroy), scenes, operations by name and the services. The
// world's own header (engine/world.h) changes with the engine's insides and is for the
// engine, the drivers and code that steps a world; everything else calls these, so an
// edit to the world does not rebuild the game.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ops.h"
#include "engine/routine.h"

namespace eng {

class Component;
class GameObject;
class Input;
class Random;
class SceneRegistry;
class SpriteLibrary;
class Store;
class TweenSystem;
class WallClock;
class World;
struct FrameClock;

// The object tree (World::create, instantiate, destroy, find and friends).
GameObject* create(World& world, std::string name, GameObject* parent = nullptr);
GameObject* instantiate(World& world, const GameObject& original, GameObject* parent = nullptr);
void destroy(World& world, GameObject* object, float delaySeconds = 0);
void destroy(World& world, ObjRef object, float delaySeconds = 0);
[[nodiscard]] GameObject* resolve(const World& world, ObjRef ref);
[[nodiscard]] const std::vector<GameObject*>& roots(const World& world);
[[nodiscard]] GameObject* find(const World& world, std::string_view path);
[[nodiscard]] GameObject* findByName(const World& world, std::string_view name);
[[nodiscard]] std::vector<GameObject*> findAllWithTag(const World& world, std::string_view tag,
                                                      bool includeInactive = false);
[[nodiscard]] GameObject* findWithTag(const World& world, std::string_view tag);
void forEachObject(const World& world, const std::function<void(GameObject&)>& fn, bool includeInactive = true);
void beginBatch(World& world);
void endBatch(World& world);
void flushDeferred(World& world);

// Scenes.
[[nodiscard]] SceneRegistry& scenes(World& world);
void loadScene(World& world, std::string_view name);
void loadScene(World& world, int buildIndex);
[[nodiscard]] const std::string& activeSceneName(const World& world);
[[nodiscard]] int activeSceneIndex(const World& world);
[[nodiscard]] bool sceneLoadPending(const World& world);
[[nodiscard]] std::vector<std::string>& sortingLayers(World& world);
// Called after every scene load with the scene's name.
void onSceneLoaded(World& world, std::function<void(const std::string&)> callback);

// Operations by name (World::callOperation).
bool callOperation(World& world, Component& target, std::string_view op, const OpArg& arg = {});
bool callOperation(World& world, GameObject& target, std::string_view op, const OpArg& arg = {});
[[nodiscard]] bool routineRunning(const World& world, RoutineId id);

// Services.
[[nodiscard]] Store& storeOf(const World& world);
[[nodiscard]] bool hasStore(const World& world);
[[nodiscard]] FrameClock& clockOf(World& world);
[[nodiscard]] const WallClock& wallClockOf(const World& world);
[[nodiscard]] Random& randomOf(World& world);
[[nodiscard]] TweenSystem& tweensOf(World& world);
[[nodiscard]] Input& inputOf(World& world);
[[nodiscard]] SpriteLibrary& spritesOf(World& world);
[[nodiscard]] float& audioVolume(World& world);

// Driving a world (the drivers, the Game process and tests): frames, pointer input in
// world units, taps and the app's notices, as the World members of the same names.
void step(World& world, float dt);
void pointerDown(World& world, Vec2 point);
void pointerMove(World& world, Vec2 point);
bool pointerUp(World& world, Vec2 point);
bool tapAt(World& world, Vec2 point);
bool tapObject(World& world, GameObject& object);
void notifyPause(World& world, bool paused);
void notifyFocus(World& world, bool focused);
void notifyQuit(World& world);
[[nodiscard]] std::size_t routineCount(const World& world);

}  // namespace eng
