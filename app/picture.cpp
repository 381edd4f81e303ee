// Surface operations on 32-bit pictures, and PNGs decoded with libpng straight into
// them (no second pass to convert the decoded rows).
#include "app/picture.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <utility>

#include "app/pixel_file.h"

namespace app {
namespace {

// libpng reports errors by a long jump back into decodeRows; no C++ object with a
// destructor lives between the two.
void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

// Reads the rows of an opened PNG straight into a new surface in the window's formats:
// libpng expands palettes, grey and transparency keys, drops 16-bit precision, orders
// the bytes blue, green, red (little-endian XRGB/ARGB) and fills in the fourth byte.
SDL_Surface* decodeRows(std::FILE* file) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  SDL_Surface* volatile surface = nullptr;
  png_bytep* volatile rows = nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    SDL_free(rows);
    SDL_FreeSurface(surface);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return nullptr;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  const png_byte type = png_get_color_type(png, info);
  const bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);
  png_set_strip_16(png);
  if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  png_set_bgr(png);
  // The unused fourth byte of an opaque pixel is 0, as in SDL's own XRGB pixels.
  if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  (void)png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const int w = static_cast<int>(png_get_image_width(png, info));
  const int h = static_cast<int>(png_get_image_height(png, info));
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
  rows = static_cast<png_bytep*>(SDL_malloc(sizeof(png_bytep) * static_cast<std::size_t>(h)));
  if (!surface || !rows || png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_longjmp(png, 1);
  for (int y = 0; y < h; ++y) rows[y] = static_cast<png_bytep>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  SDL_free(rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return surface;
}

}  // namespace

bool isOpaque(const SDL_Surface* picture) { return picture->format->Amask == 0; }

SDL_Surface* loadPicture(const std::filesystem::path& file, std::string* refused) {
  if (SDL_Surface* mapped = mapPixelFile(file, refused)) return mapped;
  return decodePicture(file);
}

SDL_Surface* decodePicture(const std::filesystem::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return nullptr;
  SDL_Surface* surface = decodeRows(f);
  std::fclose(f);
  return surface;
}

SDL_Surface* resized(SDL_Surface* picture, int targetW, int targetH) {
  SDL_Surface* current = picture;
  targetW = std::max(1, targetW);
  targetH = std::max(1, targetH);
  while (current && (current->w != targetW || current->h != targetH)) {
    // Halve while far above the target; enlarge or finish in one step.
    const int w = targetW < current->w ? std::max(targetW, (current->w + 1) / 2) : targetW;
    const int h = targetH < current->h ? std::max(targetH, (current->h + 1) / 2) : targetH;
    SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, current->format->format);
    if (next && SDL_SoftStretchLinear(current, nullptr, next, nullptr) != 0) {
      SDL_FreeSurface(next);
      next = nullptr;
    }
    SDL_FreeSurface(current);
    current = next;
  }
  return current;
}

void mirror(SDL_Surface* picture, bool horizontal, bool vertical) {
  auto* base = static_cast<Uint8*>(picture->pixels);
  const int w = picture->w, h = picture->h, pitch = picture->pitch;
  if (horizontal)
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(base + y * pitch);
      std::reverse(row, row + w);
    }
  if (vertical)
    for (int y = 0; y < h / 2; ++y)
      std::swap_ranges(base + y * pitch, base + y * pitch + w * 4, base + (h - 1 - y) * pitch);
}

void tintPixels(SDL_Surface* picture, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
  if (r == 255 && g == 255 && b == 255 && a == 255) return;
  const SDL_PixelFormat* f = picture->format;
  for (int y = 0; y < picture->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      Uint8 pr, pg, pb, pa;
      SDL_GetRGBA(row[x], f, &pr, &pg, &pb, &pa);
      row[x] = SDL_MapRGBA(f, static_cast<Uint8>(pr * r / 255), static_cast<Uint8>(pg * g / 255),
                           static_cast<Uint8>(pb * b / 255), static_cast<Uint8>(pa * a / 255));
    }
  }
}

SDL_Surface* withAlpha(SDL_Surface* picture) {
  if (!isOpaque(picture)) return picture;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(picture);
  return argb;
}

}  // namespace app
