// Small effect sprites: the disease overlay, bubbles, coin particles, food pellets (four
// looks) and the sparkle.
#include <cmath>
#include <string>

#include "art/icons.h"
#include "art/jobs.h"
#include "art/scenery.h"

namespace art {

namespace {

// Greenish blotches sized to lie over a full-size fish (220 x 140).
void disease(Canvas& c) {
  cairo_t* cr = c.cr();
  Rng rng(61);
  for (int i = 0; i < 16; ++i) {
    // The square root spreads the blotches evenly over the area; a plain uniform distance would
    // crowd them around the centre.
    const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.uniform());
    // Centres stay within 70 across and 34 down of the sprite's middle. With the widest glow, 13 *
    // 1.8 = 23.4, a blotch reaches at most x = 203.4 and y = 127.4, inside 220 x 140.
    const double x = 110 + std::cos(a) * d * 70, y = 70 + std::sin(a) * d * 34;
    const double r = rng.range(5, 13);
    glow(cr, x, y, r * 1.8, hsv(rng.range(75, 100), 0.7, 0.6, 0.35));
    circle(cr, x, y, r);
    setColour(cr, hsv(rng.range(75, 100), 0.65, rng.range(0.45, 0.7), 0.8));
    cairo_fill(cr);
    circle(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
    setColour(cr, hsv(80, 0.3, 0.9, 0.6));
    cairo_fill(cr);
  }
}

void foodPellet(Canvas& c, int look) {
  cairo_t* cr = c.cr();
  // Half the width serves both axes, so the looks need a square canvas. At 32 x 32, m is 16 and
  // the round pellet's radius is 11.2.
  const double m = c.width() / 2.0;
  switch (look) {
    case 0:  // round pellet
      glossyDisc(cr, m, m, m * 0.7, hex(0xc8702a));
      break;
    case 1:  // flake
      cairo_move_to(cr, m * 0.3, m * 0.6);
      cairo_line_to(cr, m * 1.2, m * 0.3);
      cairo_line_to(cr, m * 1.7, m * 0.9);
      cairo_line_to(cr, m * 1.3, m * 1.6);
      cairo_line_to(cr, m * 0.5, m * 1.4);
      cairo_close_path(cr);
      setColour(cr, hex(0xf0a030));
      // Keeps the path alive so the stroke below can outline the same shape.
      cairo_fill_preserve(cr);
      setColour(cr, hex(0x8a4a10));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    case 2:  // green algae wafer
      ellipse(cr, m, m, m * 0.8, m * 0.5);
      setColour(cr, hex(0x5aa03a));
      cairo_fill_preserve(cr);
      setColour(cr, hex(0x2a5a1a));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    // Also catches any look number outside 0..2.
    default:  // red worm bit
      cairo_move_to(cr, m * 0.4, m * 1.3);
      cairo_curve_to(cr, m * 0.7, m * 0.4, m * 1.2, m * 1.6, m * 1.6, m * 0.7);
      setColour(cr, hex(0x8a1a1a));
      // The wide dark stroke goes down first and the narrower red one covers its middle, leaving a
      // border of 0.085 * m on each side, about 1.4 pixels at m = 16.
      cairo_set_line_width(cr, m * 0.55);
      cairo_stroke_preserve(cr);
      setColour(cr, hex(0xd83a3a));
      cairo_set_line_width(cr, m * 0.38);
      cairo_stroke(cr);
      break;
  }
}

// One row per sprite. draw is a plain function pointer, so the lambdas in the table can't capture
// anything.
struct Effect {
  const char* path;
  int w, h;
  void (*draw)(Canvas&);
};

const Effect kEffects[] = {
    {"Effects/disease", 220, 140, disease},
    {"Effects/bubble", 48, 48, [](Canvas& c) { airBubble(c.cr(), 24, 24, 21, 1.0); }},
    {"Effects/coin_particle", 40, 40, [](Canvas& c) { drawCoin(c.cr(), 20, 20, 18); }},
    {"Effects/food_pellet", 24, 24, [](Canvas& c) { foodPellet(c, 0); }},
    {"Effects/sparkle", 48, 48, [](Canvas& c) { sparkle(c.cr(), 24, 24, 22, hex(0xffffff)); }},
    {"Food/0", 32, 32, [](Canvas& c) { foodPellet(c, 0); }},
    {"Food/1", 32, 32, [](Canvas& c) { foodPellet(c, 1); }},
    {"Food/2", 32, 32, [](Canvas& c) { foodPellet(c, 2); }},
    {"Food/3", 32, 32, [](Canvas& c) { foodPellet(c, 3); }},
};

}  // namespace

void addEffectJobs(JobList& jobs) {
  // The closure copies the row, and the canvas is made only when the job runs.
  for (const Effect& e : kEffects)
    jobs.push_back({e.path,
                    [e](AssetSink& s) {
                      Canvas c(e.w, e.h);
                      e.draw(c);
                      s.sprite(e.path, c);
                    },
                    0.1});
}

}  // namespace art
