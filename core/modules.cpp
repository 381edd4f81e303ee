// The list of module hooks. A module adds its install call here.
#include "core/modules.h"

#include "aquarium/fish_tables.h"
#include "core/game.h"

namespace gf {

void installModules(Game& game) { installFish(game); }

}  // namespace gf
