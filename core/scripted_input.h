// Pressing controls by their path, as a script does: the headless runner's `tap` and
// `call`, and the window game's `--do` use the same rules and messages.
#pragma once
#include <string>

namespace eng {
class World;
}

namespace gf {

// Whole text as an int / a float; false when anything else is in it (scripts' arguments).
[[nodiscard]] bool parseIntArg(const std::string& text, int* out);
[[nodiscard]] bool parseFloatArg(const std::string& text, float* out);

// A tap delivered straight to the object at `path`. False with a message when there is
// no such object or it is not shown; `used` tells whether a control took the tap.
[[nodiscard]] bool tapByPath(eng::World& world, const std::string& path, bool* used, std::string* error);

// Runs the public operation `op` of the object at `path` (its first component that has
// it); `arg` is read as the operation's kind: int, float, text, or an object path.
// False with a message when the object, the operation or the argument is wrong.
[[nodiscard]] bool callByPath(eng::World& world, const std::string& path, const std::string& op,
                              const std::string& arg, std::string* error);

}  // namespace gf
