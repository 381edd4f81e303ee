// SDL_image, loaded when the window first writes a screenshot rather than with the
// program: pictures are decoded with libpng (app/picture.cpp), and SDL_image's other
// formats (TIFF, WebP, JPEG, ...) are half a dozen libraries the loader would map and
// link before `main`. The program does not link SDL_image; this is the one function it
// calls, loading the library on its first call.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/shared_library.h"

namespace {

eng::SharedLibrary image{{.file = "libSDL2_image-2.0.so.0",
                          .logModule = "screenshot",
                          .level = eng::LogLevel::Warning,
                          .withoutIt = "no screenshot is written; install the Debian package libsdl2-image-2.0-0"}};

}  // namespace

extern "C" int IMG_SavePNG(SDL_Surface* surface, const char* file) {
  GF_LOADED_FUNCTION(image, IMG_SavePNG);
  if (!real_fn) return SDL_SetError("%s cannot be loaded: install the Debian package libsdl2-image-2.0-0", image.file());
  return real_fn(surface, file);
}
