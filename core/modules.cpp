// The list of module hooks. A module adds its install call here.
#include "core/modules.h"

#include "core/game.h"

namespace gf {

void installModules(Game& /*game*/) {}

}  // namespace gf
