// Paints a fish from its shape: fins behind, body with gradient and shading, markings,
// front fin, eye, mouth; glow and sparkles around rare fish; baby and dead variants.
#include "art/fish_draw.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Alpha 0 marks an optional colour as not given, so callers fall back to a derived colour or skip
// that step.
bool isSet(const Rgb& c) { return c.a > 0; }

// Adds nothing for fewer than three points, which lets a shape leave out a part.
void pathOf(cairo_t* cr, const std::vector<Point>& pts) {
  if (pts.size() >= 3) polygon(cr, pts);
}

// An empty list leaves the box inverted (1e9 to -1e9). That does no harm for a missing fin,
// because paintFin returns before using points taken from it.
void boxOf(const std::vector<Point>& pts, double& x0, double& y0, double& x1, double& y1) {
  x0 = y0 = 1e9;
  x1 = y1 = -1e9;
  for (const Point& p : pts) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
}

// A fin filled from its base colour into the tip colour, edged and with faint rays.
void paintFin(cairo_t* cr, const FishType& t, const std::vector<Point>& pts, Point from, Point to,
              const Rgb& base, bool radial) {
  if (pts.size() < 3) return;
  const Rgb tip = isSet(t.finTip) ? t.finTip : shade(base, 0.25);
  // from is the fin's root and to its outer end. The radial form uses only the distance between
  // them, as its radius.
  cairo_pattern_t* p = radial
      ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y,
                                    std::hypot(to.x - from.x, to.y - from.y))
      : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  addStop(p, 0, withAlpha(base, t.finAlpha));
  // Just past the middle the colour is still only 35% tip, so most of the change falls in the
  // outer part of the fin.
  addStop(p, 0.55, withAlpha(mix(base, tip, 0.35), t.finAlpha * 0.95));
  addStop(p, 1, withAlpha(tip, t.finAlpha * 0.9));
  pathOf(cr, pts);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  const Rgb edge = isSet(t.trim) ? t.trim : withAlpha(shade(base, -0.45), 0.55);
  setColour(cr, edge);
  // Line widths here are in the fish's own units; the transform set in renderFish scales them to
  // pixels.
  cairo_set_line_width(cr, isSet(t.trim) ? 0.011 : 0.008);
  cairo_stroke(cr);
}

