// The game's name and version, shown in logs and the runner's help.
#include "core/version.h"

namespace gf {
const char* gameName() { return "Glimmerfin"; }
const char* gameVersion() { return "0.1.0"; }
}  // namespace gf
