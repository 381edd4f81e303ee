// Room in the tank and the save after a purchase.
#include "shop/tank_room.h"

#include <algorithm>
#include <string>

#include "aquarium/fish_producer.h"
#include "core/keys.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "shop/shop_content.h"
#include "ui/text_counter.h"

namespace gf {

// Works out how much room the tank has left and saves the aquarium after a purchase.
// eggsOverflowTank and freePlaces both weigh the stored count of waiting eggs and the container's
// children against tankCapacity. One child of the container is not a fish, hence the - 1 in both.
// capacityOf clamps a bad tank number: in a table of 6 entries, tank 9 reads entry 5 and tank -1
// reads entry 0.
int capacityOf(const std::vector<int>& fishesInAq, int tank) {
  if (fishesInAq.empty()) {
    eng::logWarn("shop", "no tank capacity table; the tank counts as full");
    return 0;
  }
  const int last = static_cast<int>(fishesInAq.size()) - 1;
  if (tank < 0 || tank > last) {
    eng::logWarn("shop", "tank number " + std::to_string(tank) + " is outside the capacity table (0 to " +
                             std::to_string(last) + "); using tank " + std::to_string(std::clamp(tank, 0, last)));
    tank = std::clamp(tank, 0, last);
  }
  return fishesInAq[static_cast<std::size_t>(tank)];
}

int tankCapacity(eng::World& world) {
  // Counters whose table is empty are passed over as if absent, so the shop content's table is
  // still tried.
  if (TextCounter* counters = textCounter(world); counters && !counters->fishesInAq.empty())
    return counters->capacity();
  return capacityOf(shopContent(world).fishesInAq, eng::storeOf(world).getInt(key::bgvalue1));
}

eng::GameObject* fishContainerOf(eng::World& world) {
  if (TextCounter* counters = textCounter(world))
    if (eng::GameObject* container = counters->fishParent.get()) return container;
  return eng::findByName(world, "fishInstiator");
}

bool eggsOverflowTank(eng::World& world, const eng::GameObject* container) {
  const int waiting = eng::storeOf(world).getInt(key::eggtank);
  // A missing container counts as 1 child, which the - 1 below cancels to no fish. With 3 eggs, 8
  // children and capacity 10, 3 + 8 - 1 = 10 still fits; a fourth egg overflows.
  const int children = container ? container->childCount() : 1;
  return waiting + children - 1 > tankCapacity(world);
}

int freePlaces(eng::World& world, const eng::GameObject* container) {
  // A negative stored count is read as 0, or it would add places.
  const int waiting = std::max(0, eng::storeOf(world).getInt(key::eggtank));
  const int fish = container ? container->childCount() - 1 : 0;
  const long long free = static_cast<long long>(tankCapacity(world)) - waiting - fish;
  // With capacity 10, 3 eggs and 9 fish, -2 becomes 0. The upper bound matters for a container
  // with no children, where fish is -1 and would give one place too many.
  return static_cast<int>(std::clamp<long long>(free, 0, tankCapacity(world)));
}

void saveAfterPurchase(eng::World& world, eng::GameObject* container) {
  if (FishProducter* producer = container ? container->get<FishProducter>() : nullptr) {
    producer->saveNow();
  } else {
    eng::logWarn("shop", "no fish container to save after the purchase; only the balance is written");
    eng::storeOf(world).requestFlush();
  }
}

}  // namespace gf