void paintRays(cairo_t* cr, const FishType& t, const FishShape& s) {
  cairo_save(cr);
  cairo_new_path(cr);
  pathOf(cr, s.tail());
  pathOf(cr, s.dorsal());
  pathOf(cr, s.anal());
  // Cuts rays off at the fin edges. The save and restore around it keep the clip from affecting
  // the body painted next.
  cairo_clip(cr);
  for (const auto& [a, b] : s.rays()) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  setColour(cr, withAlpha(shade(t.fin, -0.4), 0.28));
  cairo_set_line_width(cr, 0.006);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintBody(cairo_t* cr, const FishType& t, const FishShape& s) {
  double x0, y0, x1, y1;
  boxOf(s.body(), x0, y0, x1, y1);
  // y grows downwards, so y0 is the back and y1 the belly. A belly-up fish is flipped by the
  // transform, and its colours turn with it.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(g, 0, t.back);
  addStop(g, 0.42, t.body);
  addStop(g, 0.7, mix(t.body, t.belly, 0.5));
  addStop(g, 1, t.belly);
  pathOf(cr, s.body());
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (isSet(t.rear)) {
    cairo_save(cr);
    pathOf(cr, s.body());
    cairo_clip(cr);
    // Fades in towards the tail: clear at x = 0.15, half strength at -0.15, full at -0.45.
    // Gradients extend their end colours, so everything further back gets the full rear colour and
    // the front stays untouched.
    cairo_pattern_t* r = cairo_pattern_create_linear(0.15, 0, -0.45, 0);
    addStop(r, 0, withAlpha(t.rear, 0));
    addStop(r, 1, t.rear);
    cairo_set_source(cr, r);
    cairo_paint(cr);
    cairo_pattern_destroy(r);
    cairo_restore(cr);
  }
}

void paintSheen(cairo_t* cr, const FishType& t, const FishShape& s) {
  double x0, y0, x1, y1;
  boxOf(s.body(), x0, y0, x1, y1);
  cairo_save(cr);
  pathOf(cr, s.body());
  cairo_clip(cr);
  if (t.iridescent) {
    cairo_pattern_t* ir = cairo_pattern_create_linear(x0, y0, x1, y1);
    // Seven stops take the hue through one full turn, starting at 180.
    for (int i = 0; i <= 6; ++i) addStop(ir, i / 6.0, hsv(i * 60.0 + 180, 0.55, 1.0, 0.32));
    cairo_set_source(cr, ir);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    cairo_paint(cr);
    // Without this reset, the highlight, shadow and rim light below would also be blended as soft
    // light.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(ir);
  }
  // Light from above and in front; shadow under the rear belly.
  const Point hl = s.at(0.62, 0.55);
  // The last stop is fully transparent, so painting the whole clip changes nothing beyond this
  // radius.
  const double r = (y1 - y0) * 0.9;
  cairo_pattern_t* h = cairo_pattern_create_radial(hl.x, hl.y, 0, hl.x, hl.y, r);
  addStop(h, 0, Rgb{1, 1, 1, 0.42});
  addStop(h, 1, Rgb{1, 1, 1, 0});
  cairo_set_source(cr, h);
  cairo_paint(cr);
  cairo_pattern_destroy(h);
  // Starts at mid-height, and the clear first stop extends upwards, leaving the upper half
  // unshaded.
  cairo_pattern_t* sh = cairo_pattern_create_linear(0, (y0 + y1) / 2, 0, y1);
  addStop(sh, 0, Rgb{0, 0, 0, 0});
  addStop(sh, 1, Rgb{0, 0, 0, 0.16});
  cairo_set_source(cr, sh);
  cairo_paint(cr);
  cairo_pattern_destroy(sh);
  // Rim light along the back.
  cairo_new_path(cr);
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    // 0.75 * i is worked out first, in floating point; i / n by itself would be integer division
    // and give 0 until the last step.
    const Point p = s.at(0.15 + 0.75 * i / n, 0.9);
    if (i == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
  setColour(cr, Rgb{1, 1, 1, 0.22});
  cairo_set_line_width(cr, 0.018);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintHead(cairo_t* cr, const FishType& t, const FishShape& s, bool dead) {
  // Gill cover.
  const double gu = 1 - std::max(0.2, t.eyeSize * 2.3 + 0.1);
  cairo_new_path(cr);
  const Point g0 = s.at(gu + 0.03, 0.62), g1 = s.at(gu - 0.02, 0.0), g2 = s.at(gu + 0.03, -0.65);
  cairo_move_to(cr, g0.x, g0.y);
  cairo_curve_to(cr, g1.x, g0.y * 0.4 + g1.y * 0.6, g1.x, g2.y * 0.4 + g1.y * 0.6, g2.x, g2.y);
  setColour(cr, withAlpha(shade(t.back, -0.5), 0.28));
  cairo_set_line_width(cr, 0.011);
  cairo_stroke(cr);

  // Eye.
  const Point e = s.eye();
  const double r = s.eyeRadius();
  // This disc is slightly larger than the white one drawn over it, leaving a dark rim 0.1 * r
  // wide.
  circle(cr, e.x, e.y, r * 1.05);
  setColour(cr, withAlpha(shade(t.back, -0.5), 0.5));
  cairo_fill(cr);
  circle(cr, e.x, e.y, r * 0.95);
  setColour(cr, dead ? hex(0xe8e8e0) : hex(0xfdfdf8));
  cairo_fill(cr);
  if (dead) {
    // The cross replaces iris, pupil and glints. With round-off from the line width it still ends
    // inside the white disc of 0.95 * r.
    const double k = r * 0.55;
    cairo_move_to(cr, e.x - k, e.y - k);
    cairo_line_to(cr, e.x + k, e.y + k);
    cairo_move_to(cr, e.x + k, e.y - k);
    cairo_line_to(cr, e.x - k, e.y + k);
    setColour(cr, hex(0x303030));
    cairo_set_line_width(cr, r * 0.32);
    cairo_stroke(cr);
  } else {
    // Iris, pupil and glints are painted from large to small, each over the last. The forward
    // shift makes the eye look ahead, and the pupil's front edge at 0.64 * r stays within the iris
    // at 0.84 * r.
    circle(cr, e.x + r * 0.12, e.y, r * 0.72);
    setColour(cr, t.eye);
    cairo_fill(cr);
    circle(cr, e.x + r * 0.18, e.y, r * 0.46);
    setColour(cr, hex(0x08080c));
    cairo_fill(cr);
    circle(cr, e.x + r * 0.36, e.y - r * 0.3, r * 0.22);
    setColour(cr, Rgb{1, 1, 1, 0.95});
    cairo_fill(cr);
    circle(cr, e.x - r * 0.05, e.y + r * 0.3, r * 0.1);
    setColour(cr, Rgb{1, 1, 1, 0.6});
    cairo_fill(cr);
  }

  // Mouth.
  const Point m = s.mouth();
  if (t.lips) {
    ellipse(cr, m.x + 0.004, m.y, 0.022, 0.03);
    setColour(cr, shade(t.body, -0.15));
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(shade(t.back, -0.5), 0.6));
    cairo_set_line_width(cr, 0.007);
    cairo_stroke(cr);
    ellipse(cr, m.x + 0.01, m.y, 0.007, 0.014);
    setColour(cr, withAlpha(shade(t.back, -0.6), 0.8));
    cairo_fill(cr);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, m.x - 0.045, m.y + 0.004);
    cairo_curve_to(cr, m.x - 0.02, m.y + 0.016, m.x - 0.006, m.y + 0.01, m.x, m.y);
    setColour(cr, withAlpha(shade(t.back, -0.6), 0.55));
    cairo_set_line_width(cr, 0.009);
    cairo_stroke(cr);
  }
  if (t.whiskers) {
    cairo_new_path(cr);
    for (int i = 0; i < 2; ++i) {
      // Both whiskers start at the same point; the second hangs 0.05 lower and ends 0.05 further
      // back.
      const double k = i * 0.05;
      cairo_move_to(cr, m.x - 0.01, m.y + 0.005);
      cairo_curve_to(cr, m.x + 0.05, m.y + 0.04 + k, m.x + 0.08, m.y + 0.1 + k, m.x + 0.06 - k, m.y + 0.16 + k);
    }
    setColour(cr, withAlpha(shade(t.back, -0.3), 0.85));
    cairo_set_line_width(cr, 0.009);
    cairo_stroke(cr);
  }
}

}  // namespace

