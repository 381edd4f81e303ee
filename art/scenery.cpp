// Underwater scenery pieces: water gradient, light shafts, rocks, weeds, sand, bubbles.
#include "art/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// Paints pieces of an underwater scene straight onto the caller's Cairo context, from simple
// paths, gradients and random jitter. The functions share nothing but that context and the
// caller's Rng, so adding or dropping one random draw changes everything drawn after it with the
// same Rng. Later paint covers earlier paint, so a scene is built from back to front: water,
// light, rocks and plants, sand, then specks and the vignette. lightRays and vignette put the
// Cairo state back, while kelp and boulder, for example, leave their colour and line width behind.
void waterGradient(cairo_t* cr, double w, double h, const WaterPalette& p) {
  verticalGradient(cr, 0, 0, w, h, {{0, p.top}, {0.45, p.mid}, {1, p.bottom}});
}

void lightRays(cairo_t* cr, double w, double h, Rng& rng, int count, const Rgb& colour) {
  // Drawn small and blurred, so the shafts have soft edges, then added onto the water.
  const int q = 4;
  // The extra pixel makes up for the rounding down, so the enlarged layer still covers the
  // picture: a width of 1080 gives 271 pixels, or 1084 units.
  Canvas layer(static_cast<int>(w / q) + 1, static_cast<int>(h / q) + 1);
  cairo_t* lc = layer.cr();
  // With this scale the loop can work in full picture units although the layer is a quarter of the
  // size.
  cairo_scale(lc, 1.0 / q, 1.0 / q);
  // Adding inside the layer makes shafts brighten where they cross, instead of one covering the
  // other.
  cairo_set_operator(lc, CAIRO_OPERATOR_ADD);
  for (int i = 0; i < count; ++i) {
    // One slot per shaft keeps them spread out: with w 1080 and 7 shafts a slot is about 154 wide,
    // and the first shaft lands between 15 and 139.
    const double x = (i + rng.range(0.1, 0.9)) * w / count;
    const double topW = rng.range(0.02, 0.06) * std::min(w, 2000.0);
    // The shafts fan out from a sun above the middle of the picture.
    const double lean = (x - w / 2) * 0.18 + rng.range(-0.05, 0.05) * h;
    const double botW = topW * rng.range(2.0, 3.2);
    const double len = h * rng.range(0.55, 0.9);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, len);
    const double a = colour.a * rng.range(0.5, 1.0);
    addStop(g, 0, withAlpha(colour, a));
    addStop(g, 0.6, withAlpha(colour, a * 0.35));
    // Reaching zero alpha exactly at len hides the flat lower end of the shaft.
    addStop(g, 1, withAlpha(colour, 0));
    cairo_move_to(lc, x - topW / 2, 0);
    cairo_line_to(lc, x + topW / 2, 0);
    cairo_line_to(lc, x + lean + botW / 2, len);
    cairo_line_to(lc, x + lean - botW / 2, len);
    cairo_close_path(lc);
    cairo_set_source(lc, g);
    cairo_fill(lc);
    cairo_pattern_destroy(g);
  }
  // The blur works on layer pixels, so its 3 reaches four times as far once the layer is enlarged.
  blur(layer.surface(), 3);
  // Save and restore keep the ADD operator and the enlargement away from the caller's next
  // drawing, which would otherwise be added to the water too.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_scale(cr, q, q);
  // Cairo fixes a source to the scale in force when it is set, so this has to follow cairo_scale.
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The skyline is a random walk from left to right, closed by a foot at either end 40 below baseY.
// With x1 at or beyond x0 the walk yields at least one point, which top.front() relies on.
void rockRidge(cairo_t* cr, double x0, double x1, double baseY, double height, const Rgb& colour,
               Rng& rng) {
  std::vector<Point> pts;
  pts.push_back({x0, baseY + 40});
  double y = baseY - height * rng.range(0.3, 0.8);
  for (double x = x0; x <= x1 + 60; x += rng.range(50, 140)) {
    // The clamp keeps the skyline between 15% and 100% of height above baseY: for baseY 1000 and
    // height 200, y stays within 800 to 970.
    y = std::clamp(y + rng.range(-0.35, 0.35) * height, baseY - height, baseY - height * 0.15);
    pts.push_back({x, y});
  }
  pts.push_back({x1 + 60, baseY + 40});
  cairo_new_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  std::vector<Point> top(pts.begin() + 1, pts.end() - 1);
  cairo_line_to(cr, top.front().x, top.front().y);
  for (size_t i = 0; i + 1 < top.size(); ++i) {
    const Point& a = top[i];
    const Point& b = top[i + 1];
    // Both control points sit at the middle x, level with their own end, so the curve is flat at
    // the joints and has no kinks. From (0, 100) to (80, 60) they are (40, 100) and (40, 60).
    cairo_curve_to(cr, (a.x + b.x) / 2, a.y, (a.x + b.x) / 2, b.y, b.x, b.y);
  }
  cairo_line_to(cr, pts.back().x, pts.back().y);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, baseY - height, 0, baseY);
  addStop(g, 0, shade(colour, 0.12));
  addStop(g, 1, shade(colour, -0.15));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Builds a spine of 15 points from root (t = 0) to tip (t = 1), strokes it as the stem, then hangs
