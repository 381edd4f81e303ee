// Colours, the seeded random source and the common Cairo paths of the art generator.
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {

// Supplies colour arithmetic, repeatable random numbers, an owned Cairo surface and the shapes
// built on them. Colours are plain fractions with separate alpha, and setColour and addStop pass
// them to Cairo. The path helpers only add to the context's current path, which the caller then
// fills, strokes or clips; painters such as glow, sparkle and glossyDisc build and consume their
// own. Since the painters add to whatever path is pending, callers should start them with an empty
// one. blur leaves the context aside and works on the surface's raw pixels.
Rgb hex(uint32_t rgb, double alpha) {
  // Bits above the lowest 24 are ignored: 0xFF8000 gives 1, about 0.502 and 0.
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Rgb hsv(double hueDeg, double sat, double val, double alpha) {
  double h = std::fmod(hueDeg, 360.0);
  // fmod keeps the sign of its input, so a hue of -30 becomes 330 here.
  if (h < 0) h += 360.0;
  const double c = val * sat;
  const double hp = h / 60.0;
  // x is the second strongest channel, rising and falling within each 60 degree sector. Hue 90 at
  // full saturation and value has hp 1.5, so x is 0.5 and the result is (0.5, 1, 0).
  const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (hp < 1) { r = c; g = x; }
  else if (hp < 2) { r = x; g = c; }
  else if (hp < 3) { g = c; b = x; }
  else if (hp < 4) { g = x; b = c; }
  else if (hp < 5) { r = x; b = c; }
  else { r = c; b = x; }
  const double m = val - c;
  return {r + m, g + m, b + m, alpha};
}

// Blends alpha along with the channels. t is not clamped, so values outside 0..1 run past the end
// colours.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Rgb shade(const Rgb& c, double amount) {
  // The target borrows the colour's own alpha, so shading never changes opacity. A channel of 0.4
  // becomes 0.7 for amount 0.5 and 0.2 for -0.5.
  const Rgb target = amount >= 0 ? Rgb{1, 1, 1, c.a} : Rgb{0, 0, 0, c.a};
  return mix(c, target, std::fabs(amount));
}

Rgb withAlpha(const Rgb& c, double alpha) { return {c.r, c.g, c.b, alpha}; }

Rgb desaturate(const Rgb& c, double amount) {
  // Weighted brightness: green counts most and blue least, so the grey looks about as light as the
  // colour did.
  const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return mix(c, Rgb{l, l, l, c.a}, amount);
}

void setColour(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void addStop(cairo_pattern_t* p, double offset, const Rgb& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

uint64_t Rng::next() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales by 2 to the power -53, so
// the result stays below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// For n of 0 or less it returns 0 without drawing, so the sequence does not advance.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

// surface_ must stay declared before cr_ in the class, because members are built in that order and
// cr_ is made from surface_.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // A context made on a failed surface carries the error too, so this one test covers both.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("[art] cannot make a Cairo surface");
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Caps the radius at half the shorter side so the corners cannot overlap: a 10 by 40 box with
  // radius 8 uses 5.
  const double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // y grows downwards, so rising angles run clockwise. Starting at the top right, each cairo_arc
  // also draws the straight edge from the previous corner.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the context into an error state, which would stop later drawing as
  // well.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The path survives the restore while the scaling goes, so a later stroke has an even width all
  // round.
  cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double innerFrac, int points,
              double rotationRad) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : outer * innerFrac;
    // Tips and notches alternate at equal angles: 5 points give 10 vertices, 36 degrees apart.
    const double a = rotationRad + i * kPi / points;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<Point>& pts) {
  if (pts.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

namespace {
// Expects the current point to be p1. The tangent at p1 follows the line from p0 to p2, and at p2
// the line from p1 to p3, so neighbouring segments join without a corner. For the coordinates 0,
// 6, 12, 18 the controls are 8 and 10.
void catmullSegment(cairo_t* cr, const Point& p0, const Point& p1, const Point& p2,
                    const Point& p3) {
  const double k = 1.0 / 6.0;
  cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k,
                 p2.x - (p3.x - p1.x) * k, p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}
}  // namespace

void smoothClosed(cairo_t* cr, const std::vector<Point>& pts) {
  const size_t n = pts.size();
  // Fewer than three points enclose no area, so they go to polygon, which also accepts an empty
  // list.
  if (n < 3) return polygon(cr, pts);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i < n; ++i)
    catmullSegment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
  cairo_close_path(cr);
}

void smoothOpen(cairo_t* cr, const std::vector<Point>& pts) {
  const size_t n = pts.size();
  if (n < 2) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i + 1 < n; ++i) {
    const Point& p0 = pts[i == 0 ? 0 : i - 1];
    // The missing neighbours at both ends are replaced by the end points themselves.
    const Point& p3 = pts[std::min(i + 2, n - 1)];
    catmullSegment(cr, p0, pts[i], pts[i + 1], p3);
  }
}

// Consumes the path. The ink showing on each side is half the difference in widths: 13 under 9
// leaves 2.
void inkedStroke(cairo_t* cr, const Rgb& ink, double inkWidth, const Rgb& colour, double width) {
  setColour(cr, ink);
  cairo_set_line_width(cr, inkWidth);
  cairo_stroke_preserve(cr);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, const Rgb& colour) {
  // Goes first so the star lies on top; its fill also clears the path.
  glow(cr, cx, cy, size * 0.9, withAlpha(colour, colour.a * 0.5));
  cairo_new_path(cr);
  // Small control offsets pull the four sides in towards the centre, which makes the arms thin.
  const double t = size * 0.16;
  cairo_move_to(cr, cx, cy - size);
  cairo_curve_to(cr, cx + t * 0.3, cy - t, cx + t, cy - t * 0.3, cx + size, cy);
  cairo_curve_to(cr, cx + t, cy + t * 0.3, cx + t * 0.3, cy + t, cx, cy + size);
  cairo_curve_to(cr, cx - t * 0.3, cy + t, cx - t, cy + t * 0.3, cx - size, cy);
  cairo_curve_to(cr, cx - t, cy - t * 0.3, cx - t * 0.3, cy - t, cx, cy - size);
  cairo_close_path(cr);
  setColour(cr, colour);
  cairo_fill(cr);
  circle(cr, cx, cy, size * 0.14);
  setColour(cr, Rgb{1, 1, 1, colour.a});
  cairo_fill(cr);
}

void glossyDisc(cairo_t* cr, double cx, double cy, double r, const Rgb& colour) {
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
  addStop(body, 0, shade(colour, 0.45));
  addStop(body, 0.55, colour);
  addStop(body, 1, shade(colour, -0.35));
  circle(cr, cx, cy, r);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // highlight
  cairo_pattern_t* hl = cairo_pattern_create_linear(cx, cy - r, cx, cy);
  addStop(hl, 0, Rgb{1, 1, 1, 0.75});
  addStop(hl, 1, Rgb{1, 1, 1, 0.0});
  ellipse(cr, cx - r * 0.1, cy - r * 0.45, r * 0.62, r * 0.38);
  cairo_set_source(cr, hl);
  cairo_fill(cr);
  cairo_pattern_destroy(hl);
  // Pulled in by one unit so that a thin rim stays within the disc.
  circle(cr, cx, cy, r - 1);
  cairo_set_line_width(cr, std::max(1.0, r * 0.06));
  setColour(cr, withAlpha(shade(colour, -0.5), 0.6));
  cairo_stroke(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scaling must be in force when the source is set, as that is what stretches the round
  // gradient into an ellipse. rx and ry must not be zero.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(p, 0, Rgb{0, 0, 0, alpha});
  addStop(p, 1, Rgb{0, 0, 0, 0});
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& colour) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(p, 0, colour);
  // Fades to the same colour at zero alpha, not to black, so the edge does not darken.
  addStop(p, 1, withAlpha(colour, 0));
  circle(cr, cx, cy, r);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void verticalGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                      const std::vector<std::pair<double, Rgb>>& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (const auto& [off, c] : stops) addStop(p, off, c);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

namespace {
// One horizontal box pass over premultiplied bytes, from `src` into `dst`.
void boxPass(const unsigned char* src, unsigned char* dst, int w, int h, int stride, int r,
             bool horizontal) {
  // Swapping the two steps lets the same loops run along rows or columns.
  const int len = horizontal ? w : h, lines = horizontal ? h : w;
  const int step = horizontal ? 4 : stride, lineStep = horizontal ? stride : 4;
  const int span = 2 * r + 1;
  for (int line = 0; line < lines; ++line) {
    const unsigned char* s = src + static_cast<size_t>(line) * lineStep;
    unsigned char* d = dst + static_cast<size_t>(line) * lineStep;
    for (int c = 0; c < 4; ++c) {
      int sum = 0;
      // Fills the first window, repeating the edge pixel beyond the border. With r = 1 and values
      // 0, 30, 60 the sums are 30, 90 and 150, giving 10, 30 and 50.
      for (int i = -r; i <= r; ++i) sum += s[static_cast<size_t>(std::clamp(i, 0, len - 1)) * step + c];
      for (int i = 0; i < len; ++i) {
        d[static_cast<size_t>(i) * step + c] = static_cast<unsigned char>(sum / span);
        // Sliding adds one pixel and drops one, so the cost per pixel does not depend on the
        // radius. src must differ from dst, since dropped pixels are read after their place in dst
        // is written.
        const int out = std::clamp(i - r, 0, len - 1), in = std::clamp(i + r + 1, 0, len - 1);
        sum += s[static_cast<size_t>(in) * step + c] - s[static_cast<size_t>(out) * step + c];
      }
    }
  }
}
}  // namespace

void blur(cairo_surface_t* surface, int radius) {
  if (radius <= 0) return;
  // Direct pixel access needs pending drawing flushed first, and mark_dirty afterwards so Cairo
  // notices the change.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> tmp(static_cast<size_t>(stride) * h);
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(data, tmp.data(), w, h, stride, radius, true);
    boxPass(tmp.data(), data, w, h, stride, radius, false);
  }
  cairo_surface_mark_dirty(surface);
}

void centredText(cairo_t* cr, const char* text, double cx, double cy, double size,
                 const Rgb& fill, const Rgb& outline, double outlineWidth, bool bold) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  // Centres the inked box, not the advance width. With height 20 and y_bearing -20, a cy of 100
  // puts the baseline at 110.
  const double x = cx - ext.width / 2 - ext.x_bearing;
  const double y = cy - ext.height / 2 - ext.y_bearing;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text);
  // The fill comes afterwards and covers the inner half of the outline, so about half of
  // outlineWidth shows.
  if (outlineWidth > 0) {
    setColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace art
