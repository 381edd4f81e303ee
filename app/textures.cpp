// Texture loading, prepared copies and their lifetime.
#include "app/textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/picture.h"
#include "engine/log.h"

namespace app {
namespace {
constexpr int kDotSize = 64;                 // pixels; particles are drawn at 10-40 px
constexpr int kTileSize = 256;               // pixels of a solid tile
constexpr int kSteadyFrames = 3;             // frames alike before a copy is prepared
constexpr int kPreparedPerFrame = 4;         // each costs a picture decode: spread them out
constexpr std::int64_t kKeepTexture = 300;   // frames a texture stays undrawn (5 s)
constexpr std::int64_t kKeepPrepared = 180;  // frames a prepared copy stays undrawn (3 s)

std::string preparedKey(const std::string& path, const Preparation& p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "|%dx%d%c%c%02x%02x%02x%02x", p.width, p.height, p.flipX ? 'h' : '-',
                p.flipY ? 'v' : '-', p.r, p.g, p.b, p.a);
  return path + buf;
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

void TextureCache::release(Entry& e) {
  if (!e.t.texture) return;
  bytes_ -= static_cast<std::size_t>(e.t.storedWidth) * static_cast<std::size_t>(e.t.storedHeight) * 4;
  SDL_DestroyTexture(e.t.texture);
  e.t.texture = nullptr;
}

void TextureCache::clear() {
  for (auto& [path, e] : textures_) release(e);
  for (auto& [key, e] : preparedTextures_) release(e);
  for (auto& [colour, e] : tiles_) release(e);
  textures_.clear();
  preparedTextures_.clear();
  tiles_.clear();
}

void TextureCache::setResolution(float outputScale) {
  const float r = textureResolution(outputScale);
  if (r == resolution_) return;
  resolution_ = r;
  clear();
}

bool TextureCache::make(const std::string& spritePath, const Preparation* how, Entry& e) {
  const std::filesystem::path file = assetDir_ / (spritePath + ".png");
  SDL_Surface* picture = loadPicture(file);
  if (!picture) {
    if (!reported_[spritePath]) eng::logWarn("textures", "sprite " + spritePath + " missing (" + file.string() + "): not drawn");
    reported_[spritePath] = true;
    return false;
  }
  e.t.width = picture->w;
  e.t.height = picture->h;
  if (how) {
    picture = resized(picture, how->width, how->height);
    if (picture && how->a < 255) picture = withAlpha(picture);
    if (picture) {
      mirror(picture, how->flipX, how->flipY);
      tintPixels(picture, how->r, how->g, how->b, how->a);
    }
  } else if (resolution_ < 1) {
    picture = resized(picture, static_cast<int>(std::lround(picture->w * resolution_)),
                      static_cast<int>(std::lround(picture->h * resolution_)));
  }
  if (!picture) return false;
  const bool opaque = isOpaque(picture);
  e.t.texture = SDL_CreateTextureFromSurface(renderer_, picture);
  e.t.storedWidth = picture->w;
  e.t.storedHeight = picture->h;
  SDL_FreeSurface(picture);
  if (!e.t.texture) {
    if (!reported_[spritePath]) eng::logWarn("textures", "sprite " + spritePath + " cannot be uploaded: " + SDL_GetError());
    reported_[spritePath] = true;
    return false;
  }
  // Opaque pictures unblended: blending them costs fifteen times a copy in software.
  SDL_SetTextureBlendMode(e.t.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  bytes_ += static_cast<std::size_t>(e.t.storedWidth) * static_cast<std::size_t>(e.t.storedHeight) * 4;
  return true;
}

const Texture* TextureCache::get(const std::string& spritePath) {
  auto [it, fresh] = textures_.try_emplace(spritePath);
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (fresh) (void)make(spritePath, nullptr, e);
  return e.t.texture ? &e.t : nullptr;
}

const Texture* TextureCache::loaded(const std::string& spritePath) const {
  auto it = textures_.find(spritePath);
  return it != textures_.end() && it->second.t.texture ? &it->second.t : nullptr;
}

const Texture* TextureCache::prepared(const std::string& spritePath, const Preparation& how) {
  if (!preparing_ || how.width <= 0 || how.height <= 0) return nullptr;
  auto [it, fresh] = preparedTextures_.try_emplace(preparedKey(spritePath, how));
  Entry& e = it->second;
  if (e.t.texture) {
    e.lastUsed = frame_;
    return &e.t;
  }
  if (e.lastUsed == frame_) return nullptr;
  e.streak = e.lastUsed == frame_ - 1 ? e.streak + 1 : 1;
  e.lastUsed = frame_;
  if (e.streak < kSteadyFrames || madeThisFrame_ >= kPreparedPerFrame || reported_.count(spritePath)) return nullptr;
  ++madeThisFrame_;
  return make(spritePath, &how, e) ? &e.t : nullptr;
}

const Texture* TextureCache::solidTile(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const std::uint32_t colour = static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
  auto [it, fresh] = tiles_.try_emplace(colour);
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (fresh) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kTileSize, kTileSize, 32, SDL_PIXELFORMAT_RGB888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    e.t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!e.t.texture) return nullptr;
    e.t.width = e.t.height = e.t.storedWidth = e.t.storedHeight = kTileSize;
    SDL_SetTextureBlendMode(e.t.texture, SDL_BLENDMODE_BLEND);
    bytes_ += static_cast<std::size_t>(kTileSize) * kTileSize * 4;
  }
  return e.t.texture ? &e.t : nullptr;
}

void TextureCache::endFrame() {
  auto sweep = [&](auto& map, std::int64_t keep) {
    for (auto it = map.begin(); it != map.end();) {
      if (frame_ - it->second.lastUsed > keep) {
        release(it->second);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  // Sweeping every frame would walk both maps sixty times a second for nothing.
  if (frame_ % 30 == 0) {
    sweep(textures_, kKeepTexture);
    sweep(preparedTextures_, kKeepPrepared);
    sweep(tiles_, kKeepPrepared);
  }
  ++frame_;
  madeThisFrame_ = 0;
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