// leaves on the inner points, leaving root and tip bare.
void kelp(cairo_t* cr, double x, double baseY, double height, double width, const Rgb& colour,
          double sway, Rng& rng) {
  const int n = 14;
  std::vector<Point> spine;
  const double phase = rng.range(0, 2 * kPi);
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    // Both sideways terms carry a factor t, so the root stays at x. The bend grows with the
    // square: a sway of 30 moves the middle by 7.5 and the tip by the full 30, before the wave is
    // added.
    spine.push_back({x + sway * t * t + width * 0.6 * std::sin(t * 5 + phase) * t, baseY - height * t});
  }
  // Stem.
  cairo_new_path(cr);
  smoothOpen(cr, spine);
  setColour(cr, shade(colour, -0.15));
  cairo_set_line_width(cr, width * 0.22);
  cairo_stroke(cr);
  // Leaves alternate along the stem.
  for (int i = 1; i < n; ++i) {
    const Point& p = spine[static_cast<size_t>(i)];
    const double t = static_cast<double>(i) / n;
    const double side = (i % 2) ? 1 : -1;
    const double len = width * (1.4 - 0.6 * t) * rng.range(0.8, 1.2);
    // A leaf rises 1.6 stem segments, so neighbours overlap in height: at height 280 a segment is
    // 20 and a leaf reaches up 32.
    const double up = height / n * 1.6;
    cairo_new_path(cr);
    cairo_move_to(cr, p.x, p.y);
    cairo_curve_to(cr, p.x + side * len * 0.5, p.y - up * 0.1, p.x + side * len, p.y - up * 0.6,
                   p.x + side * len * 0.9, p.y - up);
    cairo_curve_to(cr, p.x + side * len * 0.4, p.y - up * 0.8, p.x + side * len * 0.1, p.y - up * 0.3,
                   p.x, p.y);
    setColour(cr, mix(colour, shade(colour, 0.2), rng.uniform()));
    cairo_fill(cr);
  }
}

// Grows the coral with an explicit stack instead of recursion. Depths 0 to 4 give 31 limbs, of
// which the last 16 end in round tips. The path must be empty on entry, since the first move_to
// does not clear it.
void branchingCoral(cairo_t* cr, double x, double baseY, double length, double width, const Rgb& colour,
                    Rng& rng, double inkWidth) {
  struct Limb {
    double x, y, angle, length, width;
    int depth;
  };
  std::vector<Limb> stack{{x, baseY, -kPi / 2, length, width, 0}};
  while (!stack.empty()) {
    // This has to be a copy: pop_back destroys the element, and the pushes below may move the
    // stack's storage.
    const Limb b = stack.back();
    stack.pop_back();
    const double ex = b.x + std::cos(b.angle) * b.length, ey = b.y + std::sin(b.angle) * b.length;
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, ex, ey);
    if (inkWidth > 0) {
      inkedStroke(cr, shade(colour, -0.45), b.width + inkWidth, colour, b.width);
    } else {
      setColour(cr, colour);
      cairo_set_line_width(cr, b.width);
      cairo_stroke(cr);
    }
    if (b.depth < 4) {
      for (int k = 0; k < 2; ++k) {
        const double turn = (k ? 1 : -1) * rng.range(0.3, 0.6);
        const double shrink = rng.range(0.62, 0.82);
        // Width falls by a fixed factor, so 20 at the trunk becomes about 6.7 at depth 4, while
        // the random length factor keeps the two forks unequal.
        stack.push_back({ex, ey, b.angle + turn, b.length * shrink, b.width * 0.76, b.depth + 1});
      }
    } else {
      circle(cr, ex, ey, b.width * 0.72);
      setColour(cr, shade(colour, 0.32));
      cairo_fill(cr);
    }
  }
}

