// Room in the tank for the shop and the inventory: the capacity of the tank on show, the
// fish container, and the save that follows every purchase.
#pragma once
#include <vector>

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {

// fishesInAq[tank]; a tank number outside the table (a damaged "bgvalue1") is clamped into
// it with a log line, and an empty table gives 0 (no room).
[[nodiscard]] int capacityOf(const std::vector<int>& fishesInAq, int tank);
// The capacity of the tank on show: the HUD counters' table when they are in the scene,
// else the shop content's, indexed by "bgvalue1".
[[nodiscard]] int tankCapacity(eng::World& world);
// The fish container (the HUD counters' `fishParent`, else the object "fishInstiator").
[[nodiscard]] eng::GameObject* fishContainerOf(eng::World& world);
// Whether the eggs waiting and the fish of `container` overflow the tank: with
// e = "eggtank" and c = the container's children (fish + 1), e + c - 1 > capacity.
[[nodiscard]] bool eggsOverflowTank(eng::World& world, const eng::GameObject* container);
// The places of the tank not taken by a fish of `container` or one still to hatch from a
// waiting egg ("eggtank"): capacity - (e + c - 1), never below 0.
[[nodiscard]] int freePlaces(eng::World& world, const eng::GameObject* container);

// The aquarium save right after a purchase: the fish container's StoreToDb writes the tank
// beside the balance just changed, so both reach the disk in the same flush (asked for at
// once). Without a container only the flush is asked for (logged).
void saveAfterPurchase(eng::World& world, eng::GameObject* container);

}  // namespace gf
