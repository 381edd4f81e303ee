// Supplies as they appear in the tank: the snail (facing left), the auto feeder, the magic
// glow and the fungus smeared over the glass (a full-screen, half-transparent overlay).
#include <cmath>
#include <utility>
#include <vector>

#include "art/decor.h"
#include "art/icons.h"
#include "art/jobs.h"
#include "art/scenery.h"

namespace art {

// The snail is drawn in a 200 by 200 box that is scaled to s and centred on cx, cy. The shift
// comes before the scale, so it is in the caller's units. For s = 180 at (110, 80) the box starts
// at (20, -10), and the foot at y 180 lands on 152. Line widths scale along.
void drawSnail(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx - s / 2, cy - s / 2);
  cairo_scale(cr, s / 200, s / 200);
  // Body, head to the left.
  cairo_move_to(cr, 20, 170);
  cairo_curve_to(cr, 10, 140, 30, 110, 50, 112);
  cairo_curve_to(cr, 70, 116, 80, 150, 110, 156);
  cairo_line_to(cr, 188, 160);
  cairo_curve_to(cr, 196, 172, 186, 180, 170, 180);
  cairo_line_to(cr, 30, 180);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xe8c89a), 10, 110, 196, 180, 3);
  // Eye stalks.
  for (const auto& [x, y] : {std::pair{30.0, 62.0}, {52.0, 70.0}}) {
    // Both stalks grow from one point on the head. Each is stroked before its eyeball so that the
    // ball covers the stalk's end, and the pupil sits 2 to the left, the way the snail faces.
    cairo_move_to(cr, 40, 118);
    cairo_line_to(cr, x, y);
    setColour(cr, hex(0xc8a070));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    circle(cr, x, y, 8);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
    circle(cr, x - 2, y, 4);
    setColour(cr, hex(0x101010));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 32, 140, 8, 0.3, kPi - 0.3);
  setColour(cr, hex(0x6a4a2a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Shell with a spiral.
  circle(cr, 128, 112, 52);
  fillShaded(cr, hex(0xc8602a), 76, 60, 180, 164, 3);
  cairo_new_path(cr);
  // The spiral takes 60 steps of 0.22 radians, a little over two turns, while the radius falls
  // from 44 to 2. More than 62 steps would push the radius below zero and send the line out again
  // on the far side.
  for (int i = 0; i <= 60; ++i) {
    const double a = i * 0.22;
    const double r = 44 - i * 0.7;
    const double x = 128 + r * std::cos(a), y = 112 + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  setColour(cr, hex(0x7a3010, 0.8));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  ellipse(cr, 110, 82, 16, 9);
  setColour(cr, Rgb{1, 1, 1, 0.35});
  cairo_fill(cr);
  cairo_restore(cr);
}

// Uses the same 200 unit box as drawSnail, so s is the side of the square the feeder is fitted to.
void drawFeeder(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx - s / 2, cy - s / 2);
  cairo_scale(cr, s / 200, s / 200);
  // Clamp over the tank rim, hopper, dial and spout.
  roundedRect(cr, 30, 10, 140, 26, 8);
  fillShaded(cr, hex(0x8a94a4), 30, 10, 170, 36, 3);
  roundedRect(cr, 40, 30, 120, 110, 20);
  fillShaded(cr, hex(0x3a9ae8), 40, 30, 160, 140, 3);
  roundedRect(cr, 56, 44, 50, 70, 10);
  setColour(cr, hex(0xd8f0ff, 0.8));
  cairo_fill(cr);
  // Twelve pellets in three rows of four: the remainder gives the column and the whole division
  // the row, so i = 6 lands in column 2, row 1, at (86, 96). They fill just the lower part of the
  // window, and the hue moves on by 17 for each.
  for (int i = 0; i < 12; ++i) {
    circle(cr, 64 + (i % 4) * 11, 88 + (i / 4) * 8, 4);
    setColour(cr, hsv(20 + i * 17, 0.7, 0.95));
    cairo_fill(cr);
  }
  circle(cr, 132, 70, 18);
  fillShaded(cr, hex(0xffffff), 114, 52, 150, 88, 2.5);
  cairo_move_to(cr, 132, 70);
  cairo_line_to(cr, 132, 58);
  // The second move returns to the dial's centre, so both hands are one path and one stroke
  // without a line between their tips.
  cairo_move_to(cr, 132, 70);
  cairo_line_to(cr, 141, 74);
  setColour(cr, hex(0x202020));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 86, 140);
  cairo_line_to(cr, 114, 140);
  cairo_line_to(cr, 106, 168);
  cairo_line_to(cr, 94, 168);
  cairo_close_path(cr);
  fillShaded(cr, hex(0x2a7ac8), 86, 140, 114, 168, 2.5);
  // The falling pellets step 8 to the right and 6 down each time; the last reaches y 194, just
  // inside the 200 unit box.
  for (int i = 0; i < 3; ++i) {
    circle(cr, 100 + (i - 1) * 8, 178 + i * 6, 4);
    setColour(cr, hex(0xffa040));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void drawWand(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx - s / 2, cy - s / 2);
  cairo_scale(cr, s / 200, s / 200);
  cairo_move_to(cr, 40, 170);
  cairo_line_to(cr, 120, 84);
  inkedStroke(cr, hex(0x2a1a3a), 18, hex(0x6a3ab0), 12);
  // This white end piece follows the line of the shaft. Its width of 12 equals the shaft's
  // coloured core, so the dark edge of the 18 wide stroke stays visible on both sides.
  cairo_move_to(cr, 44, 166);
  cairo_line_to(cr, 60, 149);
  setColour(cr, hex(0xffffff));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  glow(cr, 130, 70, 70, hex(0xfff0a0, 0.7));
  starPath(cr, 130, 70, 40, 0.45, 5);
  fillShaded(cr, hex(0xffd23a), 90, 30, 170, 110, 3);
  sparkle(cr, 60, 50, 14, hex(0xffffff));
  sparkle(cr, 176, 130, 11, hex(0xfff6c8));
  sparkle(cr, 168, 24, 9, hex(0xffffff));
  cairo_restore(cr);
}

namespace {

// Width alone sets the centre and all the sizes, so the canvas has to be square.
void magicGlow(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width();
  glow(cr, w / 2, w / 2, w / 2, hex(0xd0a0ff, 0.55));
  glow(cr, w / 2, w / 2, w / 3, hex(0xfff0c0, 0.6));
  Rng rng(41);
  for (int i = 0; i < 12; ++i) {
    // Sparkles sit 30 degrees apart, about 0.52 radians, with a jitter of at most 0.2 either way,
    // so neighbours cannot change places and no side is left bare.
    const double a = i * kPi / 6 + rng.range(-0.2, 0.2), r = rng.range(0.18, 0.42) * w;
    sparkle(cr, w / 2 + r * std::cos(a), w / 2 + r * std::sin(a), rng.range(8, 20), i % 2 ? hex(0xffffff) : hex(0xffe8a0));
  }
  drawWand(cr, w / 2, w / 2, w * 0.55);
}

void fungus(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  Rng rng(73);
  // Smears grow from the edges and corners of the glass; the middle stays clearer.
  for (int i = 0; i < 70; ++i) {
    // Two smears in three are tied to an edge. For those, one draw picks the axis and another the
    // side, while the other coordinate keeps its place along the full length of the glass. The
    // bottom strip is 320 deep, against 260 at the top and 160 at the sides.
    const bool edge = i % 3 != 0;
    double x = rng.range(0, w), y = rng.range(0, h);
    if (edge) {
      if (rng.below(2)) x = rng.below(2) ? rng.range(0, 160) : rng.range(w - 160, w);
      else y = rng.below(2) ? rng.range(0, 260) : rng.range(h - 320, h);
    }
    const double r = rng.range(40, 150) * (edge ? 1.0 : 0.6);
    const Rgb col = rng.below(3) ? hsv(rng.range(70, 110), 0.55, rng.range(0.35, 0.6), 1)
                                 : hsv(rng.range(25, 45), 0.55, rng.range(0.3, 0.5), 1);
    std::vector<Point> pts;
    for (int k = 0; k < 10; ++k) {
      // Ten points stand 36 degrees apart, each with its own radius between 0.6 and 1.2 times r,
      // which makes the outline uneven; the 0.8 flattens it.
      const double a = 2 * kPi * k / 10, rr = r * rng.range(0.6, 1.2);
      pts.push_back({x + rr * std::cos(a), y + rr * std::sin(a) * 0.8});
    }
    // The gradient ends at the largest radius a point can have, so the longest bulges fade to
    // nothing while the shorter ones keep a visible edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 1.2);
    addStop(g, 0, withAlpha(col, 0.55));
    addStop(g, 0.7, withAlpha(col, 0.35));
    addStop(g, 1, withAlpha(col, 0.0));
    smoothClosed(cr, pts);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int k = 0; k < 6; ++k) {
      circle(cr, x + rng.range(-r, r) * 0.7, y + rng.range(-r, r) * 0.6, rng.range(3, 9));
      setColour(cr, withAlpha(shade(col, -0.3), 0.45));
      cairo_fill(cr);
    }
  }
  // Wipe streaks.
  for (int i = 0; i < 10; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 80, y + 30, x + 160, y - 20, x + 240, y + 10);
    setColour(cr, hsv(90, 0.4, 0.45, 0.25));
    cairo_set_line_width(cr, rng.range(10, 26));
    cairo_stroke(cr);
  }
}

}  // namespace

