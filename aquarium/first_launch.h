// The first launch of a new game: the first fish, 50 coins, 5 lives and level 1.
#pragma once
#include "engine/handle.h"

namespace eng {
class World;
}

namespace gf {

// When "Lauched1" is 0 and the aquarium scene is the active one: makes the first fish
// (an adult of type 1) on the `FishProducter` of `fishContainer`, gives the starting
// balances where none are stored ("levelShowNo" 1, "Gems" 50, "Lifes" 5: the first
// level, played before this, keeps what it earned or cost) and sets "Lauched1" 1.
// True when it ran.
bool runFirstLaunch(eng::World& world, eng::ObjRef fishContainer);

// Saves the new game at once (every fish record and the supply state) and writes the
// store to disk, so a crash before the first pause keeps the first fish.
void saveFirstLaunch(eng::World& world, eng::ObjRef fishContainer);

}  // namespace gf
