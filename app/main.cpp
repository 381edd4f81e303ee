// glimmerfin: the game in a window. Parses the flags and runs the app.
#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/launch_time.h"
#include "app/options.h"

int main(int argc, char** argv) {
  const app::LaunchTime launch =
      app::launchTime(std::getenv("GF_LAUNCH_NS"), std::chrono::steady_clock::now(), std::chrono::system_clock::now());
#if defined(__GLIBC__)
  // Pictures are decoded into big temporary buffers. With glibc's sliding threshold those
  // land on the heap after the first few and their memory is never handed back (30 MB
  // in a full tank); a fixed threshold keeps them in mappings that are returned on free.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  app::AppOptions options;
  std::string error;
  if (!app::parseOptions(args, options, &error)) {
    std::fprintf(stderr, "glimmerfin: %s\n%s", error.c_str(), app::kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(app::kUsage, stdout);
    return 0;
  }
  auto game = app::App::create(options, launch, &error);
  if (!game) {
    std::fprintf(stderr, "glimmerfin: %s\n", error.c_str());
    // A player who started the game from a desktop sees no terminal.
    if (!options.headless && options.screenshot.empty() && options.frames == 0)
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Glimmerfin", error.c_str(), nullptr);
    return 1;
  }
  return game->run();
}
