// The supply state as the save keeps it: written by the aquarium save, and read back
// by the supply restore (`StarterFun`; the plain read here stands in while the scene
// has no supply component).
#pragma once

namespace eng {
class World;
}

namespace gf {

// Writes the supply state of the world's context under its keys.
void saveSupplyKeys(eng::World& world);
// The supply restore without the supply routine: the refill clock when out of lives,
// the free-spin timer when "spinWheel" is 1, and the supply clocks when "Once" is 1
// (else the fungus clock starts now and "Once" becomes 1).
void restoreSupplyKeys(eng::World& world);

}  // namespace gf
