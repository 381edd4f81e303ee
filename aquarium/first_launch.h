// The first launch of a new game: the first fish, 50 coins, 5 lives and level 1.
#pragma once
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

// When "Lauched1" is 0 and the aquarium scene is the active one: makes the first fish
// (an adult of type 1) on the `FishProducter` of `fishContainer`, sets "levelShowNo" to 1
// when missing (a level may be won before the first aquarium start), "Gems" 50,
// "Lifes" 5 and "Lauched1" 1. True when it ran.
bool runFirstLaunch(eng::World& world, eng::ObjRef fishContainer);

// Saves the new game at once (every fish record and the supply state) and writes the
// store to disk, so a crash before the first pause keeps the first fish.
void saveFirstLaunch(eng::World& world, eng::ObjRef fishContainer);

}  // namespace gf
