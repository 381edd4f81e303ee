// Drawing of the draw list with SDL_Renderer. Axis-aligned and turned sprites go through
// RenderCopyEx (the fast path of the software renderer); radial fills and plain
// rectangles through RenderGeometry.
#include "app/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/draw_geometry.h"
#include "app/text_renderer.h"
#include "app/textures.h"
#include "engine/draw_list.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {
namespace {

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(eng::clamp01(v) * 255)); }
SDL_Color toSdl(eng::Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

void tint(SDL_Texture* t, eng::Color c) {
  SDL_SetTextureColorMod(t, toByte(c.r), toByte(c.g), toByte(c.b));
  SDL_SetTextureAlphaMod(t, toByte(c.a));
}

// The sprite an object shows now: its animator's current frame, else its own sprite.
std::string shownSprite(const eng::GameObject& object, const std::string& own) {
  if (auto* anim = object.get<eng::Animator>(); anim && anim->enabled()) {
    std::string frame = anim->currentFrame();
    if (!frame.empty()) return frame;
  }
  return own;
}

// Half size in world units: the item's rectangle, or the sprite's own size (scaled)
// when the object gives none. Negative components mean mirrored.
eng::Vec2 halfSize(const eng::DrawItem& item, const Texture* texture) {
  if (item.size.x != 0 || item.size.y != 0) return item.size * 0.5f;
  if (!texture) return {};
  const eng::Vec3 s = item.object->transform().lossyScale();
  return {texture->width * s.x / 2, texture->height * s.y / 2};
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

Renderer::Renderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts)
    : renderer_(renderer), textures_(textures), texts_(texts) {}

RenderStats Renderer::draw(const eng::World& world, const Letterbox& box) {
  box_ = box;
  stats_ = {};
  textures_.setResolution(box.scale);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const PixelRect c = box.canvas();
  const SDL_Rect clip{static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)),
                      static_cast<int>(std::lround(c.w)), static_cast<int>(std::lround(c.h))};
  const SDL_Color bg = toSdl(background);
  // Opaque fills unblended: the software renderer blends every pixel otherwise, even
  // at full alpha (ten times slower over the whole canvas).
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, &clip);

  const std::vector<eng::DrawItem> items = eng::buildDrawList(world);
  stats_.items = static_cast<int>(items.size());
  for (const eng::DrawItem& item : items) {
    switch (item.kind) {
      case eng::DrawKind::Image: drawImage(item); break;
      case eng::DrawKind::Sprite: drawSprite(item); break;
      case eng::DrawKind::Text: drawText(item); break;
      case eng::DrawKind::Particles: drawParticles(item); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.endFrame();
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
  if (img.color.a <= 0) return;
  if (culled(item)) return;
  const std::string sprite = shownSprite(*item.object, img.sprite);
  const Texture* texture = nullptr;
  if (!sprite.empty() && !(texture = textures_.get(sprite))) return;  // missing: logged once, not drawn
  const eng::Vec2 half = halfSize(item, texture);
  if (half.x == 0 || half.y == 0) return;
  const bool flipX = half.x < 0, flipY = half.y < 0;
  const eng::Vec2 h{std::fabs(half.x), std::fabs(half.y)};
  if (img.fillMethod == eng::FillMethod::Radial360)
    drawRadial(texture, item, h, flipX, flipY, img.fillAmount(), img.color);
  else
    drawQuad(texture, item, h, flipX, flipY, linearFill(img.fillMethod, img.fillAmount(), flipX, flipY), img.color);
}

void Renderer::drawSprite(const eng::DrawItem& item) {
  const auto& sr = static_cast<const eng::SpriteRenderer&>(*item.component);
  if (sr.color.a <= 0) return;
  if (culled(item)) return;
  const std::string sprite = shownSprite(*item.object, sr.sprite);
  if (sprite.empty()) return;
  const Texture* texture = textures_.get(sprite);
  if (!texture) return;
  const eng::Vec2 half = halfSize(item, texture);
  if (half.x == 0 || half.y == 0) return;
  const bool flipX = (half.x < 0) != sr.flipX, flipY = half.y < 0;
  drawQuad(texture, item, {std::fabs(half.x), std::fabs(half.y)}, flipX, flipY, FillCut{}, sr.color);
}

void Renderer::drawQuad(const Texture* texture, const eng::DrawItem& item, eng::Vec2 half, bool flipX, bool flipY,
                        const FillCut& cut, eng::Color color) {
  if (cut.x1 <= cut.x0 || cut.y1 <= cut.y0) return;
  const eng::Vec2 centre = box_.toPixels(item.position.xy());
  const float s = box_.scale;
  const float radius = std::hypot(half.x, half.y) * s;
  if (offCanvas(centre, radius)) return;
  SDL_FRect dst{centre.x + cut.x0 * half.x * s, centre.y - cut.y1 * half.y * s, (cut.x1 - cut.x0) * half.x * s,
                      (cut.y1 - cut.y0) * half.y * s};
  if (dst.w < 0.25f || dst.h < 0.25f) return;
  ++stats_.drawn;
  if (!texture) {
    const SDL_Color c = toSdl(color);
    if (item.rotation == 0) {
      if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      return;
    }
    // A turned plain rectangle: its four corners through the geometry path.
    const eng::Vec2 corners[4] = {{cut.x0, cut.y1}, {cut.x1, cut.y1}, {cut.x1, cut.y0}, {cut.x0, cut.y0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      const eng::Vec2 p = placePoint(box_, item.position.xy(), item.rotation, {corners[i].x * half.x, corners[i].y * half.y});
      v[i] = SDL_Vertex{{p.x, p.y}, c, {0, 0}};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
    return;
  }
  const SDL_Rect src{static_cast<int>(std::lround(cut.u0 * texture->storedWidth)),
                     static_cast<int>(std::lround(cut.v0 * texture->storedHeight)),
                     std::max(1, static_cast<int>(std::lround((cut.u1 - cut.u0) * texture->storedWidth))),
                     std::max(1, static_cast<int>(std::lround((cut.v1 - cut.v0) * texture->storedHeight)))};
  snapToPixels(dst, src);
  tint(texture->texture, color);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (item.rotation == 0 && flip == 0) {
    SDL_RenderCopyF(renderer_, texture->texture, &src, &dst);
    return;
  }
  // Turn about the object's centre, which a fill may have moved off the cut's centre.
  const SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
  SDL_RenderCopyExF(renderer_, texture->texture, &src, &dst, -item.rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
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
  SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void Renderer::drawText(const eng::DrawItem& item) {
  const auto& txt = static_cast<const eng::Text&>(*item.component);
  if (txt.color.a <= 0 || txt.text.empty()) return;
  const eng::Transform& t = item.object->transform();
  const eng::Vec3 scale = t.lossyScale();
  if (scale.x == 0 || scale.y == 0) return;
  TextRequest req;
  req.text = txt.text;
  req.pixelSize = static_cast<int>(std::lround(txt.fontSize * box_.scale));
  req.bold = txt.bold;
  req.wrapWidth = txt.wrap && t.size.x > 0 ? t.size.x * box_.scale : 0;
  req.align = txt.align;
  req.maxVisibleCharacters = txt.maxVisibleCharacters;
  req.color = txt.color;
  const TextPicture* pic = texts_.get(req);
  if (!pic) return;
  // The picture is made at the unscaled size; the object's scale (a punch, a pop-in)
  // stretches it like the rest of the object.
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  const float blockW = pic->width / box_.scale * sx, blockH = pic->height / box_.scale * sy;
  const float halfW = std::fabs(item.size.x) / 2;
  float left = -blockW / 2;
  if (txt.align == eng::TextAlign::Left) left = -halfW;
  else if (txt.align == eng::TextAlign::Right) left = halfW - blockW;
  const eng::Vec2 centre = box_.toPixels(item.position.xy());
  const float s = box_.scale;
  SDL_FRect dst{centre.x + left * s, centre.y - blockH / 2 * s, blockW * s, blockH * s};
  if (offCanvas({dst.x + dst.w / 2, dst.y + dst.h / 2}, std::hypot(dst.w, dst.h) / 2)) return;
  snapToPixels(dst, SDL_Rect{0, 0, pic->width, pic->height});
  // The picture is drawn in the text's colour; only a fade is left to modulate.
  SDL_SetTextureAlphaMod(pic->texture, toByte(txt.color.a));
  ++stats_.drawn;
  if (item.rotation == 0) {
    SDL_RenderCopyF(renderer_, pic->texture, nullptr, &dst);
    return;
  }
  const SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
  SDL_RenderCopyExF(renderer_, pic->texture, nullptr, &dst, -item.rotation, &pivot, SDL_FLIP_NONE);
}

void Renderer::drawParticles(const eng::DrawItem& item) {
  const auto& ps = static_cast<const eng::ParticleSystem&>(*item.component);
  if (ps.color.a <= 0) return;
  const Texture* texture = ps.sprite.empty() ? textures_.dot() : textures_.get(ps.sprite);
  if (!texture) return;
  const eng::Vec3 scale = item.object->transform().lossyScale();
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  const float aspect = static_cast<float>(texture->height) / static_cast<float>(std::max(1, texture->width));
  for (const auto& p : ps.particles()) {
    const float a = lifeFade(p.age, p.lifetime) * ps.color.a;
    if (a <= 0) continue;
    const eng::Vec2 at = placePoint(box_, item.position.xy(), item.rotation, {p.position.x * sx, p.position.y * sy});
    const float w = p.size * sx * box_.scale, h = w * aspect;
    if (offCanvas(at, w)) continue;
    tint(texture->texture, {ps.color.r, ps.color.g, ps.color.b, a});
    const SDL_FRect dst{at.x - w / 2, at.y - h / 2, w, h};
    SDL_RenderCopyF(renderer_, texture->texture, nullptr, &dst);
    ++stats_.drawn;
  }
}

}  // namespace app
