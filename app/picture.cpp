// Surface operations on 32-bit pictures.
#include "app/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "app/pixel_file.h"

namespace app {

bool isOpaque(const SDL_Surface* picture) { return picture->format->Amask == 0; }

SDL_Surface* loadPicture(const std::filesystem::path& file, std::string* refused) {
  if (SDL_Surface* mapped = mapPixelFile(file, refused)) return mapped;
  return decodePicture(file);
}

SDL_Surface* decodePicture(const std::filesystem::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return nullptr;
  const bool opaque = raw->format->Amask == 0 && !SDL_HasColorKey(raw);
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return converted;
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