void addVisualJobs(JobList& jobs) {
  jobs.push_back({"Visual/snail",
                  [](AssetSink& s) {
                    Canvas c(220, 160);
                    groundShadow(c.cr(), 110, 150, 90, 8, 0.3);
                    drawSnail(c.cr(), 110, 80, 180);
                    // The pair is a position in fractions of the canvas. Here y is 0.9 of 160,
                    // which is 144, close to the snail's foot.
                    s.sprite("Visual/snail", c, {0.5, 0.9});
                  },
                  0.3});
  jobs.push_back({"Visual/autofeeder",
                  [](AssetSink& s) {
                    Canvas c(220, 240);
                    drawFeeder(c.cr(), 110, 120, 220);
                    // Here 0.05 of 240 is 12, just above the clamp, in keeping with a feeder that
                    // hangs from its top.
                    s.sprite("Visual/autofeeder", c, {0.5, 0.05});
                  },
                  0.3});
  jobs.push_back({"Visual/magic",
                  [](AssetSink& s) {
                    Canvas c(300, 300);
                    magicGlow(c);
                    s.sprite("Visual/magic", c);
                  },
                  0.4});
  jobs.push_back({"Visual/fungus",
                  [](AssetSink& s) {
                    Canvas c(1080, 1920);
                    fungus(c);
                    s.sprite("Visual/fungus", c);
                  },
                  6});
}

}  // namespace art