// Paints in the shape's own coordinates, so the caller must set the transform first. Order
// matters, since each part covers the one before: fins, body, markings, sheen, outline, front fin,
// head.
void paintFish(cairo_t* cr, const FishType& t, const FishShape& s, int seed, bool dead) {
  cairo_save(cr);
  const Rgb tailColour = isSet(t.tailColour) ? t.tailColour : t.fin;
  double x0, y0, x1, y1;
  boxOf(s.tail(), x0, y0, x1, y1);
  paintFin(cr, t, s.tail(), s.tailBase(), {x0, (y0 + y1) / 2}, tailColour, true);
  boxOf(s.dorsal(), x0, y0, x1, y1);
  // The dorsal fin is rooted at the bottom of its box and the anal fin at the top, so their
  // gradients run in opposite directions.
  paintFin(cr, t, s.dorsal(), {(x0 + x1) / 2, y1}, {(x0 + x1) / 2, y0}, t.fin, false);
  boxOf(s.anal(), x0, y0, x1, y1);
  paintFin(cr, t, s.anal(), {(x0 + x1) / 2, y0}, {(x0 + x1) / 2, y1}, t.fin, false);
  boxOf(s.pelvic(), x0, y0, x1, y1);
  paintFin(cr, t, s.pelvic(), {x1, y0}, {x0, y1}, t.fin, false);
  paintRays(cr, t, s);

  paintBody(cr, t, s);
  paintMarkings(cr, t, s, seed);
  // Comes after the markings so that light and shadow fall on them as well.
  paintSheen(cr, t, s);
  pathOf(cr, s.body());
  setColour(cr, withAlpha(shade(t.back, -0.55), 0.75));
  cairo_set_line_width(cr, 0.012);
  cairo_stroke(cr);

  // front() on an empty list would be undefined behaviour. The first point is taken as the root
  // and the middle one as the tip, which relies on the outline running out and back.
  if (!s.pectoral().empty()) {
    const Point a = s.pectoral().front();
    const Point tip = s.pectoral()[s.pectoral().size() / 2];
    // paintFin reads its opacity from the type, so a changed copy makes this fin more see-through
    // without touching t.
    FishType front = t;
    front.finAlpha = t.finAlpha * 0.85;
    paintFin(cr, front, s.pectoral(), a, tip, t.fin, false);
  }
  paintHead(cr, t, s, dead);
  cairo_restore(cr);
}

