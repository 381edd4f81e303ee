// The portrait 1080x1920 canvas fitted into the window's pixels with bars on the long
// side, and the mappings between window points, output pixels and world units.
#pragma once
#include "engine/math.h"

namespace app {

inline constexpr float kCanvasWidth = 1080;   // world units
inline constexpr float kCanvasHeight = 1920;  // world units

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct Letterbox {
  float scale = 1;                 // output pixels per world unit
  float offsetX = 0, offsetY = 0;  // output pixel of the canvas's top-left corner
  float pixelsPerPointX = 1, pixelsPerPointY = 1;  // > 1 on high-DPI screens
  float outputWidth = 1, outputHeight = 1;          // pixels

  // Fits the canvas into an output of `pixelW` x `pixelH` pixels shown in a window of
  // `pointW` x `pointH` points (the two differ on high-DPI screens).
  [[nodiscard]] static Letterbox fit(int pixelW, int pixelH, int pointW, int pointH);

  // World (origin at the canvas centre, y up) to output pixels (origin top-left, y down).
  [[nodiscard]] eng::Vec2 toPixels(eng::Vec2 world) const;
  [[nodiscard]] eng::Vec2 toWorld(eng::Vec2 pixel) const;
  // A window point (mouse events) to world units.
  [[nodiscard]] eng::Vec2 windowToWorld(eng::Vec2 point) const;
  // A touch position (0..1 across the window) to world units.
  [[nodiscard]] eng::Vec2 touchToWorld(eng::Vec2 normalised) const;
  // The canvas area in output pixels (everything outside is the bars).
  [[nodiscard]] PixelRect canvas() const;
};

}  // namespace app
