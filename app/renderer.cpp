// Drawing of the draw list with SDL_Renderer. Sprites go through RenderCopy (turned and
// mirrored ones through RenderCopyEx, or a prepared copy in software), radial fills and
// turned plain rectangles through RenderGeometry.
#include "app/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/draw_geometry.h"
#include "app/packed_sprite.h"
#include "app/text_renderer.h"
#include "app/textures.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace app {
namespace {

// Drawables more than the frame before that make a frame decode its new pictures
// together first.
constexpr std::size_t kBurstDrawables = 16;

// More parts of the canvas to draw again than this: the whole canvas is drawn instead.
constexpr std::size_t kMostParts = 48;
// Frames that do not look for parts after parts did not pay; twice as many after each
// further miss in a row, up to 16 times as many (looking costs two frames a little with
// a thousand fish, for whom parts never pay: seldom enough not to be felt).
constexpr int kSkipParts = 15;
constexpr int kMostSkipDoublings = 4;

// Below this opacity nothing shows (under two of 255 levels); scenes use such images as
// invisible tap areas, and blending them costs as much as a visible picture.
constexpr float kInvisibleAlpha = 2.0f / 255;

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(eng::clamp01(v) * 255)); }
SDL_Color toSdl(eng::Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

void tint(SDL_Texture* t, eng::Color c) {
  SDL_SetTextureColorMod(t, toByte(c.r), toByte(c.g), toByte(c.b));
  SDL_SetTextureAlphaMod(t, toByte(c.a));
}

// The sprite an item shows now: its object's animator's current frame, else its own
// sprite (the draw list found the animator; the world is not changed while drawing).
const std::string& shownSprite(const eng::DrawItem& item, const std::string& own) {
  if (const eng::Animator* anim = item.animator; anim && anim->enabled()) {
    const std::string& frame = anim->currentFrame();
    if (!frame.empty()) return frame;
  }
  return own;
}

// A picture drawn within a pixel of its stored size is drawn at exactly that size on
// whole pixels: a plain copy (the software renderer's fast path) and crisp on any.
void snapToPixels(SDL_FRect& dst, const SDL_Rect& src) {
  if (std::fabs(dst.w - static_cast<float>(src.w)) >= 1 || std::fabs(dst.h - static_cast<float>(src.h)) >= 1) return;
  dst.x = std::round(dst.x + (dst.w - static_cast<float>(src.w)) / 2);
  dst.y = std::round(dst.y + (dst.h - static_cast<float>(src.h)) / 2);
  dst.w = static_cast<float>(src.w);
  dst.h = static_cast<float>(src.h);
}

// Particle opacity over its life: a quick fade-in, a long fade-out.
float lifeFade(float age, float lifetime) {
  if (lifetime <= 0) return 0;
  const float t = age / lifetime;
  return std::clamp(std::min(t / 0.08f, (1 - t) / 0.35f), 0.0f, 1.0f);
}

}  // namespace

std::vector<std::string> shownSprites(const std::vector<eng::DrawItem>& items) {
  std::vector<std::string> sprites;
  for (const eng::DrawItem& item : items) {
    // What the drawing skips as invisible is not decoded either (faded-out pictures,
    // invisible tap areas).
    if (item.kind == eng::DrawKind::Image) {
      const auto& img = static_cast<const eng::Image&>(*item.component);
      if (img.color.a >= kInvisibleAlpha) sprites.push_back(shownSprite(item, img.sprite));
    } else if (item.kind == eng::DrawKind::Sprite) {
      const auto& sr = static_cast<const eng::SpriteRenderer&>(*item.component);
      if (sr.color.a >= kInvisibleAlpha) sprites.push_back(shownSprite(item, sr.sprite));
    } else if (item.kind == eng::DrawKind::Particles) {
      sprites.push_back(static_cast<const eng::ParticleSystem&>(*item.component).sprite);
    }
  }
  return sprites;
}

Renderer::Renderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts, SDL_Surface* target)
    : renderer_(renderer), target_(target), textures_(textures), texts_(texts) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string(info.name) == "software";
}

SDL_Surface* Renderer::straightTarget() const {
  if (!software_ || !textures_.preparing()) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* s = target_ ? target_ : window ? SDL_GetWindowSurface(window) : nullptr;
  // Packed pictures are in the XRGB layout of 32-bit windows.
  const bool layout = s && (s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888);
  return layout && !SDL_MUSTLOCK(s) ? s : nullptr;
}

void Renderer::flushQueue() {
  if (queued_) SDL_RenderFlush(renderer_);
  queued_ = false;
  // The renderer sets the surface's clip for its own commands.
  SDL_SetClipRect(straight_, &clip_);
}

void Renderer::beginSdl() {
  // The renderer's own drawing comes after everything planned before it.
  runOps();
  queued_ = true;
}

void Renderer::setDrawThreads(int threads) {
  drawThreads_ = std::max(1, threads);
  if (pool_ && pool_->threads() != drawThreads_) pool_.reset();
}

namespace {
// Bands per drawing thread: more bands than threads even out a frame whose items crowd
// some rows (the fish swim in the middle, the counters sit at the top).
constexpr int kBandsPerThread = 4;
constexpr int kLeastBandRows = 8;
}  // namespace

PixelBands Renderer::bandsFor(const PixelOps& ops) const {
  const int rows = ops.bottom() - ops.top();
  int bands = drawBands > 0 ? drawBands
                            : drawThreads_ == 1 ? 1 : std::min(drawThreads_ * kBandsPerThread, rows / kLeastBandRows);
  bands = std::clamp(bands, 1, std::max(1, rows));
  return PixelBands{&ops,
                    PixelTarget{static_cast<std::uint32_t*>(straight_->pixels), straight_->pitch / 4, 0, 0, straight_->w,
                                straight_->h},
                    ops.top(), rows, bands};
}

void Renderer::launchOps() {
  if (ops_.empty() || !straight_ || drawThreads_ == 1) return;
  settleOps();
  flushQueue();
  std::swap(ops_, launched_);
  launchedBands_ = bandsFor(launched_);
  if (!pool_) pool_ = std::make_unique<BandPool>(drawThreads_);
  pool_->start(launchedBands_.bands, &PixelBands::draw, &launchedBands_);
  ++stats_.batches;
}

void Renderer::settleOps() {
  if (launched_.empty()) return;
  pool_->finish();
  launched_.clear();
}

void Renderer::runOps() {
  settleOps();
  if (ops_.empty() || !straight_) {
    ops_.clear();
    return;
  }
  flushQueue();
  const PixelBands job = bandsFor(ops_);
  if (job.bands > 1 && drawThreads_ > 1 && !pool_) pool_ = std::make_unique<BandPool>(drawThreads_);
  if (pool_ && job.bands > 1) pool_->run(job.bands, &PixelBands::draw, &job);
  else PixelBands::draw(&job, 0);
  ++stats_.batches;
  ops_.clear();
}

void Renderer::blitPacked(const PackedSprite& picture, int x, int y, const SDL_Rect& within, std::uint8_t alpha) {
  SDL_Rect clip;
  if (SDL_IntersectRect(&within, &clip_, &clip)) ops_.packed(picture, x, y, clip, alpha);
}

