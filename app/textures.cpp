// Texture loading, prepared copies and their lifetime.
#include "app/textures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/packed_sprite.h"
#include "app/picture.h"
#include "app/picture_batch.h"
#include "app/pixel_file.h"
#include "engine/log.h"

namespace app {
namespace {
constexpr int kDotSize = 64;                 // pixels; particles are drawn at 10-40 px
constexpr int kTileSize = 256;               // pixels of a solid tile
constexpr int kSteadyFrames = 3;             // frames alike before a copy is prepared
// Preparing costs a resize and a packing in proportion to the pixels: a frame prepares
// at most this many pixels (one big picture alone when it is over), the rest wait.
constexpr std::int64_t kPreparedPixelsPerFrame = 600'000;
constexpr std::int64_t kKeepTexture = 300;   // frames a texture stays undrawn (5 s)
constexpr std::int64_t kKeepPrepared = 180;  // frames a prepared copy stays undrawn (3 s)
constexpr std::int64_t kKeepPicture = 300;   // frames a decoded picture stays unused (5 s)

}  // namespace

std::size_t TextureCache::PreparedHash::of(std::string_view path, const Preparation& p) {
  const std::uint64_t how = static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.width)) << 40 ^
                            static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.height)) << 16 ^
                            (static_cast<std::uint64_t>(p.r) << 24 | static_cast<std::uint64_t>(p.g) << 16 |
                             static_cast<std::uint64_t>(p.b) << 8 | p.a) ^
                            (p.flipX ? 1ull << 62 : 0) ^ (p.flipY ? 1ull << 63 : 0);
  return std::hash<std::string_view>{}(path) ^ (how * 0x9E3779B97F4A7C15ull);
}

float textureResolution(float outputScale) {
  return std::clamp(std::ceil(outputScale * 8 - 1e-3f) / 8, 0.125f, 1.0f);
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetDir)
    : renderer_(renderer), assetDir_(std::move(assetDir)) {}

TextureCache::~TextureCache() {
  clear();
  if (dot_.texture) SDL_DestroyTexture(dot_.texture);
  if (dotPicture_) SDL_FreeSurface(dotPicture_);
}

void TextureCache::reportRefused(const std::string& spritePath, const std::string& refused) {
  // Kept apart from the missing sprites: the picture itself is there and drawn.
  if (!refused.empty() && refusedReported_.insert(spritePath).second)
    eng::logWarn("textures", "prepared pixels of " + spritePath + " not used (" + refused + "): its PNG is decoded");
}

void TextureCache::release(Entry& e) {
  if (!e.t.texture && !e.t.surface && !e.t.packed) return;
  bytes_ -= e.t.packed ? e.t.packed->bytes()
                       : static_cast<std::size_t>(e.t.storedWidth) * static_cast<std::size_t>(e.t.storedHeight) * 4;
  if (e.t.texture) SDL_DestroyTexture(e.t.texture);
  if (e.t.surface) SDL_FreeSurface(e.t.surface);
  e.t.texture = nullptr;
  e.t.surface = nullptr;
  e.t.packed.reset();
}

void TextureCache::clear(bool keepPictures) {
  for (auto& [path, e] : textures_) release(e);
  for (auto& [key, e] : preparedTextures_) release(e);
  for (auto& [colour, e] : tiles_) release(e);
  if (!keepPictures) {
    for (auto& [path, p] : pictures_) SDL_FreeSurface(p.surface);
    pictures_.clear();
  }
  textures_.clear();
  preparedTextures_.clear();
  tiles_.clear();
  (void)releaseUnusedPixelFiles();
}

void TextureCache::setResolution(float outputScale) {
  const float r = textureResolution(outputScale);
  if (r == resolution_) return;
  resolution_ = r;
  // The decoded pictures are at their natural size whatever the resolution.
  clear(true);
}

void TextureCache::reportMissing(const std::string& spritePath, const std::string& why) {
  if (!reported_[spritePath]) eng::logWarn("textures", why);
  reported_[spritePath] = true;
}

