// The eggs placed in the tank (common and rare) and the crack overlays shown before they hatch.
#include <cmath>
#include <string>

#include "art/decor.h"
#include "art/icons.h"
#include "art/jobs.h"

namespace art {

namespace {

// Shared by the eggs and the crack overlays, so a crack sprite laid over an egg sprite lines up
// pixel for pixel.
constexpr int kEggW = 120, kEggH = 150;

// Traces the outline around its centre, with h as the full height. w only places the control
// points, which the curves don't reach: at h = 124, w is 96.7 but the egg comes out about 81 wide.
void eggPath(cairo_t* cr, double cx, double cy, double h) {
  const double w = h * 0.78;
  cairo_move_to(cr, cx, cy - h / 2);
  cairo_curve_to(cr, cx + w * 0.62, cy - h / 2, cx + w / 2, cy + h * 0.45, cx, cy + h / 2);
  cairo_curve_to(cr, cx - w / 2, cy + h * 0.45, cx - w * 0.62, cy - h / 2, cx, cy - h / 2);
  cairo_close_path(cr);
}

// Crack lines grow with the stage (0..2); drawn alone so they lie over either egg.
void cracks(cairo_t* cr, double cx, double cy, double h, int stage) {
  cairo_new_path(cr);
  const double y = cy - h * 0.05;
  cairo_move_to(cr, cx - h * 0.3, y);
  // Offsets from (cx, y) as fractions of h, running left to right from the start point at -0.3.
  const double zig[][2] = {{-0.2, -0.06}, {-0.1, 0.05}, {0.0, -0.07}, {0.1, 0.04}, {0.2, -0.05}, {0.3, 0.02}};
  // Stages 0, 1 and 2 draw 2, 4 and 6 of the zigzag points; the i < 6 test keeps a higher stage
  // inside the table.
  const int reach = 2 + stage * 2;
  for (int i = 0; i < reach && i < 6; ++i) cairo_line_to(cr, cx + zig[i][0] * h, y + zig[i][1] * h);
  if (stage >= 1) {
    // Starts exactly on the second zigzag point, so the branch joins the main crack. The stage 2
    // branch does the same from the fourth point.
    cairo_move_to(cr, cx - h * 0.1, y + 0.05 * h);
    cairo_line_to(cr, cx - h * 0.14, y + 0.16 * h);
    cairo_line_to(cr, cx - h * 0.08, y + 0.24 * h);
  }
  if (stage >= 2) {
    cairo_move_to(cr, cx + h * 0.1, y + 0.04 * h);
    cairo_line_to(cr, cx + h * 0.16, y - 0.14 * h);
    cairo_line_to(cr, cx + h * 0.12, y - 0.24 * h);
  }
  setColour(cr, hex(0x3a2a1a, 0.9));
  cairo_set_line_width(cr, 3 + stage);
  cairo_stroke_preserve(cr);
  setColour(cr, hex(0xffffff, 0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void eggJob(AssetSink& sink, bool rare) {
  Canvas c(kEggW, kEggH);
  groundShadow(c.cr(), kEggW / 2.0, kEggH - 10, 40, 7, 0.35);
  // Centre and height must match those in crackJob, or the cracks would shift against the shell.
  // The egg spans y = 9 to 133.
  drawEgg(c.cr(), kEggW / 2.0, kEggH / 2.0 - 4, 124, rare);
  sink.sprite(rare ? "Egg/rare" : "Egg/common", c);
}

void crackJob(AssetSink& sink, int stage) {
  Canvas c(kEggW, kEggH);
  cracks(c.cr(), kEggW / 2.0, kEggH / 2.0 - 4, 124, stage);
  sink.sprite("Egg/crack/" + std::to_string(stage), c);
}

}  // namespace

void drawEgg(cairo_t* cr, double cx, double cy, double h, bool rare) {
  const Rgb shell = rare ? hex(0xffd04a) : hex(0xf4ecd8);
  if (rare) glow(cr, cx, cy, h * 0.47, hex(0xfff0a0, 0.55));
  eggPath(cr, cx, cy, h);
  // The small inner circle sits up and to the left of the centre, which puts the lightest part of
  // the shell there.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - h * 0.15, cy - h * 0.2, h * 0.05, cx, cy, h * 0.6);
  addStop(g, 0, shade(shell, 0.6));
  addStop(g, 0.6, shell);
  addStop(g, 1, shade(shell, -0.3));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(g);
  setColour(cr, withAlpha(shade(shell, -0.55), 0.8));
  // The 1.5 floor takes over once h drops below 75.
  cairo_set_line_width(cr, std::max(1.5, h * 0.02));
  cairo_stroke(cr);
  cairo_save(cr);
  // The stroke used up the path, so it is traced again for the clip, which trims spots and waves
  // that run past the shell.
  eggPath(cr, cx, cy, h);
  cairo_clip(cr);
  Rng rng(rare ? 12 : 11);
  const int spots = rare ? 14 : 9;
  for (int i = 0; i < spots; ++i) {
    const double x = cx + rng.range(-0.35, 0.35) * h, y = cy + rng.range(-0.4, 0.45) * h;
    ellipse(cr, x, y, h * rng.range(0.025, 0.05), h * rng.range(0.02, 0.04));
    setColour(cr, rare ? hex(0xc0601a, 0.8) : hex(0x9ab8d0, 0.75));
    cairo_fill(cr);
  }
  if (rare) {
    // A band of blue waves around the middle.
    cairo_new_path(cr);
    // Runs a full h to either side, well beyond the shell, so the clip gives the band its ends.
    // One wave is about 0.38 * h long, or 47 pixels at h = 124.
    for (double x = cx - h; x <= cx + h; x += 4) {
      const double y = cy + h * 0.08 + h * 0.04 * std::sin(x / (h * 0.06));
      if (x == cx - h) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    setColour(cr, hex(0x2a7ae8, 0.85));
    cairo_set_line_width(cr, h * 0.05);
    cairo_stroke(cr);
  }
  // Lifts the clip, so the sparkles below can reach past the shell.
  cairo_restore(cr);
  ellipse(cr, cx - h * 0.14, cy - h * 0.24, h * 0.1, h * 0.14);
  setColour(cr, Rgb{1, 1, 1, 0.55});
  cairo_fill(cr);
  if (rare) {
    sparkle(cr, cx + h * 0.3, cy - h * 0.35, h * 0.12, hex(0xffffff));
    sparkle(cr, cx - h * 0.36, cy + h * 0.2, h * 0.08, hex(0xfff6c8));
  }
}

void addEggJobs(JobList& jobs) {
  jobs.push_back({"Egg/common", [](AssetSink& s) { eggJob(s, false); }, 0.3});
  jobs.push_back({"Egg/rare", [](AssetSink& s) { eggJob(s, true); }, 0.3});
  // i is captured by value because the job runs after the loop has moved on.
  for (int i = 0; i < 3; ++i)
    jobs.push_back({"Egg/crack/" + std::to_string(i), [i](AssetSink& s) { crackJob(s, i); }, 0.2});
}

}  // namespace art
