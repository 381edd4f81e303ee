// Where saves live: the per-user data folder ($XDG_DATA_HOME/glimmerfin, else
// ~/.local/share/glimmerfin), the same for the window game and the runner.
#pragma once
#include <filesystem>

namespace gf {

[[nodiscard]] std::filesystem::path defaultSaveFolder();

}  // namespace gf
