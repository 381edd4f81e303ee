// The frame's still layers kept in one surface. The first items of the drawing order
// (the tank background, the decorations, whatever lies still under the fish) are drawn
// once into a surface the size of the tank picture and the frame starts with one copy
// of the part in view; they are drawn again only when one of them changes. Each item is
// known by what it draws (`LayerDraw`: picture, size, mirroring, tint, place relative to
// the tank, the part a fill shows), so a decoration moved, bought or sold, another tank
// picture or a mirrored item changes the layer, and a pan of the whole tank does not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "app/textures.h"

struct SDL_Surface;

namespace app {

struct PixelTarget;

// One item as the software path draws it, in output pixels.
struct LayerDraw {
  enum class Kind : std::uint8_t { Nothing, Picture, Fill, Text };
  Kind kind = Kind::Nothing;
  std::string sprite;  // picture; text: the name of its picture (TextRenderer::keyOf)
  Preparation how;     // picture: prepared size, mirroring, tint; fill: size and colour
  int x = 0, y = 0;    // top-left corner
  bool cut = false;    // picture: only the part `within` shows (a fill's cut)
  int withinX = 0, withinY = 0, withinW = 0, withinH = 0;

  [[nodiscard]] LayerDraw movedBy(int dx, int dy) const;
  // The pixels it may change (empty for nothing).
  [[nodiscard]] SDL_Rect area() const;
  friend bool operator==(const LayerDraw& a, const LayerDraw& b);
};

// What the whole layer depends on besides its items: the canvas in output pixels, the
// scale, the layer's size and the water colour under it (0 when a picture covers it).
struct LayerSetup {
  int canvasX = 0, canvasY = 0, canvasW = 0, canvasH = 0;
  float scale = 0;
  int width = 0, height = 0;
  std::uint32_t water = 0;
  friend bool operator==(const LayerSetup&, const LayerSetup&) = default;
};

// What to draw again in the layer so that it holds this frame's items.
struct LayerChange {
  std::vector<SDL_Rect> dirty;      // areas of the layer to draw again (empty: nothing)
  std::vector<std::size_t> fresh;   // items new in the layer, whose pictures must be made
  std::size_t count = 0;            // leading items it holds after
};

class StaticLayer {
 public:
  // Frames an item must stay unchanged before it joins the layer; one seen changing
  // before (a fish, a decoration being dragged) must stay unchanged far longer, so that
  // what moves now and then does not have the layer redrawn again and again.
  static constexpr int kRestFrames = 20;
  static constexpr int kMoverRestFrames = 300;
  // Held items changed at once that are drawn again in place; more empty the layer.
  static constexpr std::size_t kMostChanged = 8;

  StaticLayer() = default;
  ~StaticLayer();
  StaticLayer(const StaticLayer&) = delete;
  StaticLayer& operator=(const StaticLayer&) = delete;

  // This frame's leading items (relative to the layer's corner). Returns how many of them
  // the layer holds (0: none), `change` saying what to draw again first when some of
  // them are not as held (then `built` with as many); `wanted`: how many have been still
  // long enough to be in it, when that is more. A held item changing again soon, or many
  // at once, empties it.
  int match(const std::vector<LayerDraw>& items, const LayerSetup& setup, int& wanted, LayerChange& change);
  // Whether item `i` is known from last frame and draws otherwise now (the items after
  // it cannot be still: the caller stops listing there).
  [[nodiscard]] bool changed(std::size_t i, const LayerDraw& item) const {
    return i < last_.size() && !(last_[i] == item);
  }
  // The surface to redraw the layer into (the setup's size, the output's pixel format),
  // emptied of its items.
  [[nodiscard]] SDL_Surface* begin(const LayerSetup& setup, std::uint32_t pixelFormat);
  // The surface to draw more items onto, over those it holds; null when it holds none.
  [[nodiscard]] SDL_Surface* extend();
  // The layer now holds these items.
  void built(std::vector<LayerDraw> items);
  void drop();
  // Copies the part of the layer from (fromX, fromY) over the target's clip.
  void copyTo(const PixelTarget& target, int fromX, int fromY) const;
  [[nodiscard]] int count() const { return static_cast<int>(held_.size()); }
  [[nodiscard]] const std::vector<LayerDraw>& items() const { return held_; }
  [[nodiscard]] std::size_t bytes() const;
  // Changes whenever what the layer shows does.
  [[nodiscard]] std::uint64_t version() const { return version_; }

 private:
  SDL_Surface* surface_ = nullptr;
  LayerSetup setup_;
  bool valid_ = false;
  std::uint64_t version_ = 0;
  std::vector<LayerDraw> held_;   // what the surface shows
  std::vector<LayerDraw> last_;   // last frame's items
  std::vector<int> still_;        // frames each of them has been unchanged
  std::vector<bool> moved_;       // whether each has been seen changing
};

}  // namespace app