// A blade is two curves that meet in a point at the tip. Lean is a share of the blade's own
// height, so short blades do not flop over further than tall ones.
void grassTuft(cairo_t* cr, double x, double baseY, double height, const Rgb& colour, Rng& rng) {
  const int blades = 7 + rng.below(5);
  for (int i = 0; i < blades; ++i) {
    const double bx = x + rng.range(-0.25, 0.25) * height;
    const double h = height * rng.range(0.5, 1.0);
    const double lean = rng.range(-0.4, 0.4) * h;
    const double w = height * 0.035;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - w, baseY);
    cairo_curve_to(cr, bx - w, baseY - h * 0.5, bx + lean * 0.5, baseY - h * 0.8, bx + lean, baseY - h);
    cairo_curve_to(cr, bx + lean * 0.5 + w, baseY - h * 0.75, bx + w, baseY - h * 0.5, bx + w, baseY);
    cairo_close_path(cr);
    setColour(cr, mix(shade(colour, -0.15), shade(colour, 0.18), rng.uniform()));
    cairo_fill(cr);
  }
}

void sandFloor(cairo_t* cr, double w, double h, double topY, const WaterPalette& p, Rng& rng) {
  // Wavy edge.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  const double a1 = rng.range(15, 35), a2 = rng.range(8, 18);
  const double f1 = rng.range(0.6, 1.2), f2 = rng.range(2.0, 3.5);
  auto edge = [&](double x) {
    // The two waves together stay within 53 of topY (35 + 18). f1 and f2 count the waves across
    // the picture, so the shape stretches with w.
    return topY + a1 * std::sin(x / w * 2 * kPi * f1 + 0.7) + a2 * std::sin(x / w * 2 * kPi * f2 + 2.1);
  };
  for (double x = 0; x <= w; x += 10) cairo_line_to(cr, x, edge(x));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, topY - 40, 0, h);
  addStop(g, 0, p.sandTop);
  addStop(g, 1, p.sandBottom);
  cairo_set_source(cr, g);
  // The path is kept because cairo_clip below needs it; with an empty path the clip would hide the
  // rim, ripples and pebbles.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_clip(cr);
  // Lit rim along the top of the sand.
  cairo_new_path(cr);
  for (double x = 0; x <= w; x += 10) {
    // Moved down by half the line width of 8, so the rim starts about at the edge and lies inside
    // the sand.
    if (x == 0) cairo_move_to(cr, x, edge(x) + 4);
    else cairo_line_to(cr, x, edge(x) + 4);
  }
  setColour(cr, withAlpha(shade(p.sandTop, 0.35), 0.6));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // Ripples.
  const int ripples = static_cast<int>(w / 40);
  for (int i = 0; i < ripples; ++i) {
    const double x = rng.range(0, w);
    const double y = rng.range(topY + 30, h - 10);
    const double len = rng.range(40, 140);
    // Runs from 0 at topY to 1 at the bottom, which reads as nearness: ripples thicken from 3 to 6
    // and fade from alpha 0.45 to 0.25.
    const double depthT = (y - topY) / (h - topY);
    cairo_new_path(cr);
    cairo_move_to(cr, x - len / 2, y);
    cairo_curve_to(cr, x - len / 4, y - 8, x + len / 4, y - 8, x + len / 2, y);
    setColour(cr, withAlpha(shade(p.sandTop, 0.3), 0.25 + 0.2 * (1 - depthT)));
    cairo_set_line_width(cr, 3 + 3 * depthT);
    cairo_stroke(cr);
  }
  // Pebbles.
  const int pebbles = static_cast<int>(w / 18);
  for (int i = 0; i < pebbles; ++i) {
    const double x = rng.range(0, w);
    // The edge can dip well below topY + 10, so a pebble may fall partly above the sand; the clip
    // cuts that part off.
    const double y = rng.range(topY + 10, h);
    const double depthT = (y - topY) / (h - topY);
    const double r = rng.range(3, 9) * (0.6 + depthT);
    const Rgb c = mix(p.sandBottom, p.rock, rng.range(0.2, 0.8));
    ellipse(cr, x, y, r * 1.3, r);
    setColour(cr, c);
    cairo_fill(cr);
    ellipse(cr, x - r * 0.3, y - r * 0.35, r * 0.5, r * 0.3);
    setColour(cr, withAlpha(shade(c, 0.5), 0.5));
    cairo_fill(cr);
  }
  // Drops the clip, without which later drawing would show on the sand alone.
  cairo_restore(cr);
}

