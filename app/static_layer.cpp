// The still layers' surface and when it is redrawn.
#include "app/static_layer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "app/packed_sprite.h"

namespace app {

LayerDraw LayerDraw::movedBy(int dx, int dy) const {
  LayerDraw d = *this;
  d.x += dx;
  d.y += dy;
  d.withinX += dx;
  d.withinY += dy;
  return d;
}

SDL_Rect LayerDraw::area() const {
  if (kind == Kind::Nothing) return {0, 0, 0, 0};
  SDL_Rect r{x, y, how.width, how.height};
  const SDL_Rect within{withinX, withinY, withinW, withinH};
  if (cut && !SDL_IntersectRect(&r, &within, &r)) return {0, 0, 0, 0};
  return r;
}

bool operator==(const LayerDraw& a, const LayerDraw& b) {
  const Preparation &p = a.how, &q = b.how;
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.cut == b.cut && p.width == q.width &&
         p.height == q.height && p.flipX == q.flipX && p.flipY == q.flipY && p.r == q.r && p.g == q.g && p.b == q.b &&
         p.a == q.a && (!a.cut || (a.withinX == b.withinX && a.withinY == b.withinY && a.withinW == b.withinW &&
                                   a.withinH == b.withinH)) &&
         a.sprite == b.sprite;
}

StaticLayer::~StaticLayer() {
  if (surface_) SDL_FreeSurface(surface_);
}

int StaticLayer::match(const std::vector<LayerDraw>& items, const LayerSetup& setup, int& wanted,
                       LayerChange& change) {
  change = {};
  if (!(setup == setup_)) {
    // Another canvas, scale or tank size: nothing of the old layer or its history holds.
    valid_ = false;
    held_.clear();
    ++version_;
    last_.clear();
    still_.clear();
    moved_.clear();
    setup_ = setup;
  }
  const std::size_t n = items.size();
  bool busy = false;  // a held item changing again soon after its last change
  // Each item's history brought up to this frame in place (no storage made per frame):
  // the items past last frame's count start afresh.
  for (std::size_t i = 0; i < n && i < last_.size(); ++i) {
    const bool same = items[i] == last_[i];
    if (!same && i < held_.size() && still_[i] < kRestFrames) busy = true;
    still_[i] = same ? still_[i] + 1 : 0;
    if (!same) moved_[i] = true;
  }
  const std::size_t known = std::min(n, last_.size());
  still_.resize(n);
  moved_.resize(n);
  std::fill(still_.begin() + static_cast<std::ptrdiff_t>(known), still_.end(), 0);
  std::fill(moved_.begin() + static_cast<std::ptrdiff_t>(known), moved_.end(), false);
  last_ = items;  // copied over the old items: their names' storage is reused
  std::size_t resting = 0;
  while (resting < n && still_[resting] >= (moved_[resting] ? kMoverRestFrames : kRestFrames)) ++resting;
  const std::size_t h = held_.size();
  bool keeps = valid_ && !busy;
  if (keeps) {
    std::size_t k = 0;
    while (k < h && k < n && held_[k] == items[k]) ++k;
    auto sameRun = [&](std::size_t heldFrom, std::size_t itemFrom, std::size_t count) {
      return itemFrom + count <= n && std::equal(held_.begin() + static_cast<std::ptrdiff_t>(heldFrom),
                                                 held_.begin() + static_cast<std::ptrdiff_t>(heldFrom + count),
                                                 items.begin() + static_cast<std::ptrdiff_t>(itemFrom));
    };
    if (k == h) {
      // Unchanged.
    } else if (sameRun(k + 1, k, h - k - 1)) {
      // One item gone (sold, put away): its place is drawn again without it.
      change.dirty.push_back(held_[k].area());
      change.count = h - 1;
    } else if (sameRun(k, k + 1, h - k)) {
      // One item come (bought) among those held: drawn into its place.
      change.dirty.push_back(items[k].area());
      change.fresh.push_back(k);
      change.count = h + 1;
    } else if (h <= n) {
      // Items changed in place (moved, mirrored, tinted): drawn again where they were
      // and where they are.
      for (std::size_t i = k; i < h; ++i)
        if (!(held_[i] == items[i])) {
          change.dirty.push_back(held_[i].area());
          change.dirty.push_back(items[i].area());
          change.fresh.push_back(i);
        }
      change.count = h;
      keeps = change.fresh.size() <= kMostChanged;
    } else {
      keeps = false;
    }
  }
  if (!keeps) {
    if (valid_) ++version_;
    valid_ = false;
    held_.clear();
    change = {};
  }
  const int held = static_cast<int>(change.dirty.empty() ? held_.size() : change.count);
  wanted = static_cast<int>(resting) > held ? static_cast<int>(resting) : 0;
  return held;
}


SDL_Surface* StaticLayer::extend() { return valid_ ? surface_ : nullptr; }

SDL_Surface* StaticLayer::begin(const LayerSetup& setup, std::uint32_t format) {
  if (surface_ && (surface_->w != setup.width || surface_->h != setup.height || surface_->format->format != format)) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  if (!surface_) surface_ = SDL_CreateRGBSurfaceWithFormat(0, setup.width, setup.height, 32, format);
  valid_ = false;
  held_.clear();
  ++version_;
  return surface_;
}

void StaticLayer::built(std::vector<LayerDraw> items) {
  held_ = std::move(items);
  valid_ = surface_ != nullptr && !held_.empty();
  ++version_;
}

void StaticLayer::drop() {
  if (valid_) ++version_;
  valid_ = false;
  held_.clear();
}

void StaticLayer::copyTo(const PixelTarget& t, int fromX, int fromY) const {
  if (!surface_ || fromX < 0 || fromY < 0 || fromX + t.clipW > surface_->w || fromY + t.clipH > surface_->h) return;
  const auto* src = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(fromY) * surface_->pitch +
                    static_cast<std::ptrdiff_t>(fromX) * 4;
  for (int row = 0; row < t.clipH; ++row)
    std::memcpy(t.pixels + static_cast<std::ptrdiff_t>(t.clipY + row) * t.pitch + t.clipX,
                src + static_cast<std::ptrdiff_t>(row) * surface_->pitch, static_cast<std::size_t>(t.clipW) * 4);
}

std::size_t StaticLayer::bytes() const {
  return surface_ ? static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h) : 0;
}

}  // namespace app
