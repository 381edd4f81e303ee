// Planning pixel operations and drawing them within a band of rows.
#include "app/pixel_ops.h"

#include <algorithm>
#include <cstring>

namespace app {

// Records pixel operations in drawing order and replays them for a range of rows. The planning
// methods pass their operations through add(), which drops empty clips and keeps the span of rows
// touched; drawRows() then cuts each operation to the rows and target it is given. Sources are
// kept as bare pointers, so they must stay alive until the last band is drawn, and the list must
// not change while bands are drawing.
bool PixelOps::add(const PixelOp& op) {
  if (op.clip.w <= 0 || op.clip.h <= 0) return false;
  // The first operation sets the span instead of widening it: rows 100 to 150 must give [100,
  // 150), not [0, 150).
  if (ops_.empty()) {
    top_ = op.clip.y;
    bottom_ = op.clip.y + op.clip.h;
  } else {
    top_ = std::min(top_, op.clip.y);
    bottom_ = std::max(bottom_, op.clip.y + op.clip.h);
  }
  ops_.push_back(op);
  return true;
}

void PixelOps::packed(const PackedSprite& picture, int x, int y, const SDL_Rect& clip, std::uint8_t alpha) {
  SDL_Rect at{x, y, picture.width(), picture.height()}, cut;
  if (alpha == 0 || !SDL_IntersectRect(&at, &clip, &cut)) return;
  // The clip is the visible part, but x and y stay the uncut corner: a picture at x = -5 with a
  // clip from 0 starts drawing at its column 5.
  add({.kind = PixelOp::Kind::Packed, .a = alpha, .clip = cut, .x = x, .y = y, .source = &picture});
}

void PixelOps::pie(const PackedSprite& picture, int x, int y, float amount, bool flipX, bool flipY,
                   const SDL_Rect& clip) {
  SDL_Rect at{x, y, picture.width(), picture.height()}, cut;
  if (amount <= 0 || !SDL_IntersectRect(&at, &clip, &cut)) return;
  add({.kind = PixelOp::Kind::Pie,
       .flipX = flipX,
       .flipY = flipY,
       .clip = cut,
       .x = x,
       .y = y,
       .amount = amount,
       .source = &picture});
}

void PixelOps::copy(const std::uint32_t* pixels, int pitch, int x, int y, std::uint32_t keep, std::uint32_t set,
                    const SDL_Rect& clip) {
  // The source's extent is not known here, only its pitch, so the clip must lie within the pixels
  // the caller has.
  add({.kind = PixelOp::Kind::Copy,
       .clip = clip,
       .x = x,
       .y = y,
       .colour = set,
       .keep = keep,
       .srcPitch = pitch,
       .source = pixels});
}

void PixelOps::fill(std::uint32_t pixel, const SDL_Rect& clip) {
  add({.kind = PixelOp::Kind::Fill, .clip = clip, .colour = pixel});
}

void PixelOps::blend(const SDL_Rect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                     const SDL_Rect& clip) {
  SDL_Rect cut;
  if (a == 0 || !SDL_IntersectRect(&area, &clip, &cut)) return;
  add({.kind = PixelOp::Kind::Blend, .r = r, .g = g, .b = b, .a = a, .clip = cut});
}

void PixelOps::scaled(const SDL_Surface* picture, int x, int y, int w, int h, bool flipX, bool flipY, std::uint8_t r,
                      std::uint8_t g, std::uint8_t b, std::uint8_t a, const SDL_Rect& clip) {
  SDL_Rect at{x, y, w, h}, cut;
  // A zero or negative w or h makes an empty rectangle, which intersects nothing, so no operation
  // is added.
  if (a == 0 || !SDL_IntersectRect(&at, &clip, &cut)) return;
  add({.kind = PixelOp::Kind::Scaled,
       .flipX = flipX,
       .flipY = flipY,
       .r = r,
       .g = g,
       .b = b,
       .a = a,
       .clip = cut,
       .x = x,
       .y = y,
       .w = w,
       .h = h,
       .source = picture});
}

void PixelOps::call(void (*fn)(const void*, const PixelTarget&, const PixelOp&), const void* context,
                    const SDL_Rect& clip, int x, int y) {
  add({.kind = PixelOp::Kind::Call, .clip = clip, .x = x, .y = y, .source = context, .call = fn});
}

void PixelOps::clear() {
  ops_.clear();
  top_ = bottom_ = 0;
}

void PixelOps::drawRows(const PixelTarget& target, int y0, int y1) const {
  y0 = std::max(y0, target.clipY);
  y1 = std::min(y1, target.clipY + target.clipH);
  const int x0 = target.clipX, x1 = target.clipX + target.clipW;
  for (const PixelOp& op : ops_) {
    const int top = std::max(op.clip.y, y0), bottom = std::min(op.clip.y + op.clip.h, y1);
    const int left = std::max(op.clip.x, x0), right = std::min(op.clip.x + op.clip.w, x1);
    // Also skips operations wholly outside this band; one on rows 10 to 20 gives top 30, bottom 20
    // for a band starting at row 30.
    if (top >= bottom || left >= right) continue;
    // A fresh copy each time, so one operation's clip does not narrow the next one's.
    PixelTarget t = target;
    t.clipX = left;
    t.clipY = top;
    t.clipW = right - left;
    t.clipH = bottom - top;
    switch (op.kind) {
      case PixelOp::Kind::Packed: static_cast<const PackedSprite*>(op.source)->blitFaded(t, op.x, op.y, op.a); break;
      case PixelOp::Kind::Pie:
        static_cast<const PackedSprite*>(op.source)->blitPie(t, op.x, op.y, op.amount, op.flipX, op.flipY);
        break;
      case PixelOp::Kind::Copy: {
        const auto* src = static_cast<const std::uint32_t*>(op.source);
        // Keeping every bit and setting none leaves pixels unchanged, so whole rows can go through
        // memcpy.
        const bool plain = op.keep == 0xffffffff && op.colour == 0;
        for (int ty = top; ty < bottom; ++ty) {
          // With the source at (10, 20), row 23, left edge 14 and a source pitch of 100, this is 3
          // * 100 + 4 = pixel 304.
          const std::uint32_t* from = src + static_cast<std::ptrdiff_t>(ty - op.y) * op.srcPitch + (t.clipX - op.x);
          std::uint32_t* to = t.pixels + static_cast<std::ptrdiff_t>(ty) * t.pitch + t.clipX;
          if (plain) {
            std::memcpy(to, from, static_cast<std::size_t>(t.clipW) * sizeof(std::uint32_t));
          } else {
            for (int i = 0; i < t.clipW; ++i) to[i] = (from[i] & op.keep) | op.colour;
          }
        }
        break;
      }
      case PixelOp::Kind::Fill:
        for (int ty = top; ty < bottom; ++ty)
          std::fill_n(t.pixels + static_cast<std::ptrdiff_t>(ty) * t.pitch + t.clipX, t.clipW, op.colour);
        break;
      case PixelOp::Kind::Blend: blendFill(t, t.clipX, t.clipY, t.clipW, t.clipH, op.r, op.g, op.b, op.a); break;
      case PixelOp::Kind::Scaled:
        blitScaled(t, static_cast<const SDL_Surface*>(op.source), op.x, op.y, op.w, op.h, op.flipX, op.flipY, op.r,
                   op.g, op.b, op.a);
        break;
      case PixelOp::Kind::Call: op.call(op.source, t, op); break;
    }
  }
}

void PixelBands::draw(const void* context, int band) {
  const auto& j = *static_cast<const PixelBands*>(context);
  // A band's end uses the same formula as the next band's start, so bands neither overlap nor
  // leave gaps: 10 rows in 3 bands split at 0, 3, 6 and 10. The product is taken in 64 bits so it
  // cannot overflow before the division; bands must not be 0.
  const int y0 = j.top + static_cast<int>(static_cast<std::int64_t>(j.rows) * band / j.bands);
  const int y1 = j.top + static_cast<int>(static_cast<std::int64_t>(j.rows) * (band + 1) / j.bands);
  j.ops->drawRows(j.target, y0, y1);
}

}  // namespace app
