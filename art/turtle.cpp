// The tutorial's guide: a friendly cartoon turtle in four frames (idle, waving, talking,
// happy), facing right.
#include <cmath>
#include <string>
#include <utility>

#include "art/decor.h"
#include "art/jobs.h"

namespace art {

namespace {

// The turtle is drawn with fixed coordinates for this canvas size, so a new size means redrawing
// it, not just a change here.
constexpr int kTurtleW = 360, kTurtleH = 300;
constexpr int kFrames = 4;

// Lays an ellipse from the joint at x, y outwards along a turned x axis. Cairo's y axis points
// down, so a positive angle turns clockwise: the front flipper at (236, 200) with length 84 has
// its tip near (310, 240) at 0.5 and near (288, 134) at -0.9.
void flipper(cairo_t* cr, double x, double y, double len, double ang, const Rgb& skin) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, ang);
  ellipse(cr, len / 2, 0, len / 2, len * 0.22);
  fillShaded(cr, skin, 0, -len * 0.2, len, len * 0.2, 3);
  cairo_restore(cr);
}

void turtle(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  const Rgb skin = hex(0x8ad05a), shell = hex(0x3a9a4a), shellRim = hex(0xd8c070);
  // Frame 0 sets none of the three flags, which leaves the idle pose.
  const bool wave = frame == 1, talk = frame == 2, happy = frame == 3;
  groundShadow(cr, 170, 282, 130, 12, 0.3);
  // Back flippers and tail.
  flipper(cr, 90, 220, 80, 2.3, shade(skin, -0.1));
  flipper(cr, 230, 228, 70, 0.9, shade(skin, -0.1));
  cairo_move_to(cr, 50, 200);
  cairo_line_to(cr, 24, 214);
  cairo_line_to(cr, 56, 222);
  cairo_close_path(cr);
  fillShaded(cr, skin, 24, 200, 56, 222, 3);
  // Shell.
  cairo_move_to(cr, 40, 214);
  cairo_curve_to(cr, 40, 70, 270, 70, 270, 214);
  cairo_close_path(cr);
  fillShaded(cr, shell, 40, 80, 270, 214, 4);
  // The outline is traced again as a clip because the upper hexagons reach above it. The clip has
  // to end with the restore after the loop, or the rim, front flipper and head would be cut to the
  // shell too.
  cairo_save(cr);
  cairo_move_to(cr, 40, 214);
  cairo_curve_to(cr, 40, 70, 270, 70, 270, 214);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (const auto& [x, y] : {std::pair{155.0, 150.0}, {100.0, 176.0}, {210.0, 176.0}, {128.0, 118.0}, {184.0, 118.0}}) {
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
      const double a = k * kPi / 3;
      cairo_line_to(cr, x + 30 * std::cos(a), y + 26 * std::sin(a));
    }
    cairo_close_path(cr);
    fillShaded(cr, shade(shell, 0.2), x - 30, y - 26, x + 30, y + 26, 3);
  }
  cairo_restore(cr);
  roundedRect(cr, 34, 206, 242, 22, 11);
  fillShaded(cr, shellRim, 34, 206, 276, 228, 3);
  // Front flipper: raised when waving.
  flipper(cr, 236, 200, 84, wave ? -0.9 : 0.5, skin);
  // Head.
  const double hx = 292, hy = wave ? 146 : 156;
  // The neck's far end is given in terms of hx and hy, so it stays joined when waving lifts the
  // head by 10.
  cairo_move_to(cr, 250, 200);
  cairo_curve_to(cr, 254, 180, 262, 170, hx - 20, hy + 10);
  cairo_line_to(cr, hx, hy + 40);
  cairo_close_path(cr);
  fillShaded(cr, skin, 250, 160, 300, 210, 3);
  ellipse(cr, hx, hy, 52, 44);
  fillShaded(cr, skin, hx - 52, hy - 44, hx + 52, hy + 44, 3);
  // Cheek blush.
  ellipse(cr, hx + 22, hy + 16, 10, 6);
  setColour(cr, hex(0xff8a8a, 0.5));
  cairo_fill(cr);
  // Eyes.
  for (double ex : {hx - 10.0, hx + 20.0}) {
    if (happy) {
      cairo_new_path(cr);
      // From 1.1 pi to 1.9 pi the arc passes over the top of the circle, which gives a closed,
      // laughing eye.
      cairo_arc(cr, ex, hy - 8, 9, kPi * 1.1, kPi * 1.9);
      setColour(cr, hex(0x1a2a10));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    } else {
      ellipse(cr, ex, hy - 10, 12, 15);
      setColour(cr, hex(0xffffff));
      cairo_fill_preserve(cr);
      setColour(cr, hex(0x2a4a1a));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      circle(cr, ex + 3, hy - 8, 7);
      setColour(cr, hex(0x1a1a1a));
      cairo_fill(cr);
      circle(cr, ex + 5, hy - 11, 2.5);
      setColour(cr, hex(0xffffff));
      cairo_fill(cr);
    }
  }
  // Mouth.
  if (talk) {
    ellipse(cr, hx + 12, hy + 20, 12, 10);
    setColour(cr, hex(0x8a2a2a));
    cairo_fill(cr);
    ellipse(cr, hx + 12, hy + 25, 7, 4);
    setColour(cr, hex(0xff8a8a));
    cairo_fill(cr);
  } else {
    cairo_new_path(cr);
    // This arc passes through pi / 2, the lowest point with y down, so it curves into a smile.
    cairo_arc(cr, hx + 10, hy + 10, happy ? 16 : 12, 0.35, kPi - 0.35);
    setColour(cr, hex(0x1a2a10));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Shell shine.
  ellipse(cr, 132, 130, 36, 12);
  setColour(cr, Rgb{1, 1, 1, 0.25});
  cairo_fill(cr);
}

}  // namespace

void addTurtleJobs(JobList& jobs) {
  for (int f = 0; f < kFrames; ++f)
    jobs.push_back({"Turtle/" + std::to_string(f),
                    [f](AssetSink& s) {
                      Canvas c(kTurtleW, kTurtleH);
                      turtle(c, f);
                      s.sprite("Turtle/" + std::to_string(f), c);
                      // Just one of the four jobs registers the animation. Its frame list is
                      // written by hand and has to keep step with kFrames and the sprite names.
                      if (f == 0) s.animation("Turtle", {"Turtle/0", "Turtle/1", "Turtle/2", "Turtle/3"}, 4);
                    },
                    0.4});
}

}  // namespace art
