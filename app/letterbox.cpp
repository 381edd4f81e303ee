// Letterbox fitting and coordinate mappings.
#include "app/letterbox.h"

#include <algorithm>

namespace app {

// Scales the canvas by the smaller of the two ratios, so it fits whole, and halves the leftover
// into equal bars: 1080x2400 pixels give scale 1 and offsetY 240. Window and touch positions are
// first turned into output pixels, then share toWorld, the inverse of toPixels.
Letterbox Letterbox::fit(int pixelW, int pixelH, int pointW, int pointH) {
  Letterbox box;
  // Sizes below 1 become 1, which keeps scale above zero for toWorld's divisions.
  const float w = static_cast<float>(std::max(pixelW, 1));
  const float h = static_cast<float>(std::max(pixelH, 1));
  box.outputWidth = w;
  box.outputHeight = h;
  box.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  box.offsetX = (w - kCanvasWidth * box.scale) / 2;
  box.offsetY = (h - kCanvasHeight * box.scale) / 2;
  box.pixelsPerPointX = pointW > 0 ? w / static_cast<float>(pointW) : 1;
  box.pixelsPerPointY = pointH > 0 ? h / static_cast<float>(pointH) : 1;
  return box;
}

eng::Vec2 Letterbox::toPixels(eng::Vec2 world) const {
  return {offsetX + (world.x + kCanvasWidth / 2) * scale, offsetY + (kCanvasHeight / 2 - world.y) * scale};
}

eng::Vec2 Letterbox::toWorld(eng::Vec2 pixel) const {
  return {(pixel.x - offsetX) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (pixel.y - offsetY) / scale};
}

eng::Vec2 Letterbox::windowToWorld(eng::Vec2 point) const {
  return toWorld({point.x * pixelsPerPointX, point.y * pixelsPerPointY});
}

eng::Vec2 Letterbox::touchToWorld(eng::Vec2 normalised) const {
  return toWorld({normalised.x * outputWidth, normalised.y * outputHeight});
}

PixelRect Letterbox::canvas() const { return {offsetX, offsetY, kCanvasWidth * scale, kCanvasHeight * scale}; }

}  // namespace app