void Renderer::blit(const Texture& picture, int x, int y, const SDL_Rect& within) {
  if (picture.packed) {
    blitPacked(*picture.packed, x, y, within);
    return;
  }
  SDL_Rect clip, at{x, y, picture.storedWidth, picture.storedHeight}, cut;
  if (!SDL_IntersectRect(&within, &clip_, &clip) || !SDL_IntersectRect(&at, &clip, &cut)) return;
  // An opaque copy (blended as none) is a copy of its rows: kept as they are in the
  // same format, made opaque into one with alpha, as SDL's own blit does.
  const SDL_Surface* s = picture.surface;
  const Uint32 from = s->format->format, to = straight_->format->format;
  if (!SDL_MUSTLOCK(s) && (from == to || (from == SDL_PIXELFORMAT_RGB888 && to == SDL_PIXELFORMAT_ARGB8888))) {
    const bool same = from == to;
    ops_.copy(static_cast<const std::uint32_t*>(s->pixels), s->pitch / 4, x, y, same ? 0xffffffffu : 0x00ffffffu,
              same ? 0u : 0xff000000u, cut);
    return;
  }
  runOps();
  flushQueue();
  SDL_SetClipRect(straight_, &clip);
  SDL_BlitSurface(picture.surface, nullptr, straight_, &at);
  SDL_SetClipRect(straight_, &clip_);
}

void Renderer::copyStill(const SDL_Rect& area) {
  // The part of the still layer under `area`, drawn band by band; the layer's corner
  // goes with the operation, so nothing of this frame is read while the bands are drawn.
  struct Copy {
    static void draw(const void* layer, const PixelTarget& t, const PixelOp& op) {
      static_cast<const StaticLayer*>(layer)->copyTo(t, t.clipX - op.x, t.clipY - op.y);
    }
  };
  SDL_Rect cut;
  if (SDL_IntersectRect(&area, &clip_, &cut)) ops_.call(&Copy::draw, &still_, cut, stillX_, stillY_);
}