void boulder(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& colour, Rng& rng) {
  std::vector<Point> pts;
  const int n = 11;
  for (int i = 0; i < n; ++i) {
    // Since y grows downwards, angles from pi to 2 pi trace the top half: point 0 is the left end,
    // 5 the crown and 10 the right end.
    const double a = kPi + kPi * i / (n - 1);  // upper half, left to right
    const double r = rng.range(0.93, 1.04);
    pts.push_back({cx + std::cos(a) * w / 2 * r, baseY + std::sin(a) * h * r});
  }
  // These two go right then left, carrying on round the outline so that it closes below baseY
  // without crossing itself.
  pts.push_back({cx + w * 0.48, baseY + h * 0.08});
  pts.push_back({cx - w * 0.48, baseY + h * 0.08});
  groundShadow(cr, cx, baseY + h * 0.04, w * 0.62, h * 0.14, 0.35);
  smoothClosed(cr, pts);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - w * 0.18, baseY - h * 0.75, w * 0.05, cx, baseY - h * 0.3, w * 0.7);
  addStop(g, 0, shade(colour, 0.35));
  addStop(g, 0.6, colour);
  addStop(g, 1, shade(colour, -0.45));
  cairo_set_source(cr, g);
  // Keeps the outline for the dark stroke that follows.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, withAlpha(shade(colour, -0.6), 0.5));
  cairo_set_line_width(cr, std::max(1.5, w * 0.012));
  cairo_stroke(cr);
  // A few cracks and moss freckles.
  for (int i = 0; i < 3; ++i) {
    const double x = cx + rng.range(-0.3, 0.3) * w, y = baseY - rng.range(0.2, 0.7) * h;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.range(-0.1, 0.1) * w, y + rng.range(0.05, 0.15) * h);
    setColour(cr, withAlpha(shade(colour, -0.5), 0.35));
    cairo_set_line_width(cr, std::max(1.0, w * 0.01));
    cairo_stroke(cr);
  }
}

void airBubble(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
  // A nearly clear middle and a stronger rim let the background show through, and alpha scales all
  // the parts alike.
  addStop(g, 0, Rgb{1, 1, 1, 0.05 * alpha});
  addStop(g, 0.8, Rgb{1, 1, 1, 0.18 * alpha});
  addStop(g, 1, Rgb{1, 1, 1, 0.55 * alpha});
  circle(cr, cx, cy, r);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  circle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.22);
  setColour(cr, Rgb{1, 1, 1, 0.85 * alpha});
  cairo_fill(cr);
}

// Climbs from y0 up to the smaller y1, and draws nothing if y0 is not below y1. The size must be
// above zero, or y would never move and the loop would not end.
void bubbleColumn(cairo_t* cr, double x, double y0, double y1, Rng& rng, double size) {
  double y = y0;
  while (y > y1) {
    // Bubbles shrink on the way up, from full scale at y0 towards 0.6 at y1: size 10 gives radii
    // of 4 to 10 at the bottom. The max avoids dividing by a tiny height.
    const double r = size * rng.range(0.4, 1.0) * (0.6 + 0.4 * (y - y1) / std::max(1.0, y0 - y1));
    airBubble(cr, x + rng.range(-1, 1) * size * 1.2, y, r, 0.9);
    y -= r * rng.range(2.5, 6.0);
  }
}

void particles(cairo_t* cr, double w, double h, int n, const Rgb& colour, Rng& rng) {
  for (int i = 0; i < n; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h);
    const double r = rng.range(1.0, 3.5);
    circle(cr, x, y, r);
    setColour(cr, withAlpha(colour, colour.a * rng.range(0.3, 1.0)));
    cairo_fill(cr);
  }
}

void vignette(cairo_t* cr, double w, double h, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // In these units the picture spans -1 to 1 both ways and a corner lies 1.41 from the middle,
  // just inside the outer radius of 1.45. The darkening is thus an ellipse fitted to the picture,
  // starting at 0.55.
  cairo_scale(cr, w / 2, h / 2);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1.45);
  addStop(g, 0, Rgb{0, 0, 0, 0});
  addStop(g, 1, Rgb{0, 0, 0, alpha});
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

}  // namespace art
