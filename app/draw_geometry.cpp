// Fill and placement geometry (see draw_geometry.h).
#include "app/draw_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

// Turns fill amounts and object placements into coordinates to draw with. A linear fill cuts the
// shape and its texture by the same fraction, so the picture is cropped, not squeezed; with flipX,
// an amount of 0.25 gives x 0.5..1 and u 0..0.25. Radial fills yield an outline instead, and
// particles are placed through the same rotation as other points.
FillCut linearFill(eng::FillMethod method, float amount, bool flipX, bool flipY) {
  const float f = eng::clamp01(amount);
  FillCut cut;
  if (method == eng::FillMethod::Horizontal) {
    cut.u1 = f;
    if (flipX) cut.x0 = 1 - 2 * f;
    else cut.x1 = -1 + 2 * f;
  } else if (method == eng::FillMethod::Vertical) {
    cut.v0 = 1 - f;
    if (flipY) cut.y0 = 1 - 2 * f;
    else cut.y1 = -1 + 2 * f;
  }
  return cut;
}

std::vector<eng::Vec2> radialFillOutline(float amount) {
  const float f = eng::clamp01(amount);
  std::vector<eng::Vec2> points;
  if (f <= 0) return points;
  // Angle 0 points down; clockwise on screen (y up) goes down -> left -> up -> right.
  auto onSquare = [](float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    const eng::Vec2 d{-std::sin(a), -std::cos(a)};
    // Dividing by the larger component pushes the direction out to the square's edge: 45 degrees,
    // about (-0.7, -0.7), becomes (-1, -1).
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return eng::Vec2{d.x / m, d.y / m};
  };
  const float end = f * 360;
  points.push_back(onSquare(0));
  // The strict test keeps an end exactly on a corner from adding it twice; 0.5 gives points at 0,
  // 45, 135 and 180 degrees.
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
    if (corner < end) points.push_back(onSquare(corner));
  points.push_back(onSquare(end));
  return points;
}

eng::Vec2 placePoint(const Letterbox& box, eng::Vec2 centreWorld, float rotationDegrees, eng::Vec2 local) {
  const float a = rotationDegrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(a), s = std::sin(a);
  const eng::Vec2 turned{local.x * c - local.y * s, local.x * s + local.y * c};
  return box.toPixels(centreWorld + turned);
}

ParticleSpot particleSpot(const Letterbox& box, eng::Vec2 centreWorld, float rotationDegrees, eng::Vec2 scale,
                          float aspect, eng::Vec2 position, float size) {
  // Only the horizontal scale sizes the particle, so uneven scaling spreads the positions without
  // stretching the picture.
  const float w = size * scale.x * box.scale;
  return {placePoint(box, centreWorld, rotationDegrees, {position.x * scale.x, position.y * scale.y}), w, w * aspect};
}

}  // namespace app
