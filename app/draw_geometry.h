// The shapes behind image fills: which part of a sprite a horizontal or vertical fill
// shows, the outline of a radial (pie) fill, and placing a turned rectangle's points.
// Pure, so the geometry is tested without a window.
#pragma once
#include <vector>

#include "app/letterbox.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace app {

// A visible part of an image: the rectangle in the object's normalised space (-1..1,
// y up) and the matching texture rectangle (0..1, v down, before any mirroring).
struct FillCut {
  float x0 = -1, y0 = -1, x1 = 1, y1 = 1;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  friend bool operator==(const FillCut&, const FillCut&) = default;
};

// Horizontal fills grow from the image's left edge, vertical ones from its bottom edge
// (both mirrored with the image); other methods show the whole image.
[[nodiscard]] FillCut linearFill(eng::FillMethod method, float amount, bool flipX, bool flipY);

// The outline of a radial fill in normalised space (-1..1, y up): boundary points of the
// square starting at the bottom centre and going clockwise for `amount` of a turn; the
// pie is the fan from the centre over these points. Corners are included so every edge
// of the fan lies on one side of the square. Fewer than two points: nothing to draw.
[[nodiscard]] std::vector<eng::Vec2> radialFillOutline(float amount);

// Output pixel of a point given in world units relative to an object's centre, after
// turning it by the object's rotation (degrees, counter-clockwise, y up).
[[nodiscard]] eng::Vec2 placePoint(const Letterbox& box, eng::Vec2 centreWorld, float rotationDegrees,
                                   eng::Vec2 local);

// Where one particle of an emitter lands: its centre in output pixels and its drawn
// width and height. `scale` is the emitter's scale (its size's absolute value) and
// `aspect` the picture's height over its width.
struct ParticleSpot {
  eng::Vec2 at;
  float w, h;
};
[[nodiscard]] ParticleSpot particleSpot(const Letterbox& box, eng::Vec2 centreWorld, float rotationDegrees,
                                        eng::Vec2 scale, float aspect, eng::Vec2 position, float size);

}  // namespace app
