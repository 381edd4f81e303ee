// Pictures as SDL surfaces before they become textures: loading in the formats the
// software renderer copies fastest, resizing in halving steps, mirroring and tinting.
#pragma once
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace app {

// Decodes a PNG: opaque pictures as XRGB8888 (the window's format: copies are plain
// memory copies), others as ARGB8888 (straight alpha), whatever the PNG's own format
// (palette, grey, 16 bits, a transparent colour, interlaced). Null when unreadable.
[[nodiscard]] SDL_Surface* decodePicture(const std::filesystem::path& file);
// The picture of a PNG: its prepared pixel file mapped when the build made one that
// matches (app/pixel_file.h), else the PNG decoded. `refused` (may be null) says why a
// prepared file there was not used; it stays empty otherwise.
[[nodiscard]] SDL_Surface* loadPicture(const std::filesystem::path& file, std::string* refused = nullptr);
// True when the surface has no alpha channel.
[[nodiscard]] bool isOpaque(const SDL_Surface* picture);
// A copy at w x h pixels, linear filtering in steps of at most a half so that big
// reductions do not skip pixels. Takes ownership of `picture`; null on failure.
[[nodiscard]] SDL_Surface* resized(SDL_Surface* picture, int w, int h);
// Mirrors in place.
void mirror(SDL_Surface* picture, bool horizontal, bool vertical);
// Multiplies every pixel by a colour (straight alpha), in place; the picture must have
// an alpha channel when a < 255.
void tintPixels(SDL_Surface* picture, unsigned char r, unsigned char g, unsigned char b, unsigned char a);
// A copy with an alpha channel (for tinting an opaque picture translucent). Takes
// ownership; null on failure.
[[nodiscard]] SDL_Surface* withAlpha(SDL_Surface* picture);

}  // namespace app
