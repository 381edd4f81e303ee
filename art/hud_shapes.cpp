/*
 * Draws the blue band of a top bar and the box behind a counter, each by filling a path and then
 * stroking the same path as its rim.
 */
#include "art/hud_shapes.h"

namespace art {

void hudBand(cairo_t* cr, double w, double h, double edgeRise, double sag, double bottomAlpha) {
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, 0);
  cairo_line_to(cr, w, h - edgeRise);
  // Both control points lie at h - sag, but the curve only gets three quarters of the way there:
  // edgeRise 20 and sag 0 put its middle at h - 5.
  cairo_curve_to(cr, w * 0.75, h - sag, w * 0.25, h - sag, 0, h - edgeRise);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  addStop(g, 0, hex(0x0a3a6a, 0.95));
  addStop(g, 1, hex(0x1a6aa0, bottomAlpha));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, hex(0x8ad8ff, 0.8));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void counterWellBox(cairo_t* cr, double x, double y, double w, double h, double radius, double darkAlpha,
                    double rimAlpha) {
  roundedRect(cr, x, y, w, h, radius);
  setColour(cr, hex(0x05203a, darkAlpha));
  cairo_fill_preserve(cr);
  setColour(cr, hex(0x5ab0e8, rimAlpha));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace art
