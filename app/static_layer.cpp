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

int StaticLayer::match(const std::vector<LayerDraw>& items, const LayerSetup& setup, int& wanted) {
  if (!(setup == setup_)) {
    // Another canvas, scale or tank size: nothing of the old layer or its history holds.
    valid_ = false;
    held_.clear();
    last_.clear();
    still_.clear();
    moved_.clear();
    setup_ = setup;
  }
  const std::size_t n = items.size();
  std::vector<int> still(n, 0);
  std::vector<bool> moved(n, false);
  for (std::size_t i = 0; i < n && i < last_.size(); ++i) {
    const bool same = items[i] == last_[i];
    still[i] = same ? still_[i] + 1 : 0;
    moved[i] = moved_[i] || !same;
  }
  last_ = items;
  still_ = std::move(still);
  moved_ = std::move(moved);
  std::size_t resting = 0;
  while (resting < n && still_[resting] >= (moved_[resting] ? kMoverRestFrames : kRestFrames)) ++resting;
  const bool holds = valid_ && held_.size() <= n && std::equal(held_.begin(), held_.end(), items.begin());
  if (!holds) {
    valid_ = false;
    held_.clear();
  }
  const int held = static_cast<int>(held_.size());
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
  return surface_;
}

void StaticLayer::built(std::vector<LayerDraw> items) {
  held_ = std::move(items);
  valid_ = surface_ != nullptr && !held_.empty();
}

void StaticLayer::drop() {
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