FishType babyOf(const FishType& type) {
  FishType b = type;
  // Babies are taller for their length, up to a limit: 0.9 becomes 1.035 and is cut to 0.95. Types
  // with a wave stop at 0.22.
  b.height = std::min(type.height * 1.15, type.wave > 0 ? 0.22 : 0.95);
  b.nose = std::max(type.nose, 2.2);
  b.tailLength = type.tailLength * 0.7;
  b.tailSpread = type.tailSpread * 0.8;
  b.dorsal.height *= 0.55;
  b.anal.height *= 0.55;
  b.pectoral *= 0.8;
  b.pelvic *= 0.5;
  // The cap stops big-eyed types from growing further: 0.07 * 1.75 = 0.1225 becomes 0.12.
  b.eyeSize = std::min(type.eyeSize * 1.75, 0.12);
  b.back = shade(type.back, 0.25);
  b.body = shade(type.body, 0.2);
  b.belly = shade(type.belly, 0.15);
  b.fin = shade(type.fin, 0.2);
  b.finAlpha = type.finAlpha * 0.8;
  for (auto& m : b.markings) {
    m.colour = withAlpha(m.colour, m.colour.a * 0.7);
    // Adding 1 before halving keeps a lone marking: 1 stays 1, and 3 becomes 2.
    m.count = (m.count + 1) / 2;
  }
  return b;
}

FishType deadOf(const FishType& type) {
  FishType d = type;
  // Takes out most of the colour first, then lightens what is left.
  auto pale = [](const Rgb& c) { return shade(desaturate(c, 0.7), 0.3); };
  d.back = pale(type.back);
  d.body = pale(type.body);
  d.belly = pale(type.belly);
  d.fin = pale(type.fin);
  if (isSet(type.rear)) d.rear = pale(type.rear);
  if (isSet(type.finTip)) d.finTip = pale(type.finTip);
  if (isSet(type.tailColour)) d.tailColour = pale(type.tailColour);
  // The check is needed because setting alpha to 0.6 would turn a missing trim into a visible one.
  if (isSet(type.trim)) d.trim = withAlpha(pale(type.trim), 0.6);
  for (auto& m : d.markings) {
    m.colour = withAlpha(pale(m.colour), m.colour.a * 0.6);
    m.edge = pale(m.edge);
  }
  d.iridescent = false;
  // Also removes the halo, the sparkles and the extra margin in renderFish, which all depend on
  // this flag.
  d.rare = false;
  d.finAlpha = type.finAlpha * 0.75;
  return d;
}