const SDL_Surface* TextureCache::picture(const std::string& spritePath) {
  auto [it, fresh] = pictures_.try_emplace(spritePath);
  Picture& p = it->second;
  p.lastUsed = frame_;
  if (fresh) {
    const std::filesystem::path file = assetDir_ / (spritePath + ".png");
    std::string refused;
    p.surface = loadPicture(file, &refused);
    ++decodes_;
    reportRefused(spritePath, refused);
    if (!p.surface) reportMissing(spritePath, "sprite " + spritePath + " missing (" + file.string() + "): not drawn");
  }
  return p.surface;
}

void TextureCache::preload(const std::vector<std::string>& spritePaths) {
  std::vector<std::string> wanted;
  // Without prepared copies a picture is needed only until its texture is made.
  for (const std::string& path : spritePaths)
    if (!path.empty() && !pictures_.count(path) && (preparing_ || !textures_.count(path))) wanted.push_back(path);
  if (wanted.empty()) return;
  // This thread decodes too.
  PictureBatch batch(assetDir_, wanted, PictureBatch::helpersFor(wanted.size()) - 1);
  adopt(batch);
}

void TextureCache::adopt(PictureBatch& batch) {
  for (PictureBatch::Picture& d : batch.take()) {
    auto [it, fresh] = pictures_.try_emplace(d.spritePath);
    if (!fresh) {  // decoded meanwhile
      SDL_FreeSurface(d.surface);
      continue;
    }
    Picture& p = it->second;
    p.surface = d.surface;
    p.lastUsed = frame_;
    ++decodes_;
    reportRefused(d.spritePath, d.refused);
    if (!p.surface)
      reportMissing(d.spritePath, "sprite " + d.spritePath + " missing (" +
                                      (assetDir_ / (d.spritePath + ".png")).string() + "): not drawn");
  }
}

void TextureCache::setStraight(bool enabled) {
  if (enabled == straight_) return;
  straight_ = enabled;
  for (auto& [key, e] : preparedTextures_) release(e);
  preparedTextures_.clear();
}

bool TextureCache::make(const std::string& spritePath, const Preparation* how, Entry& e) {
  const SDL_Surface* source = picture(spritePath);
  if (!source) return false;
  e.t.width = source->w;
  e.t.height = source->h;
  const int w = how ? how->width : static_cast<int>(std::lround(source->w * resolution_));
  const int h = how ? how->height : static_cast<int>(std::lround(source->h * resolution_));
  const bool untouched = !how || (!how->flipX && !how->flipY && how->r == 255 && how->g == 255 && how->b == 255 &&
                                  how->a == 255);
  SDL_Surface* copy = nullptr;
  if (untouched && w == source->w && h == source->h && isOpaque(source)) {
    // An opaque picture drawn as it is (the tank background): the decoded pixels
    // themselves, shared instead of copied.
    copy = const_cast<SDL_Surface*>(source);
    ++copy->refcount;
  } else {
    copy = resized(SDL_DuplicateSurface(const_cast<SDL_Surface*>(source)), w, h);
    if (copy && how && how->a < 255) copy = withAlpha(copy);
    if (copy && how) {
      mirror(copy, how->flipX, how->flipY);
      tintPixels(copy, how->r, how->g, how->b, how->a);
    }
  }
  // Without prepared copies nothing is made from the picture again: its pixels live on
  // in the texture.
  if (!preparing_) {
    // The texture holds a reference of its own when the picture was shared.
    SDL_FreeSurface(const_cast<SDL_Surface*>(source));
    pictures_.erase(spritePath);
  }
  if (!copy) return false;
  return upload(spritePath, copy, how != nullptr, e);
}

