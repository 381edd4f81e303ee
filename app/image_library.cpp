// SDL_image, loaded when the window first writes a screenshot rather than with the
// program: pictures are decoded with libpng (app/picture.cpp), and SDL_image's other
// formats (TIFF, WebP, JPEG, ...) are half a dozen libraries the loader would map and
// link before `main`. The program does not link SDL_image; this is the one function it
// calls, loading the library on its first call.
#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

void* library() {
  static void* const handle = SDL_LoadObject(kLibrary);
  return handle;
}

}  // namespace

extern "C" int IMG_SavePNG(SDL_Surface* surface, const char* file) {
  using SavePng = int (*)(SDL_Surface*, const char*);
  static const auto real = library() ? reinterpret_cast<SavePng>(SDL_LoadFunction(library(), "IMG_SavePNG")) : nullptr;
  if (!real) return SDL_SetError("%s cannot be loaded: install the Debian package libsdl2-image-2.0-0", kLibrary);
  return real(surface, file);
}