// Fits the fish to the canvas, then paints halo, fish and sparkles in that order. The box around
// the fitted poses must have width and height, because the scale divides by both.
void renderFish(Canvas& canvas, const FishType& type, const FishSpriteDef& def) {
  cairo_t* cr = canvas.cr();
  double bx0 = 1e9, by0 = 1e9, bx1 = -1e9, by1 = -1e9;
  // With no fitPoses, the drawn pose alone sets the size.
  std::vector<FishPose> fit = def.fitPoses.empty() ? std::vector<FishPose>{def.pose} : def.fitPoses;
  for (const FishPose& p : fit) {
    double a, b, c, d;
    FishShape(type, p).bounds(a, b, c, d);
    bx0 = std::min(bx0, a);
    by0 = std::min(by0, b);
    bx1 = std::max(bx1, c);
    by1 = std::max(by1, d);
  }
  const bool rareLook = type.rare;
  // Rare fish get 6 more pixels on each side, leaving room for the halo.
  const double margin = def.margin + (rareLook ? 6 : 0);
  // The tighter direction wins, which keeps the proportions. On a 110 x 70 canvas with margin 4, a
  // box of 1.2 x 0.62 allows 85 and 100, so the scale is 85.
  const double scale = std::min((canvas.width() - 2 * margin) / (bx1 - bx0),
                                (canvas.height() - 2 * margin) / (by1 - by0));
  const double cx = (bx0 + bx1) / 2, cy = (by0 + by1) / 2;
  const FishShape shape(type, def.pose);

  // Points pass through these steps from last to first: centre on the origin, scale, flip, move to
  // the canvas middle. Flipping about the box centre keeps a belly-up fish in frame. Halo and fish
  // share this, so they line up.
  auto place = [&](cairo_t* c) {
    cairo_translate(c, canvas.width() / 2.0, canvas.height() / 2.0);
    if (def.bellyUp) cairo_scale(c, 1, -1);
    cairo_scale(c, scale, scale);
    cairo_translate(c, -cx, -cy);
  };

  if (rareLook) {
    // A soft halo: the silhouette, blurred, in the glow colour.
    Canvas halo(canvas.width(), canvas.height());
    cairo_t* h = halo.cr();
    place(h);
    for (const auto* part : {&shape.body(), &shape.tail(), &shape.dorsal(), &shape.anal()})
      pathOf(h, *part);
    // Drawn opaque so the overlap of fill and stroke doesn't show; the glow's own alpha is applied
    // once, when the halo is painted onto the canvas.
    setColour(h, withAlpha(type.glowColour, 1));
    cairo_set_line_width(h, 0.05);
    cairo_fill_preserve(h);
    cairo_stroke(h);
    // The radius follows the canvas height: 140 gives 4.9, cut to 4, and 70 gives 2.
    blur(halo.surface(), std::max(2, static_cast<int>(canvas.height() * 0.035)));
    cairo_save(cr);
    // Done before place(cr), while the context still works in canvas pixels, because the halo
    // surface is already at final size.
    cairo_set_source_surface(cr, halo.surface(), 0, 0);
    cairo_paint_with_alpha(cr, type.glowColour.a);
    cairo_restore(cr);
  }

  cairo_save(cr);
  place(cr);
  paintFish(cr, type, shape, def.seed, def.pose.dead);
  cairo_restore(cr);

  if (rareLook && def.sparkles) {
    // The seed leaves out the frame number, so sparkles keep their places through the swim loop
    // and only their size changes.
    Rng rng(static_cast<uint64_t>(def.seed) * 7919u);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
      const double px = rng.range(0.12, 0.88) * canvas.width();
      // Even sparkles go above and odd ones below, keeping the middle of the fish clear.
      const double py = (i % 2 == 0 ? rng.range(0.08, 0.3) : rng.range(0.7, 0.92)) * canvas.height();
      // Swings between 0.55 and 1, so a sparkle shrinks but never vanishes; i shifts the phase so
      // they don't all pulse together.
      const double tw = 0.55 + 0.45 * std::fabs(std::sin(def.sparkleFrame * 1.3 + i * 2.1));
      const double size = rng.range(0.045, 0.075) * canvas.height() * tw;
      sparkle(cr, px, py, size, i % 2 ? hex(0xfff6c8, 0.95) : hex(0xffffff, 0.95));
    }
  }
}

}  // namespace art