bool Renderer::coversCanvas(const eng::DrawItem& item) {
  if (item.kind != eng::DrawKind::Image && item.kind != eng::DrawKind::Sprite) return false;
  if (item.rotation != 0 || item.size.x == 0 || item.size.y == 0) return false;
  std::string sprite;
  if (item.kind == eng::DrawKind::Image) {
    const auto& img = static_cast<const eng::Image&>(*item.component);
    if (img.color.a < 1 || img.fillMethod != eng::FillMethod::None) return false;
    sprite = shownSprite(item, img.sprite);
  } else {
    const auto& sr = static_cast<const eng::SpriteRenderer&>(*item.component);
    if (sr.color.a < 1) return false;
    sprite = shownSprite(item, sr.sprite);
  }
  if (sprite.empty()) return false;
  const Texture* loaded = textures_.loaded(sprite);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  const bool opaque = straight_ ? [&] {
    const SDL_Surface* p = textures_.picture(sprite);
    return p && p->format->Amask == 0;
  }() : loaded && SDL_GetTextureBlendMode(loaded->texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
  if (!opaque) return false;
  const eng::Vec2 centre = box_.toPixels(item.position.xy());
  const float hw = std::fabs(item.size.x) / 2 * box_.scale, hh = std::fabs(item.size.y) / 2 * box_.scale;
  // Within half a pixel: the picture is snapped to whole pixels when drawn.
  return centre.x - hw <= static_cast<float>(clip_.x) + 0.5f && centre.y - hh <= static_cast<float>(clip_.y) + 0.5f &&
         centre.x + hw >= static_cast<float>(clip_.x + clip_.w) - 0.5f &&
         centre.y + hh >= static_cast<float>(clip_.y + clip_.h) - 0.5f;
}

RenderStats Renderer::draw(const eng::World& world, const Letterbox& box) {
  box_ = screenBox_ = tankBox_ = box;
  tank_ = nullptr;
  stats_ = {};
  textures_.setResolution(box.scale);
  straight_ = straightTarget();
  textures_.setStraight(straight_ != nullptr);
  texts_.setStraight(straight_ != nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const PixelRect c = box.canvas();
  clip_ = SDL_Rect{static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)),
                   static_cast<int>(std::lround(c.w)), static_cast<int>(std::lround(c.h))};
  const SDL_Rect clip = clip_;
  const std::vector<eng::DrawItem>& items = drawList_.build(world);
  stats_.items = static_cast<int>(items.size());
  // Many drawables at once (the restored fish of a tank, a shop page) bring many new
  // pictures: decoded together too, rather than one after another as they are drawn.
  const bool burst = items.size() >= drawnBefore_ + kBurstDrawables;
  drawnBefore_ = items.size();
  if (preload_ || burst) {
    preload_ = false;
    textures_.preload(shownSprites(items));
  }

  // The canvas in the water colour and the bars in black, each pixel written once and
  // unblended (a clear plus a fill would write the whole output twice). The water is
  // left out under a tank background that hides all of it.
  const int outW = static_cast<int>(box.outputWidth), outH = static_cast<int>(box.outputHeight);
  const SDL_Rect bars[4] = {{0, 0, clip.x, outH},
                            {clip.x + clip.w, 0, outW - clip.x - clip.w, outH},
                            {clip.x, 0, clip.w, clip.y},
                            {clip.x, clip.y + clip.h, clip.w, outH - clip.y - clip.h}};
  const bool covered = !items.empty() && coversCanvas(items.front());
  const bool water = !covered;
  if (covered && straight_) {
    // The tank picture on whole pixels; what is on it moves by the same fraction.
    const eng::DrawItem& t = items.front();
    tank_ = t.object;
    const eng::Vec2 centre = box.toPixels(t.position.xy());
    const float left = centre.x - std::fabs(t.size.x) / 2 * box.scale, top = centre.y - std::fabs(t.size.y) / 2 * box.scale;
    tankBox_.offsetX += std::round(left) - left;
    tankBox_.offsetY += std::round(top) - top;
  }
  const SDL_Color bg = toSdl(background);
  std::size_t first = 0;
  if (straight_) {
    SDL_SetClipRect(straight_, nullptr);
    fillBars(items, bars);
    SDL_SetClipRect(straight_, &clip);
    if (keepStillLayer) first = static_cast<std::size_t>(showStillLayer(items, covered));
    else still_.drop();
    if (water && first == 0) ops_.fill(SDL_MapRGB(straight_->format, bg.r, bg.g, bg.b), clip);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    fillBars(items, bars);
    if (water) {
      SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(renderer_, &clip);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderSetClipRect(renderer_, &clip);
  std::vector<SDL_Rect> parts;  // empty: the whole canvas
  if (first > 0) parts = repaintParts(items, first);
  else last_.valid = false;
  auto drawItem = [&](const eng::DrawItem& item) {
    box_ = boxFor(item);
    switch (item.kind) {
      case eng::DrawKind::Image: drawImage(item); break;
      case eng::DrawKind::Sprite: drawSprite(item); break;
      case eng::DrawKind::Text: drawText(item); break;
      case eng::DrawKind::Particles: drawParticles(item); break;
    }
  };
  if (first > 0 && parts.empty()) copyStill(clip_);
  // The other threads start on the frame's ground (the still layer's copy, the water)
  // while this one plans the items over it.
  if (parts.empty()) launchOps();
  if (parts.empty()) {
    for (std::size_t i = first; i < items.size(); ++i) drawItem(items[i]);
  } else {
    // Only where something changed since the last frame: the layer copied back and
    // every item over it drawn again, cut to each part.
    stats_.parts = static_cast<int>(parts.size());
    for (const SDL_Rect& part : parts) {
      flushQueue();
      clip_ = part;
      SDL_SetClipRect(straight_, &clip_);
      SDL_RenderSetClipRect(renderer_, &clip_);
      copyStill(part);
      for (std::size_t i = first; i < items.size(); ++i) {
        const SDL_Rect& area = last_.pieces[i - first].area;
        if (SDL_HasIntersection(&area, &part)) drawItem(items[i]);
      }
    }
    flushQueue();
    clip_ = clip;
    SDL_SetClipRect(straight_, &clip_);
  }
  box_ = screenBox_;
  runOps();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (straight_) {
    // Whatever follows (a screenshot, the present) sees every blit and command.
    SDL_RenderFlush(renderer_);
    queued_ = false;
  }
  texts_.endFrame();
  textures_.endFrame();
  return stats_;
}

bool Renderer::culled(const eng::DrawItem& item) const {
  // Items of unknown size (natural size, not yet loaded) are checked once drawn.
  if (item.size.x == 0 && item.size.y == 0) return false;
  return offCanvas(box_.toPixels(item.position.xy()), std::hypot(item.size.x, item.size.y) / 2 * box_.scale);
}

bool Renderer::offCanvas(eng::Vec2 p, float r) const {
  const PixelRect c = box_.canvas();
  return p.x + r < c.x || p.y + r < c.y || p.x - r > c.x + c.w || p.y - r > c.y + c.h;
}

void Renderer::drawImage(const eng::DrawItem& item) {
  const auto& img = static_cast<const eng::Image&>(*item.component);
  if (img.color.a < kInvisibleAlpha || culled(item)) return;
  const std::string& sprite = shownSprite(item, img.sprite);
  if (sprite.empty()) drawPlain(item, img.fillMethod, img.fillAmount(), img.color);
  else drawPicture(sprite, item, img.fillMethod, img.fillAmount(), false, img.color);
}

void Renderer::drawSprite(const eng::DrawItem& item) {
  const auto& sr = static_cast<const eng::SpriteRenderer&>(*item.component);
  if (sr.color.a < kInvisibleAlpha || culled(item)) return;
  const std::string& sprite = shownSprite(item, sr.sprite);
  if (!sprite.empty()) drawPicture(sprite, item, eng::FillMethod::None, 1, sr.flipX, sr.color);
}

void Renderer::drawPlain(const eng::DrawItem& item, eng::FillMethod method, float amount, eng::Color color) {
  const eng::Vec2 half{std::fabs(item.size.x) / 2, std::fabs(item.size.y) / 2};
  if (half.x == 0 || half.y == 0) return;
  const bool flipX = item.size.x < 0, flipY = item.size.y < 0;
  if (method == eng::FillMethod::Radial360) {
    drawRadial(nullptr, item, half, flipX, flipY, amount, color);
    return;
  }
  const FillCut cut = linearFill(method, amount, flipX, flipY);
  if (cut.x1 <= cut.x0 || cut.y1 <= cut.y0) return;
  const SDL_Color c = toSdl(color);
  ++stats_.drawn;
  if (item.rotation == 0) {
    const eng::Vec2 centre = box_.toPixels(item.position.xy());
    const float s = box_.scale;
    const SDL_FRect dst{centre.x + cut.x0 * half.x * s, centre.y - cut.y1 * half.y * s,
                        (cut.x1 - cut.x0) * half.x * s, (cut.y1 - cut.y0) * half.y * s};
    if (straight_) {
      fillPlanned(straightFill(dst, c));
      return;
    }
    if (c.a < 255 && textures_.preparing() && fillTiled(dst, c)) return;
    // Opaque fills unblended: the software renderer blends every pixel otherwise.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    beginSdl();
    SDL_RenderFillRectF(renderer_, &dst);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // A turned rectangle: its four corners through the geometry path.
  const eng::Vec2 corners[4] = {{cut.x0, cut.y1}, {cut.x1, cut.y1}, {cut.x1, cut.y0}, {cut.x0, cut.y0}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const eng::Vec2 p = placePoint(box_, item.position.xy(), item.rotation, {corners[i].x * half.x, corners[i].y * half.y});
    v[i] = SDL_Vertex{{p.x, p.y}, c, {0, 0}};
  }
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  beginSdl();
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

bool Renderer::fillTiled(const SDL_FRect& area, SDL_Color c) {
  const Texture* tile = textures_.solidTile(c.r, c.g, c.b);
  if (!tile) return false;
  // Whole pixels, so every tile is a plain copy.
  const int x0 = static_cast<int>(std::lround(area.x)), y0 = static_cast<int>(std::lround(area.y));
  const int x1 = static_cast<int>(std::lround(area.x + area.w)), y1 = static_cast<int>(std::lround(area.y + area.h));
  SDL_SetTextureAlphaMod(tile->texture, c.a);
  for (int y = y0; y < y1; y += tile->storedHeight)
    for (int x = x0; x < x1; x += tile->storedWidth) {
      const int w = std::min(tile->storedWidth, x1 - x), h = std::min(tile->storedHeight, y1 - y);
      const SDL_Rect src{0, 0, w, h}, dst{x, y, w, h};
      beginSdl();
      SDL_RenderCopy(renderer_, tile->texture, &src, &dst);
    }
  return true;
}

void Renderer::drawPicture(const std::string& sprite, const eng::DrawItem& item, eng::FillMethod method, float amount,
                           bool flip, eng::Color color) {
  const Texture* texture = nullptr;
  eng::Vec2 half = item.size * 0.5f;
  if (half.x == 0 && half.y == 0) {
    // No rectangle given: the picture's own size, scaled with the object.
    if (!(texture = textures_.get(sprite))) return;
    const eng::Vec3 s = item.object->transform().lossyScale();
    half = {texture->width * s.x / 2, texture->height * s.y / 2};
  }
  if (half.x == 0 || half.y == 0) return;
  const bool flipX = (half.x < 0) != flip, flipY = half.y < 0;
  half = {std::fabs(half.x), std::fabs(half.y)};
  if (method == eng::FillMethod::Radial360) {
    if (straight_ && item.rotation == 0 && drawPieStraight(sprite, item, half, flipX, flipY, amount, color)) return;
    if (texture || (texture = textures_.get(sprite))) drawRadial(texture, item, half, flipX, flipY, amount, color);
    return;
  }
  const FillCut cut = linearFill(method, amount, flipX, flipY);
  if (cut.x1 <= cut.x0 || cut.y1 <= cut.y0) return;
  const eng::Vec2 centre = box_.toPixels(item.position.xy());
  const float s = box_.scale;
  if (offCanvas(centre, std::hypot(half.x, half.y) * s)) return;
  SDL_FRect dst{centre.x + cut.x0 * half.x * s, centre.y - cut.y1 * half.y * s, (cut.x1 - cut.x0) * half.x * s,
                (cut.y1 - cut.y0) * half.y * s};
  if (dst.w < 0.25f || dst.h < 0.25f) return;
  const SDL_Color c = toSdl(color);

  // A still picture that is scaled, mirrored or tinted: a prepared copy when there is
  // one, unless the plain texture is already loaded at this very size.
  if (straight_ && item.rotation == 0) {
    const LayerDraw d = straightPicture(sprite, centre, half, flipX, flipY, cut, dst, c);
    if (const Texture* p = textures_.prepared(sprite, d.how); p && (p->surface || p->packed)) {
      blitPlanned(*p, d);
      ++stats_.drawn;
      ++stats_.prepared;
      return;
    }
  } else if (item.rotation == 0 && cut == FillCut{}) {
    const bool untouched = !flipX && !flipY && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    const Texture* loaded = texture ? texture : textures_.loaded(sprite);
    const bool plainFits = untouched && loaded && std::fabs(dst.w - static_cast<float>(loaded->storedWidth)) < 1 &&
                           std::fabs(dst.h - static_cast<float>(loaded->storedHeight)) < 1;
    if (!plainFits) {
      const Preparation how{static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h)), flipX, flipY,
                            c.r, c.g, c.b, c.a};
      if (const Texture* p = textures_.prepared(sprite, how)) {
        snapToPixels(dst, SDL_Rect{0, 0, p->storedWidth, p->storedHeight});
        beginSdl();
        SDL_RenderCopyF(renderer_, p->texture, nullptr, &dst);
        ++stats_.drawn;
        ++stats_.prepared;
        return;
      }
    }
  }

  if (straight_ && item.rotation == 0) {
    // Not prepared yet (a size of a moment, or waiting for its turn): drawn straight
    // from the decoded picture, without making a texture of it.
    if (const SDL_Surface* picture = textures_.picture(sprite)) {
      const int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
      const SDL_FRect whole{centre.x - half.x * s, centre.y - half.y * s, 2 * half.x * s, 2 * half.y * s};
      const int wx = static_cast<int>(std::lround(whole.x)), wy = static_cast<int>(std::lround(whole.y));
      SDL_Rect within{x0, y0, static_cast<int>(std::lround(dst.x + dst.w)) - x0,
                      static_cast<int>(std::lround(dst.y + dst.h)) - y0}, clip;
      if (!SDL_IntersectRect(&within, &clip_, &clip)) return;
      ops_.scaled(picture, wx, wy, static_cast<int>(std::lround(whole.x + whole.w)) - wx,
                  static_cast<int>(std::lround(whole.y + whole.h)) - wy, flipX, flipY, c.r, c.g, c.b, c.a, clip);
      ++stats_.drawn;
    }
    return;
  }
  if (!texture && !(texture = textures_.get(sprite))) return;  // missing: logged once, not drawn
  const SDL_Rect src{static_cast<int>(std::lround(cut.u0 * texture->storedWidth)),
                     static_cast<int>(std::lround(cut.v0 * texture->storedHeight)),
                     std::max(1, static_cast<int>(std::lround((cut.u1 - cut.u0) * texture->storedWidth))),
                     std::max(1, static_cast<int>(std::lround((cut.v1 - cut.v0) * texture->storedHeight)))};
  snapToPixels(dst, src);
  tint(texture->texture, color);
  ++stats_.drawn;
  const int flipMode = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (item.rotation == 0 && flipMode == 0) {
    beginSdl();
    SDL_RenderCopyF(renderer_, texture->texture, &src, &dst);
    return;
  }
  // Turn about the object's centre, which a fill may have moved off the cut's centre.
  const SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
  beginSdl();
  SDL_RenderCopyExF(renderer_, texture->texture, &src, &dst, -item.rotation, &pivot,
                    static_cast<SDL_RendererFlip>(flipMode));
}

LayerDraw Renderer::straightPicture(const std::string& sprite, eng::Vec2 centre, eng::Vec2 half, bool flipX,
                                    bool flipY, const FillCut& cut, const SDL_FRect& dst, SDL_Color c) const {
  // The whole picture is prepared and a fill shows the part it cuts: a bar that fills up
  // uses one copy.
  const float s = box_.scale;
  SDL_FRect whole{centre.x - half.x * s, centre.y - half.y * s, 2 * half.x * s, 2 * half.y * s};
  LayerDraw d;
  d.kind = LayerDraw::Kind::Picture;
  d.sprite = sprite;
  d.how = Preparation{static_cast<int>(std::lround(whole.w)), static_cast<int>(std::lround(whole.h)), flipX, flipY,
                      c.r, c.g, c.b, c.a};
  snapToPixels(whole, SDL_Rect{0, 0, d.how.width, d.how.height});
  d.x = static_cast<int>(std::lround(whole.x));
  d.y = static_cast<int>(std::lround(whole.y));
  if (cut != FillCut{}) {
    d.cut = true;
    d.withinX = static_cast<int>(std::lround(dst.x));
    d.withinY = static_cast<int>(std::lround(dst.y));
    d.withinW = static_cast<int>(std::lround(dst.x + dst.w)) - d.withinX;
    d.withinH = static_cast<int>(std::lround(dst.y + dst.h)) - d.withinY;
  }
  return d;
}

LayerDraw Renderer::straightFill(const SDL_FRect& dst, SDL_Color c) {
  LayerDraw d;
  d.kind = LayerDraw::Kind::Fill;
  d.x = static_cast<int>(std::lround(dst.x));
  d.y = static_cast<int>(std::lround(dst.y));
  d.how = Preparation{static_cast<int>(std::lround(dst.x + dst.w)) - d.x, static_cast<int>(std::lround(dst.y + dst.h)) - d.y,
                      false, false, c.r, c.g, c.b, c.a};
  return d;
}

void Renderer::blitPlanned(const Texture& picture, const LayerDraw& d) {
  blit(picture, d.x, d.y, d.cut ? SDL_Rect{d.withinX, d.withinY, d.withinW, d.withinH} : clip_);
}

void Renderer::fillPlanned(const LayerDraw& d) {
  const Preparation& c = d.how;
  const SDL_Rect r{d.x, d.y, c.width, c.height};
  if (c.a == 255) {
    SDL_Rect cut;
    if (SDL_IntersectRect(&r, &clip_, &cut)) ops_.fill(SDL_MapRGB(straight_->format, c.r, c.g, c.b), cut);
  } else {
    ops_.blend(r, c.r, c.g, c.b, c.a, clip_);
  }
}

void Renderer::drawPlanned(const LayerDraw& d) {
  if (d.kind == LayerDraw::Kind::Fill) fillPlanned(d);
  if (d.kind == LayerDraw::Kind::Text)
    if (const TextPicture* pic = texts_.find(d.sprite); pic && pic->packed)
      blitPacked(*pic->packed, d.x, d.y, clip_, d.how.a);
  if (d.kind != LayerDraw::Kind::Picture) return;
  if (const Texture* p = textures_.prepared(d.sprite, d.how); p && (p->surface || p->packed)) blitPlanned(*p, d);
}

const Letterbox& Renderer::boxFor(const eng::DrawItem& item) const {
  if (!tank_) return screenBox_;
  for (const eng::GameObject* o = item.object; o; o = o->parent())
    if (o == tank_) return tankBox_;
  return screenBox_;
}

bool Renderer::planStill(const eng::DrawItem& item, LayerDraw& out) {
  out = {};
  if (item.rotation != 0) return false;
  std::string sprite;
  eng::Color color;
  eng::FillMethod method = eng::FillMethod::None;
  float amount = 1;
  bool flip = false;
  if (item.kind == eng::DrawKind::Image) {
    const auto& img = static_cast<const eng::Image&>(*item.component);
    if (img.color.a < kInvisibleAlpha) return true;
    sprite = shownSprite(item, img.sprite);
    color = img.color;
    method = img.fillMethod;
    amount = img.fillAmount();
  } else if (item.kind == eng::DrawKind::Sprite) {
    const auto& sr = static_cast<const eng::SpriteRenderer&>(*item.component);
    if (sr.color.a < kInvisibleAlpha) return true;
    sprite = shownSprite(item, sr.sprite);
    if (sprite.empty()) return true;
    color = sr.color;
    flip = sr.flipX;
  } else if (item.kind == eng::DrawKind::Text) {
    const auto& txt = static_cast<const eng::Text&>(*item.component);
    if (txt.color.a < kInvisibleAlpha || txt.text.empty()) return true;
    SDL_FRect dst;
    eng::Vec2 centre;
    std::string key;
    const TextPicture* pic = placeText(item, dst, centre, &key);
    if (!pic) return true;
    if (!straightText(item, *pic, dst)) return false;
    out.kind = LayerDraw::Kind::Text;
    out.sprite = std::move(key);
    out.x = static_cast<int>(std::lround(dst.x));
    out.y = static_cast<int>(std::lround(dst.y));
    out.how.width = pic->width;
    out.how.height = pic->height;
    out.how.a = toByte(txt.color.a);
    return true;
  } else {
    return false;
  }
  if (method == eng::FillMethod::Radial360) return false;
  // Drawn at the picture's own size: its size is known once its texture is.
  if (item.size.x == 0 && item.size.y == 0) return sprite.empty();
  if (item.size.x == 0 || item.size.y == 0) return true;
  const eng::Vec2 centre = box_.toPixels(item.position.xy());
  const float s = box_.scale;
  const SDL_Color c = toSdl(color);
  if (sprite.empty()) {
    const eng::Vec2 half{std::fabs(item.size.x) / 2, std::fabs(item.size.y) / 2};
    const FillCut cut = linearFill(method, amount, item.size.x < 0, item.size.y < 0);
    if (cut.x1 <= cut.x0 || cut.y1 <= cut.y0) return true;
    const SDL_FRect dst{centre.x + cut.x0 * half.x * s, centre.y - cut.y1 * half.y * s, (cut.x1 - cut.x0) * half.x * s,
                        (cut.y1 - cut.y0) * half.y * s};
    out = straightFill(dst, c);
    return true;
  }
  eng::Vec2 half = item.size * 0.5f;
  const bool flipX = (half.x < 0) != flip, flipY = half.y < 0;
  half = {std::fabs(half.x), std::fabs(half.y)};
  const FillCut cut = linearFill(method, amount, flipX, flipY);
  if (cut.x1 <= cut.x0 || cut.y1 <= cut.y0) return true;
  const SDL_FRect dst{centre.x + cut.x0 * half.x * s, centre.y - cut.y1 * half.y * s, (cut.x1 - cut.x0) * half.x * s,
                      (cut.y1 - cut.y0) * half.y * s};
  if (dst.w < 0.25f || dst.h < 0.25f) return true;
  out = straightPicture(sprite, centre, half, flipX, flipY, cut, dst, c);
  return out.how.width > 0 && out.how.height > 0;
}

SDL_Rect Renderer::boundsOf(const eng::DrawItem& item, bool& known, std::vector<SDL_Rect>* each) {
  known = true;
  const float s = box_.scale;
  const eng::Vec2 centre = box_.toPixels(item.position.xy());
  auto around = [&](float radius) {
    const int r = static_cast<int>(std::ceil(radius)) + 2;
    return SDL_Rect{static_cast<int>(std::floor(centre.x)) - r, static_cast<int>(std::floor(centre.y)) - r, 2 * r + 1,
                    2 * r + 1};
  };
  if (item.kind == eng::DrawKind::Particles) {
    const auto& ps = static_cast<const eng::ParticleSystem&>(*item.component);
    const SDL_Surface* picture = ps.sprite.empty() ? textures_.dotPicture() : textures_.picture(ps.sprite);
    if (!picture) return {0, 0, 0, 0};
    const eng::Vec3 scale = item.object->transform().lossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    const float aspect = static_cast<float>(picture->h) / static_cast<float>(std::max(1, picture->w));
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (const auto& p : ps.particles()) {
      const auto [at, w, h] = particleSpot(box_, item.position.xy(), item.rotation, {sx, sy}, aspect, p.position, p.size);
      const int px0 = static_cast<int>(std::floor(at.x - w / 2)) - 1, py0 = static_cast<int>(std::floor(at.y - h / 2)) - 1;
      const int px1 = static_cast<int>(std::ceil(at.x + w / 2)) + 1, py1 = static_cast<int>(std::ceil(at.y + h / 2)) + 1;
      if (each) each->push_back(SDL_Rect{px0, py0, px1 - px0, py1 - py0});
      x0 = std::min(x0, px0);
      y0 = std::min(y0, py0);
      x1 = std::max(x1, px1);
      y1 = std::max(y1, py1);
    }
    return x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
  }
  if (item.kind == eng::DrawKind::Text) {
    SDL_FRect dst;
    eng::Vec2 c;
    const TextPicture* pic = placeText(item, dst, c, nullptr);
    if (!pic) return {0, 0, 0, 0};
    const float dx = dst.x + dst.w / 2 - centre.x, dy = dst.y + dst.h / 2 - centre.y;
    return around(std::hypot(dx, dy) + std::hypot(dst.w, dst.h) / 2);
  }
  // Pictures and plain rectangles however turned or filled: the circle round them.
  if (item.size.x == 0 && item.size.y == 0) {
    known = false;  // drawn at the picture's own size
    return {0, 0, 0, 0};
  }
  return around(std::hypot(item.size.x, item.size.y) / 2 * s);
}

std::vector<SDL_Rect> Renderer::repaintParts(const std::vector<eng::DrawItem>& items, std::size_t first) {
  // A layer that moved since the frame before (a drifting or panned tank) has the whole
  // canvas drawn again; what its items draw is worth keeping once it lies still.
  const bool moving = stillX_ != seenX_ || stillY_ != seenY_;
  seenX_ = stillX_;
  seenY_ = stillY_;
  if (moving) {
    last_.valid = false;
    return {};
  }
  // Parts that did not pay lately are not looked for again for a while (with many
  // items, finding them costs a little every frame).
  if (skipParts_ > 0) {
    --skipParts_;
    last_.valid = false;
    return {};
  }
  // What each item over the layer draws this frame, and where at most.
  LastFrame now;
  now.valid = true;
  now.target = straight_;
  now.width = straight_->w;
  now.height = straight_->h;
  now.canvas = clip_;
  now.layer = still_.version();
  now.held = first;
  now.layerX = stillX_;
  now.layerY = stillY_;
  now.pieces.reserve(items.size() - first);
  bool known = true;
  for (std::size_t i = first; i < items.size() && known; ++i) {
    box_ = boxFor(items[i]);
    Piece piece;
    // A plan says all a picture draws once its prepared copy is made (before, it is
    // drawn scaled from the decoded picture).
    if (planStill(items[i], piece.draw) &&
        (piece.draw.kind != LayerDraw::Kind::Picture || textures_.keep(piece.draw.sprite, piece.draw.how))) {
      piece.planned = true;
      piece.area = piece.draw.area();
    } else {
      piece.area = boundsOf(items[i], known, &piece.each);
    }
    now.pieces.push_back(std::move(piece));
  }
  box_ = screenBox_;
  const bool alike = known && last_.valid && last_.target == now.target && last_.width == now.width &&
                     last_.height == now.height && SDL_RectEquals(&last_.canvas, &now.canvas) &&
                     last_.layer == now.layer && last_.held == now.held && last_.layerX == now.layerX &&
                     last_.layerY == now.layerY && last_.pieces.size() == now.pieces.size();
  std::vector<SDL_Rect> parts;
  if (alike) {
    repaint_.reset(clip_);
    for (std::size_t i = 0; i < now.pieces.size(); ++i) {
      const Piece &was = last_.pieces[i], &is = now.pieces[i];
      if (was.planned && is.planned && was.draw == is.draw) continue;
      // Particles by particle: a rising stream of bubbles is many small places.
      for (const Piece* p : {&was, &is}) {
        if (p->each.empty()) repaint_.mark(p->area);
        for (const SDL_Rect& r : p->each) repaint_.mark(r);
      }
    }
    parts = repaint_.rects();
    std::int64_t area = 0;
    for (const SDL_Rect& r : parts) area += static_cast<std::int64_t>(r.w) * r.h;
    // Most of the canvas changed, or the parts are so many that items would be drawn
    // over and over, cut to each: one copy of the layer and one pass are cheaper.
    if (area * 2 > static_cast<std::int64_t>(clip_.w) * clip_.h || parts.size() > kMostParts) parts.clear();
    // Pixels each way (a draw call counted as a few thousand): the parts' copies and the
    // items cut to them, or one copy of the canvas and every item once. The pixels are
    // shared by the drawing threads and the calls are planned by this one alone, so a
    // call counts more with more threads: half as many times more as there are (by
    // measure, then a whole frame pays from about 300 fish on).
    constexpr std::int64_t kCall = 2000;
    const std::int64_t call = kCall * std::max(1, drawThreads_ / 2);
    auto overlap = [call](const SDL_Rect& a, const SDL_Rect& b) {
      SDL_Rect r;
      return SDL_IntersectRect(&a, &b, &r) ? static_cast<std::int64_t>(r.w) * r.h + call : std::int64_t{0};
    };
    std::int64_t whole = static_cast<std::int64_t>(clip_.w) * clip_.h, cut = area;
    for (const Piece& piece : now.pieces) whole += overlap(piece.area, clip_);
    for (std::size_t p = 0; p < parts.size() && cut < whole; ++p)
      for (const Piece& piece : now.pieces) cut += overlap(piece.area, parts[p]);
    if (cut >= whole) {
      parts.clear();
      skipParts_ = kSkipParts << std::min(missedParts_++, kMostSkipDoublings);
    } else if (!parts.empty()) {
      missedParts_ = 0;
    }
    // Nothing changed: the pixels are those of the last frame already.
    if (parts.empty() && area == 0) parts.push_back(SDL_Rect{clip_.x, clip_.y, 0, 0});
  }
  if (known) last_ = std::move(now);
  else last_.valid = false;
  return parts;
}

bool Renderer::readyForLayer(const LayerDraw& d) {
  if (d.kind == LayerDraw::Kind::Text) return texts_.find(d.sprite) != nullptr;
  if (d.kind != LayerDraw::Kind::Picture || textures_.keep(d.sprite, d.how)) return true;
  // Asked for as if drawn, so that one out of view is made over the next frames too.
  (void)textures_.prepared(d.sprite, d.how);
  return false;
}

int Renderer::showStillLayer(const std::vector<eng::DrawItem>& items, bool covered) {
  // The layer's corner and size: the tank picture's, else the canvas's.
  std::vector<LayerDraw> plans;
  int ox = clip_.x, oy = clip_.y, w = clip_.w, h = clip_.h;
  for (std::size_t i = 0; i < items.size(); ++i) {
    box_ = boxFor(items[i]);
    LayerDraw d;
    if (!planStill(items[i], d)) break;
    if (i == 0 && covered) {
      if (d.kind != LayerDraw::Kind::Picture || d.cut) break;
      ox = d.x;
      oy = d.y;
      w = d.how.width;
      h = d.how.height;
    }
    plans.push_back(d.movedBy(-ox, -oy));
    // Nothing after an item that changed can be still; the held ones are all compared.
    if (i >= static_cast<std::size_t>(still_.count()) && still_.changed(i, plans.back())) break;
  }
  box_ = screenBox_;
  // A layer over four canvases (a picture zoomed far in) costs more to redraw than it saves.
  const bool fits = ox <= clip_.x && oy <= clip_.y && ox + w >= clip_.x + clip_.w && oy + h >= clip_.y + clip_.h &&
                    static_cast<std::int64_t>(w) * h <= 4 * static_cast<std::int64_t>(clip_.w) * clip_.h;
  if (plans.empty() || !fits) {
    still_.drop();
    return 0;
  }
  const SDL_Color bg = toSdl(background);
  const LayerSetup setup{clip_.x, clip_.y, clip_.w, clip_.h, box_.scale, w, h,
                         covered ? 0u : 0x01000000u | static_cast<std::uint32_t>(bg.r) << 16 |
                                            static_cast<std::uint32_t>(bg.g) << 8 | bg.b};
  int wanted = 0;
  LayerChange change;
  int held = still_.match(plans, setup, wanted, change);
  if (!change.dirty.empty()) {
    // Held items that draw otherwise now: their places in the layer drawn again once
    // their new pictures are made; until then the frame is drawn without the layer.
    bool ready = true;
    for (std::size_t i : change.fresh) ready = readyForLayer(plans[i]) && ready;
    if (!ready) return 0;
    SDL_Surface* const target = straight_;
    const SDL_Rect canvas = clip_;
    straight_ = still_.extend();
    const SDL_Rect whole{0, 0, w, h};
    for (const SDL_Rect& area : change.dirty) {
      if (!SDL_IntersectRect(&area, &whole, &clip_)) continue;
      SDL_SetClipRect(straight_, &clip_);
      if (!covered) ops_.fill(SDL_MapRGB(straight_->format, bg.r, bg.g, bg.b), clip_);
      for (std::size_t j = 0; j < change.count; ++j) drawPlanned(plans[j]);
    }
    runOps();
    straight_ = target;
    clip_ = canvas;
    SDL_SetClipRect(straight_, &clip_);
    still_.built(std::vector<LayerDraw>(plans.begin(), plans.begin() + static_cast<std::ptrdiff_t>(change.count)));
    stats_.stillRedrawn = true;
  }
  if (wanted > held) {
    // The layer holds up to the first picture whose prepared copy is not made yet; those
    // out of view are asked for too (as if drawn), so they are made over the next frames.
    int ready = wanted;
    for (int i = 0; i < wanted; ++i)
      if (!readyForLayer(plans[static_cast<std::size_t>(i)])) ready = std::min(ready, i);
    if (ready > held) {
      // Items that came to rest over those it holds are drawn onto it; otherwise it is
      // drawn afresh.
      SDL_Surface* surface = still_.extend();
      const int from = surface ? held : 0;
      if (!surface) surface = still_.begin(setup, straight_->format->format);
      if (surface) {
        SDL_Surface* const target = straight_;
        const SDL_Rect canvas = clip_;
        straight_ = surface;
        clip_ = SDL_Rect{0, 0, w, h};
        SDL_SetClipRect(straight_, &clip_);
        if (from == 0 && !covered) ops_.fill(SDL_MapRGB(straight_->format, bg.r, bg.g, bg.b), clip_);
        for (int i = from; i < ready; ++i) drawPlanned(plans[static_cast<std::size_t>(i)]);
        runOps();
        straight_ = target;
        clip_ = canvas;
        SDL_SetClipRect(straight_, &clip_);
        plans.resize(static_cast<std::size_t>(ready));
        still_.built(std::move(plans));
        held = still_.count();
        stats_.stillRedrawn = true;
      }
    }
  }
  if (held == 0) return 0;
  // The prepared copies behind the layer stay ready for its next redraw.
  if (++stillFrames_ % 32 == 0)
    for (const LayerDraw& d : still_.items())
      if (d.kind == LayerDraw::Kind::Picture) (void)textures_.keep(d.sprite, d.how);
  stillX_ = ox;
  stillY_ = oy;
  stats_.still = held;
  for (const LayerDraw& d : still_.items()) {
    SDL_Rect r = d.area(), seen;
    r.x += ox;
    r.y += oy;
    if (!SDL_IntersectRect(&r, &clip_, &seen)) continue;
    ++stats_.drawn;
    if (d.kind == LayerDraw::Kind::Picture) ++stats_.prepared;
  }
  return held;
}

bool Renderer::drawPieStraight(const std::string& sprite, const eng::DrawItem& item, eng::Vec2 half, bool flipX,
                               bool flipY, float amount, eng::Color color) {
  // The whole picture prepared as a straight one is, and only its pie blitted.
  const eng::Vec2 centre = box_.toPixels(item.position.xy());
  const float s = box_.scale;
  if (offCanvas(centre, std::hypot(half.x, half.y) * s)) return true;
  const SDL_FRect dst{centre.x - half.x * s, centre.y - half.y * s, 2 * half.x * s, 2 * half.y * s};
  const LayerDraw d = straightPicture(sprite, centre, half, flipX, flipY, FillCut{}, dst, toSdl(color));
  const Texture* p = textures_.prepared(sprite, d.how);
  if (!p || !p->packed) return false;
  ops_.pie(*p->packed, d.x, d.y, amount, flipX, flipY, clip_);
  ++stats_.drawn;
  ++stats_.prepared;
  return true;
}

void Renderer::drawRadial(const Texture* texture, const eng::DrawItem& item, eng::Vec2 half, bool flipX, bool flipY,
                          float amount, eng::Color color) {
  const std::vector<eng::Vec2> outline = radialFillOutline(amount);
  if (outline.size() < 2) return;
  const eng::Vec2 centre = box_.toPixels(item.position.xy());
  if (offCanvas(centre, std::hypot(half.x, half.y) * box_.scale)) return;
  const SDL_Color c = toSdl(color);
  std::vector<SDL_Vertex> v;
  v.reserve(outline.size() + 1);
  auto vertex = [&](eng::Vec2 n) {
    // The pie is cut in the picture's own space, then mirrored with it.
    const eng::Vec2 local{(flipX ? -n.x : n.x) * half.x, (flipY ? -n.y : n.y) * half.y};
    const eng::Vec2 p = placePoint(box_, item.position.xy(), item.rotation, local);
    return SDL_Vertex{{p.x, p.y}, c, {(n.x + 1) / 2, (1 - n.y) / 2}};
  };
  v.push_back(vertex({0, 0}));
  for (eng::Vec2 n : outline) v.push_back(vertex(n));
  std::vector<int> idx;
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  ++stats_.drawn;
  beginSdl();
  SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void Renderer::fillBars(const std::vector<eng::DrawItem>& items, const SDL_Rect (&bars)[4]) {
  bool any = false;
  for (const SDL_Rect& bar : bars) any = any || (bar.w > 0 && bar.h > 0);
  if (!any) return;
  // The scene's background: its first picture when that covers the canvas.
  const std::vector<std::uint32_t>* fill = nullptr;
  const int outW = static_cast<int>(box_.outputWidth), outH = static_cast<int>(box_.outputHeight);
  if (!items.empty() && (items.front().kind == eng::DrawKind::Image || items.front().kind == eng::DrawKind::Sprite) &&
      std::fabs(items.front().size.x) >= kCanvasWidth - 1 && std::fabs(items.front().size.y) >= kCanvasHeight - 1) {
    const eng::DrawItem& bg = items.front();
    // Its own picture, not an animation's frame: the backdrop is made once, not per frame.
    const std::string& sprite = bg.kind == eng::DrawKind::Image
                                    ? static_cast<const eng::Image&>(*bg.component).sprite
                                    : static_cast<const eng::SpriteRenderer&>(*bg.component).sprite;
    if (!sprite.empty()) fill = backdrop_.get(sprite, textures_.picture(sprite), outW, outH);
  }
  for (const SDL_Rect& bar : bars) {
    if (bar.w <= 0 || bar.h <= 0) continue;
    if (straight_) {
      if (!fill) {
        SDL_FillRect(straight_, &bar, SDL_MapRGB(straight_->format, 0, 0, 0));
        continue;
      }
      for (int y = bar.y; y < bar.y + bar.h; ++y)
        std::copy_n(fill->data() + static_cast<std::size_t>(y) * outW + bar.x, bar.w,
                    static_cast<std::uint32_t*>(straight_->pixels) + static_cast<std::size_t>(y) * (straight_->pitch / 4) + bar.x);
      continue;
    }
    if (SDL_Texture* t = fill ? backdrop_.texture(renderer_) : nullptr) {
      SDL_RenderCopy(renderer_, t, &bar, &bar);
    } else {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer_, &bar);
    }
  }
}

const TextPicture* Renderer::placeText(const eng::DrawItem& item, SDL_FRect& dst, eng::Vec2& centre,
                                       std::string* key) {
  const auto& txt = static_cast<const eng::Text&>(*item.component);
  const eng::Transform& t = item.object->transform();
  const eng::Vec3 scale = t.lossyScale();
  if (scale.x == 0 || scale.y == 0) return nullptr;
  TextRequest req;
  req.text = txt.text;
  req.pixelSize = static_cast<int>(std::lround(txt.fontSize * box_.scale));
  req.bold = txt.bold;
  req.wrapWidth = txt.wrap && t.size.x > 0 ? t.size.x * box_.scale : 0;
  req.align = txt.align;
  req.maxVisibleCharacters = txt.maxVisibleCharacters;
  req.color = txt.color;
  const TextPicture* pic = texts_.get(req);
  if (!pic) return nullptr;
  if (key) *key = TextRenderer::keyOf(req);
  // The picture is made at the unscaled size; the object's scale (a punch, a pop-in)
  // stretches it like the rest of the object.
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  const float blockW = pic->width / box_.scale * sx, blockH = pic->height / box_.scale * sy;
  const float halfW = std::fabs(item.size.x) / 2;
  float left = -blockW / 2;
  if (txt.align == eng::TextAlign::Left) left = -halfW;
  else if (txt.align == eng::TextAlign::Right) left = halfW - blockW;
  centre = box_.toPixels(item.position.xy());
  const float s = box_.scale;
  dst = SDL_FRect{centre.x + left * s, centre.y - blockH / 2 * s, blockW * s, blockH * s};
  snapToPixels(dst, SDL_Rect{0, 0, pic->width, pic->height});
  return pic;
}

// A text at its own size and unturned, as a straight blit of its packed picture (faded
// as it is drawn).
bool Renderer::straightText(const eng::DrawItem& item, const TextPicture& pic, const SDL_FRect& dst) const {
  const auto& txt = static_cast<const eng::Text&>(*item.component);
  return straight_ && pic.packed && item.rotation == 0 && toByte(txt.color.a) > 0 &&
         dst.w == static_cast<float>(pic.width) && dst.h == static_cast<float>(pic.height);
}

void Renderer::drawText(const eng::DrawItem& item) {
  const auto& txt = static_cast<const eng::Text&>(*item.component);
  if (txt.color.a < kInvisibleAlpha || txt.text.empty()) return;
  SDL_FRect dst;
  eng::Vec2 centre;
  const TextPicture* pic = placeText(item, dst, centre, nullptr);
  if (!pic) return;
  if (offCanvas({dst.x + dst.w / 2, dst.y + dst.h / 2}, std::hypot(dst.w, dst.h) / 2)) return;
  ++stats_.drawn;
  if (straightText(item, *pic, dst)) {
    blitPacked(*pic->packed, static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), clip_,
               toByte(txt.color.a));
    return;
  }
  SDL_Texture* texture = texts_.texture(*pic);
  if (!texture) return;
  // The picture is drawn in the text's colour; only a fade is left to modulate.
  SDL_SetTextureAlphaMod(texture, toByte(txt.color.a));
  if (item.rotation == 0) {
    beginSdl();
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  const SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
  beginSdl();
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -item.rotation, &pivot, SDL_FLIP_NONE);
}

void Renderer::drawParticles(const eng::DrawItem& item) {
  const auto& ps = static_cast<const eng::ParticleSystem&>(*item.component);
  if (ps.color.a < kInvisibleAlpha) return;
  if (straight_) {
    drawParticlesStraight(item);
    return;
  }
  const Texture* texture = ps.sprite.empty() ? textures_.dot() : textures_.get(ps.sprite);
  if (!texture) return;
  const eng::Vec3 scale = item.object->transform().lossyScale();
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  const float aspect = static_cast<float>(texture->height) / static_cast<float>(std::max(1, texture->width));
  for (const auto& p : ps.particles()) {
    const float a = lifeFade(p.age, p.lifetime) * ps.color.a;
    if (a < kInvisibleAlpha) continue;
    const auto [at, w, h] = particleSpot(box_, item.position.xy(), item.rotation, {sx, sy}, aspect, p.position, p.size);
    if (offCanvas(at, w)) continue;
    tint(texture->texture, {ps.color.r, ps.color.g, ps.color.b, a});
    const SDL_FRect dst{at.x - w / 2, at.y - h / 2, w, h};
    beginSdl();
    SDL_RenderCopyF(renderer_, texture->texture, nullptr, &dst);
    ++stats_.drawn;
  }
}

void Renderer::drawParticlesStraight(const eng::DrawItem& item) {
  // Each particle blitted from a copy of its picture prepared at its drawn size and tint
  // (a particle keeps its size, so the copy serves its whole life), faded as it is
  // drawn; until the copy is made, scaled from the decoded picture straight into the
  // pixels. No texture, no renderer command per particle.
  const auto& ps = static_cast<const eng::ParticleSystem&>(*item.component);
  const SDL_Surface* picture = ps.sprite.empty() ? textures_.dotPicture() : textures_.picture(ps.sprite);
  if (!picture) return;
  const eng::Vec3 scale = item.object->transform().lossyScale();
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  const float aspect = static_cast<float>(picture->h) / static_cast<float>(std::max(1, picture->w));
  const SDL_Color c = toSdl(ps.color);
  for (const auto& p : ps.particles()) {
    const float a = lifeFade(p.age, p.lifetime) * ps.color.a;
    if (a < kInvisibleAlpha) continue;
    const auto [at, w, h] = particleSpot(box_, item.position.xy(), item.rotation, {sx, sy}, aspect, p.position, p.size);
    if (offCanvas(at, w)) continue;
    const int x0 = static_cast<int>(std::lround(at.x - w / 2)), y0 = static_cast<int>(std::lround(at.y - h / 2));
    const int x1 = static_cast<int>(std::lround(at.x + w / 2)), y1 = static_cast<int>(std::lround(at.y + h / 2));
    if (x1 <= x0 || y1 <= y0) continue;
    ++stats_.drawn;
    if (!ps.sprite.empty()) {
      const Preparation how{x1 - x0, y1 - y0, false, false, c.r, c.g, c.b, 255};
      if (const Texture* copy = textures_.prepared(ps.sprite, how); copy && copy->packed) {
        ops_.packed(*copy->packed, x0, y0, clip_, toByte(a));
        ++stats_.prepared;
        continue;
      }
    }
    ops_.scaled(picture, x0, y0, x1 - x0, y1 - y0, false, false, c.r, c.g, c.b, toByte(a), clip_);
  }
}

}  // namespace app
