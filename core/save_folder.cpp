// The default save folder.
#include "core/save_folder.h"

#include <cstdlib>

namespace gf {

// Picks the save folder from the environment; an unset or empty variable falls through to the next
// choice, finally the working directory.
std::filesystem::path defaultSaveFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "glimmerfin";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "glimmerfin";
  return std::filesystem::current_path() / "glimmerfin-save";
}

}  // namespace gf
