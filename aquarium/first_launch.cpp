// The first-launch set-up of a new game and its immediate save.
#include "aquarium/first_launch.h"

#include "aquarium/fish_producer.h"
#include "core/game.h"
#include "core/keys.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"

namespace gf {
namespace {
// Gives a new game its first fish and starting balances exactly once, with the stored "Lauched1"
// flag as the guard. runFirstLaunch changes the store and the tank; saveFirstLaunch then has the
// container record its fish and flushes the store to disk.
constexpr int kFirstFishType = 1;
}

bool runFirstLaunch(eng::World& world, eng::ObjRef fishContainer) {
  if (!eng::hasStore(world)) return false;
  eng::Store& store = eng::storeOf(world);
  if (store.getInt(key::Lauched1) != 0 || eng::activeSceneName(world) != kFishScene) return false;
  eng::GameObject* container = fishContainer.get();
  FishProducter* producer = container ? container->get<FishProducter>() : nullptr;
  if (producer) {
    // Not a baby, but the first fish: InstFish then leaves its swim enabled and only turns its
    // audio volume to 0.
    if (!producer->InstFish(kFirstFishType, false, true)) eng::logWarn("wallet", "the first fish could not be made");
  } else {
    eng::logWarn("wallet", "no fish container for the first fish of the new game");
  }
  // The balances a first level already changed (its reward, a lost life) stay.
  seedNewGame(store);
  // Set even when no fish could be made, so a later launch does not seed the game again.
  store.setInt(key::Lauched1, 1);
  eng::logInfo("wallet", "new game: first fish, " + std::to_string(coinBalance(store)) + " coins, " +
                             std::to_string(lives(store)) + " lives");
  return true;
}

void saveFirstLaunch(eng::World& world, eng::ObjRef fishContainer) {
  if (!eng::hasStore(world)) return;
  // The fish records must reach the store before the flush below, or the file would lack them.
  if (eng::GameObject* container = fishContainer.get())
    if (auto* producer = container->get<FishProducter>()) producer->StoreToDb();
  if (!eng::storeOf(world).flush()) eng::logWarn("wallet", "the new game could not be written yet; it will be retried");
}

}  // namespace gf
