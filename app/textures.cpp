// Texture loading with SDL_image. Every picture is converted to the window's ARGB8888
// and pictures without an alpha channel are drawn unblended: these are the software
// renderer's fast paths (a blended opaque background costs fifteen times more).
#include "app/textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace app {
namespace {
constexpr int kDotSize = 64;  // pixels; particles are drawn at 10-40 px

// Converts to ARGB8888 at `resolution` of the picture's size; null on failure. Big
// reductions go in halving steps: one bilinear step would skip pixels and shimmer.
SDL_Surface* prepare(SDL_Surface* picture, float resolution) {
  SDL_Surface* current = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!current || resolution >= 1) return current;
  const int targetW = std::max(1, static_cast<int>(std::lround(picture->w * resolution)));
  const int targetH = std::max(1, static_cast<int>(std::lround(picture->h * resolution)));
  while (current && (current->w != targetW || current->h != targetH)) {
    const int w = std::max(targetW, (current->w + 1) / 2), h = std::max(targetH, (current->h + 1) / 2);
    SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (next && SDL_SoftStretchLinear(current, nullptr, next, nullptr) != 0) {
      SDL_FreeSurface(next);
      next = nullptr;
    }
    SDL_FreeSurface(current);
    current = next;
  }
  return current;
}
}  // namespace

float textureResolution(float outputScale) {
  return std::clamp(std::ceil(outputScale * 8 - 1e-3f) / 8, 0.125f, 1.0f);
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetDir)
    : renderer_(renderer), assetDir_(std::move(assetDir)) {}

TextureCache::~TextureCache() {
  clear();
  if (dot_.texture) SDL_DestroyTexture(dot_.texture);
}

void TextureCache::clear() {
  for (auto& [path, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
  bytes_ = 0;
}

void TextureCache::setResolution(float outputScale) {
  const float r = textureResolution(outputScale);
  if (r == resolution_) return;
  resolution_ = r;
  clear();
}

const Texture* TextureCache::get(const std::string& spritePath) {
  auto it = textures_.find(spritePath);
  if (it != textures_.end()) return it->second.texture ? &it->second : nullptr;
  Texture& t = textures_[spritePath];
  const std::filesystem::path file = assetDir_ / (spritePath + ".png");
  SDL_Surface* picture = IMG_Load(file.string().c_str());
  if (!picture) {
    if (!reported_[spritePath]) eng::logWarn("textures", "sprite " + spritePath + " missing (" + file.string() + "): not drawn");
    reported_[spritePath] = true;
    return nullptr;
  }
  const bool opaque = picture->format->Amask == 0 && !SDL_HasColorKey(picture);
  SDL_Surface* stored = prepare(picture, resolution_);
  t.width = picture->w;
  t.height = picture->h;
  SDL_FreeSurface(picture);
  if (stored) {
    t.texture = SDL_CreateTextureFromSurface(renderer_, stored);
    t.storedWidth = stored->w;
    t.storedHeight = stored->h;
    SDL_FreeSurface(stored);
  }
  if (!t.texture) {
    if (!reported_[spritePath]) eng::logWarn("textures", "sprite " + spritePath + " cannot be uploaded: " + SDL_GetError());
    reported_[spritePath] = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(t.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  bytes_ += static_cast<std::size_t>(t.storedWidth) * static_cast<std::size_t>(t.storedHeight) * 4;
  return &t;
}

const Texture* TextureCache::dot() {
  if (dot_.texture) return &dot_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  const float r = kDotSize / 2.0f;
  for (int y = 0; y < kDotSize; ++y)
    for (int x = 0; x < kDotSize; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      // Solid core with a soft rim, so small dots stay round after scaling.
      const float a = std::clamp((1 - d) / 0.25f, 0.0f, 1.0f);
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255));
    }
  dot_.texture = SDL_CreateTextureFromSurface(renderer_, s);
  dot_.width = dot_.height = dot_.storedWidth = dot_.storedHeight = kDotSize;
  SDL_FreeSurface(s);
  if (dot_.texture) SDL_SetTextureBlendMode(dot_.texture, SDL_BLENDMODE_BLEND);
  return dot_.texture ? &dot_ : nullptr;
}

}  // namespace app
