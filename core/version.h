// The game's name and version.
#pragma once

namespace gf {
const char* gameName();
const char* gameVersion();
}  // namespace gf