bool TextureCache::upload(const std::string& spritePath, SDL_Surface* copy, bool prepared, Entry& e) {
  const bool opaque = isOpaque(copy);
  e.t.storedWidth = copy->w;
  e.t.storedHeight = copy->h;
  if (prepared && straight_ && opaque) {
    SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_NONE);  // plain row copies
    e.t.surface = copy;
  } else if (prepared && straight_) {
    e.t.packed = PackedSprite::pack(copy);
    SDL_FreeSurface(copy);
    if (!e.t.packed) return false;
    bytes_ += e.t.packed->bytes();
    return true;
  } else {
    e.t.texture = SDL_CreateTextureFromSurface(renderer_, copy);
    SDL_FreeSurface(copy);
    if (!e.t.texture) {
      reportMissing(spritePath, "sprite " + spritePath + " cannot be uploaded: " + SDL_GetError());
      return false;
    }
    // Opaque pictures unblended: blending them costs fifteen times a copy in software.
    SDL_SetTextureBlendMode(e.t.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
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
  auto it = preparedTextures_.find(PreparedLookup{spritePath, how});
  if (it == preparedTextures_.end()) it = preparedTextures_.try_emplace(PreparedKey{spritePath, how}).first;
  Entry& e = it->second;
  if (e.t.texture || e.t.surface || e.t.packed) {
    e.lastUsed = frame_;
    return &e.t;
  }
  if (e.lastUsed == frame_) return nullptr;
  e.streak = e.lastUsed == frame_ - 1 ? e.streak + 1 : 1;
  e.lastUsed = frame_;
  if (reported_.count(spritePath)) return nullptr;
  // An opaque picture blitted as it is costs no copy (the tank background on the first
  // frame): made at once.
  const bool asItIs = straight_ && !how.flipX && !how.flipY && how.r == 255 && how.g == 255 && how.b == 255 &&
                      how.a == 255 && [&] {
                        const SDL_Surface* p = picture(spritePath);
                        return p && isOpaque(p) && p->w == how.width && p->h == how.height;
                      }();
  const std::int64_t pixels = static_cast<std::int64_t>(how.width) * how.height;
  if (!asItIs && (e.streak < kSteadyFrames ||
                  (preparedPixels_ > 0 && preparedPixels_ + pixels > kPreparedPixelsPerFrame)))
    return nullptr;
  if (!asItIs) preparedPixels_ += pixels;
  return make(spritePath, &how, e) ? &e.t : nullptr;
}

bool TextureCache::keep(const std::string& spritePath, const Preparation& how) {
  auto it = preparedTextures_.find(PreparedLookup{spritePath, how});
  if (it == preparedTextures_.end() || !(it->second.t.texture || it->second.t.surface || it->second.t.packed))
    return false;
  it->second.lastUsed = frame_;
  return true;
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
    SDL_SetTextureBlendMode(e.t.texture, SDL_BLENDMODE_BLEND);
    e.t.width = e.t.height = e.t.storedWidth = e.t.storedHeight = kTileSize;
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
    // A picture stays decoded while copies of it are drawn: a new size (a fish grown,
    // a turn) is made from it without reading the file again.
    for (const auto& [key, e] : preparedTextures_)
      if (auto p = pictures_.find(key.path); p != pictures_.end()) p->second.lastUsed = frame_;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
      if (frame_ - it->second.lastUsed > kKeepPicture) {
        SDL_FreeSurface(it->second.surface);
        it = pictures_.erase(it);
      } else {
        ++it;
      }
    }
    (void)releaseUnusedPixelFiles();
  }
  ++frame_;
  preparedPixels_ = 0;
}

const SDL_Surface* TextureCache::dotPicture() {
  if (dotPicture_) return dotPicture_;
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
  dotPicture_ = s;
  return dotPicture_;
}

const Texture* TextureCache::dot() {
  if (dot_.texture) return &dot_;
  const SDL_Surface* s = dotPicture();
  if (!s) return nullptr;
  dot_.texture = SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(s));
  dot_.width = dot_.height = dot_.storedWidth = dot_.storedHeight = kDotSize;
  if (dot_.texture) SDL_SetTextureBlendMode(dot_.texture, SDL_BLENDMODE_BLEND);
  return dot_.texture ? &dot_ : nullptr;
}

}  // namespace app
