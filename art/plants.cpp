// The 12 tank plants (items 25-36), each drawn in a 200 x 320 box rooted on its bottom edge.
#include <cmath>
#include <tuple>
#include <vector>

#include "art/decor.h"
#include "art/scenery.h"

namespace art {

namespace {

// Paints one plant per call: drawPlant picks a painter by item number, and the painter builds its
// plant from stems, leaves and a pot or boulder. The painters share the ground line G and mostly
// centre on x = 100. Since y grows downward, the angle -kPi / 2 points straight up and fans are
// spread around it. Paint order is depth order, so what is drawn later covers what came before.
// Random numbers come from the caller's generator, so adding, removing or reordering draws changes
// the rest of the picture.
constexpr double G = 310;  // ground line inside the box

void pot(cairo_t* cr, Rng& rng) {
  // A mound of gravel the plant is rooted in.
  groundShadow(cr, 100, G + 4, 70, 8, 0.35);
  cairo_move_to(cr, 40, G + 8);
  // A cubic curve rises only three quarters of the way to its control points: they lie 30 above
  // the ends, so the mound peaks 22.5 up, at y = G - 14.5. Stems that start at G - 6 near the
  // middle are therefore hidden when the pot is painted after them.
  cairo_curve_to(cr, 50, G - 22, 150, G - 22, 160, G + 8);
  cairo_close_path(cr);
  fillShaded(cr, hex(0x9a8a70), 40, G - 22, 160, G + 8, 2);
  freckles(cr, rng, 14, 52, 148, G - 12, G + 4, 2, 4, hex(0x6a5e4a, 0.8));
}

// A leaf from base b towards tip t, width w at its widest.
void leaf(cairo_t* cr, Point b, Point t, double w, const Rgb& c, bool vein = true) {
  // The base and the tip must differ, because the length is a divisor below.
  const double dx = t.x - b.x, dy = t.y - b.y, len = std::hypot(dx, dy);
  // (nx, ny) is square to the leaf's axis and half of w long. The curves reach three quarters of
  // that: w = 34 puts the control points 17 off the axis and the edge 12.75 off it.
  const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  cairo_move_to(cr, b.x, b.y);
  cairo_curve_to(cr, b.x + dx * 0.3 + nx, b.y + dy * 0.3 + ny, b.x + dx * 0.75 + nx, b.y + dy * 0.75 + ny, t.x, t.y);
  cairo_curve_to(cr, b.x + dx * 0.75 - nx, b.y + dy * 0.75 - ny, b.x + dx * 0.3 - nx, b.y + dy * 0.3 - ny, b.x, b.y);
  cairo_close_path(cr);
  fillShaded(cr, c, b.x - w, std::min(b.y, t.y), b.x + w, std::max(b.y, t.y), 1.8);
  if (vein) {
    // The vein stops at 90% of the length so that it does not poke through the pointed tip.
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, b.x + dx * 0.9, b.y + dy * 0.9);
    setColour(cr, withAlpha(shade(c, 0.4), 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void kelpPlant(cairo_t* cr, Rng& rng) {
  kelp(cr, 80, G, 290, 38, hex(0x4a9a3a), 20, rng);
  kelp(cr, 120, G, 250, 34, hex(0x3a8a44), -16, rng);
  // Painted last so the gravel covers the feet of both strands.
  pot(cr, rng);
}

void javaFern(cairo_t* cr, Rng& rng) {
  const Rgb c = hex(0x2f7a3a);
  for (int i = 0; i < 9; ++i) {
    // Nine fronds fan out evenly, from 0.88 radians left of upright at i = 0 to 0.88 right of it
    // at i = 8.
    const double a = -kPi / 2 + (i - 4) * 0.22;
    const double len = rng.range(170, 260);
    leaf(cr, {100, G - 6}, {100 + len * std::cos(a), G - 6 + len * std::sin(a)}, 34,
         shade(c, rng.range(-0.1, 0.15)));
  }
  pot(cr, rng);
}

void amazonSword(cairo_t* cr, Rng& rng) {
  const Rgb c = hex(0x4ab04a);
  for (int i = 0; i < 11; ++i) {
    const double a = -kPi / 2 + (i - 5) * 0.17;
    const double len = rng.range(190, 280);
    const Point tip{100 + len * std::cos(a), G - 6 + len * std::sin(a)};
    cairo_move_to(cr, 100, G - 6);
    cairo_line_to(cr, 100 + (tip.x - 100) * 0.35, G - 6 + (tip.y - G) * 0.35);
    setColour(cr, shade(c, -0.3));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The blade starts at 30% of the way to the tip while the stalk runs to 35%, so the overlap
    // hides the joint.
    leaf(cr, {100 + (tip.x - 100) * 0.3, G - 6 + (tip.y - G) * 0.3}, tip, 46, shade(c, rng.range(-0.15, 0.1)));
  }
  pot(cr, rng);
}

void ludwigia(cairo_t* cr, Rng& rng) {
  for (int s = 0; s < 4; ++s) {
    const double x = 66 + s * 22;
    const double h = rng.range(200, 290);
    cairo_move_to(cr, x, G);
    cairo_curve_to(cr, x - 10, G - h * 0.4, x + 10, G - h * 0.7, x + rng.range(-14, 14), G - h);
    setColour(cr, hex(0x8a3a2a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Leaf pairs sit from 10% to 90% of the height, and t also turns their colour from green at
    // the bottom to red at the top.
    for (int k = 1; k < 10; ++k) {
      const double t = k / 10.0;
      const double y = G - h * t;
      const Rgb c = mix(hex(0x5a9a3a), hex(0xe0402a), t);
      // A small sine sway stands in for the bent stem instead of following its curve exactly; s
      // shifts the sway from stem to stem.
      const double px = x + std::sin(t * 3 + s) * 6;
      leaf(cr, {px, y}, {px - 26, y - 10}, 14, c, false);
      leaf(cr, {px, y}, {px + 26, y - 10}, 14, c, false);
    }
  }
  pot(cr, rng);
}

void vallisneria(cairo_t* cr, Rng& rng) {
  for (int i = 0; i < 16; ++i) {
    const double x = 60 + rng.range(0, 80);
    const double h = rng.range(200, 300);
    const double lean = rng.range(-50, 50);
    const double w = 7;
    cairo_move_to(cr, x - w, G);
    // The left edge climbs to a single point at x + lean and the right edge comes back down,
    // giving a blade 14 wide at the ground and pointed at the top.
    cairo_curve_to(cr, x - w, G - h * 0.5, x + lean * 0.3, G - h * 0.8, x + lean, G - h);
    cairo_curve_to(cr, x + lean * 0.3 + w, G - h * 0.8, x + w, G - h * 0.5, x + w, G);
    cairo_close_path(cr);
    fillShaded(cr, mix(hex(0x3a8a3a), hex(0x8ac84a), rng.uniform()), x - 20, G - h, x + 20, G, 1.5);
  }
  pot(cr, rng);
}

void mossBall(cairo_t* cr, Rng& rng) {
  // Here the pot goes first, because the balls lie on the gravel rather than grow out of it.
  pot(cr, rng);
  for (const auto& [x, y, r] : {std::tuple{100.0, 240.0, 66.0}, {52.0, 282.0, 30.0}, {150.0, 284.0, 26.0}}) {
    circle(cr, x, y, r);
    fillShaded(cr, hex(0x4a9a3a), x - r, y - r, x + r, y + r, 0);
    // The number of strands follows the radius: 330 for the ball of radius 66, 130 for the one of
    // 26.
    for (int i = 0; i < static_cast<int>(r * 5); ++i) {
      // The square root spreads the strands evenly over the disc; a plain uniform distance would
      // crowd them at the centre.
      const double a = rng.range(0, 2 * kPi), d = r * std::sqrt(rng.uniform());
      const double px = x + d * std::cos(a), py = y + d * std::sin(a);
      cairo_move_to(cr, px, py);
      cairo_line_to(cr, px + rng.range(-4, 4), py + rng.range(-4, 4));
      setColour(cr, mix(hex(0x2a6a2a), hex(0x9ad86a), rng.uniform()));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
  }
}

void anubias(cairo_t* cr, Rng& rng) {
  // The boulder takes the place of the pot and is painted first, so the stalks stand in front of
  // it.
  boulder(cr, 100, G, 150, 60, hex(0x7a7468), rng);
  for (int i = 0; i < 8; ++i) {
    const double bx = 60 + i * 11;
    const double a = -kPi / 2 + (i - 3.5) * 0.3;
    const double len = rng.range(100, 170);
    const Point tip{bx + len * std::cos(a), G - 50 + len * std::sin(a)};
    cairo_move_to(cr, bx, G - 46);
    cairo_line_to(cr, bx + (tip.x - bx) * 0.4, G - 46 + (tip.y - G + 46) * 0.4);
    setColour(cr, hex(0x2a5a2a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The leaf begins exactly where the stalk ends, 40% of the way to the tip.
    leaf(cr, {bx + (tip.x - bx) * 0.4, G - 46 + (tip.y - G + 46) * 0.4}, tip, 54, hex(0x2a6a30));
  }
}

void cabomba(cairo_t* cr, Rng& rng) {
  for (int s = 0; s < 3; ++s) {
    const double x = 70 + s * 30;
    const double h = rng.range(230, 290);
    cairo_move_to(cr, x, G);
    cairo_line_to(cr, x + rng.range(-10, 10), G - h);
    setColour(cr, hex(0x4a8a3a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 1; k <= 9; ++k) {
      // Dividing by 9.5 keeps the top whorl just under the stem's end, at about 95% of h.
      const double y = G - h * k / 9.5;
      for (int j = 0; j < 8; ++j) {
        const double a = j * kPi / 4 + k * 0.3;
        // Whorls shrink upward, from radius 21 at k = 1 to 13 at k = 9, and k * 0.3 in the angle
        // twists each against the one below.
        const double r = 22 - k;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + r * 0.5 * std::cos(a), y + r * 0.3 * std::sin(a) - 4, x + r * std::cos(a),
                       y + r * 0.45 * std::sin(a) - 6, x + r * 1.1 * std::cos(a), y + r * 0.5 * std::sin(a) - 10);
      }
      // The eight arms are separate pieces of one path, so a single stroke paints the whole whorl.
      setColour(cr, mix(hex(0x5ab04a), hex(0xa8e06a), k / 9.0));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  pot(cr, rng);
}

void anemone(cairo_t* cr, Rng& rng) {
  const Rgb c = hex(0xff7ab0);
  boulder(cr, 100, G, 140, 50, hex(0x7a7468), rng);
  cairo_move_to(cr, 64, G - 30);
  cairo_curve_to(cr, 70, G - 100, 130, G - 100, 136, G - 30);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xc84a7a), 64, G - 100, 136, G - 30);
  for (int i = 0; i < 30; ++i) {
    // Dividing by 29 makes t run from 0 to exactly 1 over the 30 tentacles, which sets both the
    // foot and the lean, up to 1.2 radians either way before the jitter.
    const double t = i / 29.0;
    const double x0 = 70 + t * 60;
    const double a = -kPi / 2 + (t - 0.5) * 2.4 + rng.range(-0.1, 0.1);
    const double len = rng.range(80, 150);
    const double ex = x0 + len * std::cos(a), ey = G - 90 + len * std::sin(a);
    cairo_move_to(cr, x0, G - 88);
    cairo_curve_to(cr, x0 + (ex - x0) * 0.3 + 12, G - 88 + (ey - G + 88) * 0.5, ex - 10, ey + 20, ex, ey);
    setColour(cr, shade(c, -0.3));
    cairo_set_line_width(cr, 9);
    // Preserving the path lets the same curve be stroked again, thinner and lighter, which leaves
    // a dark rim 1.5 wide on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, mix(c, hex(0xffd0e8), rng.uniform() * 0.5));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    circle(cr, ex, ey, 4);
    setColour(cr, hex(0xffe0f0));
    cairo_fill(cr);
  }
}

void seaFan(cairo_t* cr, Rng& rng) {
  const Rgb c = hex(0xa04ad0);
  cairo_save(cr);
  cairo_move_to(cr, 100, G);
  cairo_curve_to(cr, -20, 200, 20, 20, 100, 24);
  cairo_curve_to(cr, 180, 20, 220, 200, 100, G);
  cairo_close_path(cr);
  // The clip trims ribs and cross lines to the fan's outline, so they can be drawn far too long.
  // It also uses up the outline path, so the lattice starts with an empty one.
  cairo_clip(cr);
  // Lattice of branches.
  for (int i = 0; i < 24; ++i) {
    const double a = -kPi / 2 + (i - 11.5) * 0.1;
    cairo_move_to(cr, 100, G);
    cairo_curve_to(cr, 100 + 60 * std::cos(a), G - 120, 100 + 200 * std::cos(a), G - 200,
                   100 + 300 * std::cos(a), G + 300 * std::sin(a));
  }
  setColour(cr, c);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int k = 0; k < 14; ++k) {
    // Fourteen wavering cross lines, from y = 290 up to y = 30.
    const double y = G - 20 - k * 20;
    cairo_move_to(cr, 0, y + rng.range(-6, 6));
    for (double x = 0; x <= 200; x += 20) cairo_line_to(cr, x, y + rng.range(-6, 6));
  }
  setColour(cr, shade(c, 0.2));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Restoring lifts the clip; otherwise the boulder would be cut to the fan's outline too.
  cairo_restore(cr);
  boulder(cr, 100, G, 80, 26, hex(0x7a7468), rng);
}

void lilyStems(cairo_t* cr, Rng& rng) {
  for (int i = 0; i < 4; ++i) {
    const double x = 60 + i * 26;
    const double top = rng.range(20, 90);
    cairo_move_to(cr, x, G);
    cairo_curve_to(cr, x - 20, G - 100, x + 20, top + 80, x + rng.range(-20, 20), top);
    setColour(cr, hex(0x5a8a3a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Floating pads and a bud at the top.
  for (int i = 0; i < 3; ++i) {
    // The remainder is taken before the product, so the pads sit at heights 30, 70 and 30.
    const double x = 50 + i * 50, y = 30 + i % 2 * 40;
    ellipse(cr, x, y, 34, 10);
    fillShaded(cr, hex(0x4aa040), x - 34, y - 10, x + 34, y + 10, 2);
  }
  // Five petals fan out from one point, up to 0.7 radians either side of upright.
  for (int k = 0; k < 5; ++k) {
    const double a = -kPi / 2 + (k - 2) * 0.35;
    leaf(cr, {112, 84}, {112 + 36 * std::cos(a), 84 + 36 * std::sin(a)}, 18, hex(0xffa0c8), false);
  }
  pot(cr, rng);
}

void bamboo(cairo_t* cr, Rng& rng) {
  for (int i = 0; i < 4; ++i) {
    const double x = 58 + i * 28;
    const double h = rng.range(210, 300);
    const Rgb c = mix(hex(0x6ab04a), hex(0xa8d060), rng.uniform());
    cairo_rectangle(cr, x - 7, G - h, 14, h);
    fillShaded(cr, c, x - 7, G - h, x + 7, G, 1.5);
    // Joints start 40 above the ground and repeat every 44 while they stay below the cane's top: h
    // = 210 gives four, h = 300 gives six.
    for (double y = G - 40; y > G - h; y -= 44) {
      cairo_rectangle(cr, x - 9, y, 18, 4);
      setColour(cr, shade(c, -0.35));
      cairo_fill(cr);
      leaf(cr, {x + 7, y}, {x + 40, y - 24}, 12, shade(c, -0.05), false);
    }
  }
  pot(cr, rng);
}

}  // namespace

// Any number outside 25 to 35 draws the bamboo, which is how item 36 gets its picture.
void drawPlant(cairo_t* cr, int n, Rng& rng) {
  switch (n) {
    case 25: kelpPlant(cr, rng); break;
    case 26: javaFern(cr, rng); break;
    case 27: amazonSword(cr, rng); break;
    case 28: ludwigia(cr, rng); break;
    case 29: vallisneria(cr, rng); break;
    case 30: mossBall(cr, rng); break;
    case 31: anubias(cr, rng); break;
    case 32: cabomba(cr, rng); break;
    case 33: anemone(cr, rng); break;
    case 34: seaFan(cr, rng); break;
    case 35: lilyStems(cr, rng); break;
    default: bamboo(cr, rng); break;
  }
}

}  // namespace art
