// The markings of fish bodies, laid out in the body's own (along, across) coordinates so
// they bend with the swimming body: bands, stripes, spots, patches, scales and more.
#include <algorithm>
#include <cmath>

#include "art/fish_draw.h"

namespace art {

namespace {

// A band across the body between u0 and u1, a little bowed towards the head.
void bandPath(cairo_t* cr, const FishShape& s, double u0, double u1) {
  // The points run down the front edge and back up the rear edge, so they close into one simple
  // outline. The ends at v = ±1.3 lie outside the body, and the clip set in paintMarkings trims
  // them to its edge.
  std::vector<Point> pts;
  const int n = 12;
  for (int i = 0; i <= n; ++i) {
    const double v = 1.3 - 2.6 * i / n;
    // The forward bow is 0.03 at the spine and almost nothing at the ends: at v = 1.3 the factor
    // is 1 - 1.69 * 0.6 = -0.014.
    pts.push_back(s.at(u1 + 0.03 * (1 - v * v * 0.6), v));
  }
  for (int i = 0; i <= n; ++i) {
    const double v = -1.3 + 2.6 * i / n;
    pts.push_back(s.at(u0 + 0.03 * (1 - v * v * 0.6), v));
  }
  polygon(cr, pts);
}

// Centres count back from m.to: three bands from 0.1 to 0.79 sit at 0.79, 0.445 and 0.1. A single
// band sits at m.to, which also avoids a division by zero.
double bandCentre(const MarkingDef& m, int i) {
  if (m.count <= 1) return m.to;
  return m.to - i * (m.to - m.from) / (m.count - 1);
}

void paintBands(cairo_t* cr, const MarkingDef& m, const FishShape& s, bool edged) {
  for (int i = 0; i < m.count; ++i) {
    const double c = bandCentre(m, i);
    // Bands narrow towards the tail, where the body is thinner.
    const double w = m.width * (0.75 + 0.25 * c);
    // The edge is a whole band, 0.018 wider on each side, so it must be filled before the band
    // that covers its middle.
    if (edged) {
      bandPath(cr, s, c - w / 2 - 0.018, c + w / 2 + 0.018);
      setColour(cr, m.edge);
      cairo_fill(cr);
    }
    bandPath(cr, s, c - w / 2, c + w / 2);
    setColour(cr, m.colour);
    cairo_fill(cr);
  }
}

// Several stripes spread evenly from v = pos to v = -pos: four with pos 0.62 lie at 0.62, 0.207,
// -0.207 and -0.62. Width is measured in v, so a stripe thins wherever the body does.
void paintStripes(cairo_t* cr, const MarkingDef& m, const FishShape& s) {
  for (int i = 0; i < m.count; ++i) {
    const double vc = m.count == 1 ? m.pos : m.pos - i * (2 * m.pos) / (m.count - 1);
    std::vector<Point> pts;
    const int n = 30;
    for (int k = 0; k <= n; ++k) {
      const double t = static_cast<double>(k) / n;
      const double u = m.from + (m.to - m.from) * t;
      // The taper grows from a quarter of the width at each tip to the full width at t = 0.125,
      // since 0.125 * 6 + 0.25 = 1.
      const double taper = std::min(1.0, std::min(t, 1 - t) * 6 + 0.25);
      pts.push_back(s.at(u, vc + m.width / 2 * taper));
    }
    for (int k = n; k >= 0; --k) {
      const double t = static_cast<double>(k) / n;
      const double u = m.from + (m.to - m.from) * t;
      const double taper = std::min(1.0, std::min(t, 1 - t) * 6 + 0.25);
      pts.push_back(s.at(u, vc - m.width / 2 * taper));
    }
    polygon(cr, pts);
    setColour(cr, m.colour);
    cairo_fill(cr);
  }
}

// Only the centre follows the body coordinates. The spot itself is a circle in fish units, so it
// stays round on a thin body.
void paintSpots(cairo_t* cr, const MarkingDef& m, const FishShape& s, Rng& rng) {
  for (int i = 0; i < m.count; ++i) {
    const double u = rng.range(m.from, m.to);
    const double v = rng.range(-0.85, 0.9);
    const Point p = s.at(u, v);
    circle(cr, p.x, p.y, m.width * rng.range(0.7, 1.3));
    setColour(cr, m.colour);
    cairo_fill(cr);
  }
}

void paintBlotches(cairo_t* cr, const MarkingDef& m, const FishShape& s, Rng& rng) {
  for (int i = 0; i < m.count; ++i) {
    // Each blotch gets its own slot along the body, which stops them all gathering in one place.
    // With four, the first falls between u = 0.139 and 0.289.
    const double u = 0.12 + 0.75 * (i + rng.range(0.1, 0.9)) / m.count;
    const double v = rng.range(-0.1, 0.85);
    const Point c = s.at(u, v);
    std::vector<Point> pts;
    const int n = 9;
    for (int k = 0; k < n; ++k) {
      const double a = 2 * kPi * k / n;
      const double r = m.width * rng.range(0.6, 1.15);
      // The random radius at each of the nine corners makes the patch irregular, and the factors
      // 1.2 and 0.8 stretch it lengthwise.
      pts.push_back({c.x + r * 1.2 * std::cos(a), c.y + r * 0.8 * std::sin(a)});
    }
    smoothClosed(cr, pts);
    setColour(cr, m.colour);
    cairo_fill(cr);
  }
}

void paintWavy(cairo_t* cr, const MarkingDef& m, const FishShape& s) {
  cairo_new_path(cr);
  for (int i = 0; i < m.count; ++i) {
    // The max keeps a single line from dividing by zero; that line then runs at v = 0.85.
    const double vc = 0.85 - 1.7 * i / std::max(1, m.count - 1);
    const int n = 60;
    for (int k = 0; k <= n; ++k) {
      const double u = 0.03 + 0.8 * k / n;
      // The offset i * 1.7 shifts the wave from line to line, so neighbours do not run parallel.
      const Point p = s.at(u, vc + 0.09 * std::sin(u * 28 + i * 1.7));
      if (k == 0) cairo_move_to(cr, p.x, p.y);
      else cairo_line_to(cr, p.x, p.y);
    }
  }
  setColour(cr, m.colour);
  cairo_set_line_width(cr, m.width * 0.45);
  cairo_stroke(cr);
}

void paintScales(cairo_t* cr, const MarkingDef& m, const FishShape& s) {
  const double r = m.width;
  const double headX = s.at(0.74, 0).x;
  cairo_new_path(cr);
  int row = 0;
  for (double y = -0.6; y <= 0.6; y += r * 1.1, ++row) {
    // Odd rows shift by half the spacing, like bricks: with r = 0.05 the arcs are 0.08 apart and
    // the shift is 0.04.
    for (double x = -0.52 + (row % 2) * r * 0.8; x < headX; x += r * 1.6) {
      // Without a new sub-path cairo would join each arc to the one before with a straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y + s.spineY(x + 0.5), r, kPi / 2, 3 * kPi / 2);
    }
  }
  setColour(cr, m.colour);
  cairo_set_line_width(cr, r * 0.22);
  cairo_stroke(cr);
}

// The outline is fixed in body coordinates, so only the colour of the marking matters here. The
// ellipse must come last, because it looks like a gap in the mask by repeating the body colour.
void paintMask(cairo_t* cr, const MarkingDef& m, const FishShape& s, const FishType& t) {
  const std::vector<std::pair<double, double>> uv = {
      {0.84, 0.5}, {0.65, 0.82}, {0.38, 0.86}, {0.12, 0.55}, {0.0, 0.25},
      {0.1, 0.0}, {0.26, 0.2}, {0.42, -0.1}, {0.6, 0.05}, {0.76, 0.18}};
  std::vector<Point> pts;
  for (const auto& [u, v] : uv) pts.push_back(s.at(u, v));
  smoothClosed(cr, pts);
  setColour(cr, m.colour);
  cairo_fill(cr);
  // The lighter "palette" inside the sweep.
  const Point c = s.at(0.42, 0.5);
  ellipse(cr, c.x, c.y, 0.1, 0.055);
  setColour(cr, t.body);
  cairo_fill(cr);
}

void paintSwirls(cairo_t* cr, const MarkingDef& m, const FishShape& s, Rng& rng) {
  cairo_new_path(cr);
  for (int i = 0; i < m.count; ++i) {
    double u = rng.range(0.05, 0.85), v = rng.range(-0.8, 0.8);
    double dir = rng.range(0, 2 * kPi);
    const double turn = rng.range(0.5, 0.9) * (rng.below(2) ? 1 : -1);
    std::vector<Point> pts;
    for (int k = 0; k < 9; ++k) {
      pts.push_back(s.at(u, v));
      u += 0.045 * std::cos(dir);
      v += 0.16 * std::sin(dir);
      dir += turn;
    }
    smoothOpen(cr, pts);
  }
  setColour(cr, m.colour);
  cairo_set_line_width(cr, m.width);
  cairo_stroke(cr);
}

void paintDiagonal(cairo_t* cr, const MarkingDef& m, const FishShape& s) {
  cairo_new_path(cr);
  for (int i = 0; i < m.count; ++i) {
    const double u0 = -0.2 + 1.1 * i / m.count;
    const Point a = s.at(u0, 1.3), b = s.at(u0 + 0.3, -1.3);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  setColour(cr, m.colour);
  cairo_set_line_width(cr, m.width);
  cairo_stroke(cr);
}

// The circles are painted from largest to smallest, each covering the middle of the last. Just one
// eyespot is drawn, whatever m.count says.
void paintEyespot(cairo_t* cr, const MarkingDef& m, const FishShape& s) {
  const Point c = s.at(m.pos, 0.35);
  const double r = m.width;
  circle(cr, c.x, c.y, r * 1.3);
  setColour(cr, withAlpha(shade(m.colour, 0.75), 0.9));
  cairo_fill(cr);
  circle(cr, c.x, c.y, r);
  setColour(cr, m.colour);
  cairo_fill(cr);
  circle(cr, c.x, c.y, r * 0.55);
  setColour(cr, hex(0x101010));
  cairo_fill(cr);
}

void paintStars(cairo_t* cr, const MarkingDef& m, const FishShape& s, Rng& rng) {
  for (int i = 0; i < m.count; ++i) {
    const Point p = s.at(rng.range(0.02, 0.95), rng.range(-0.9, 0.9));
    const double r = m.width * rng.range(0.4, 1.4);
    // Choosing by index fixes the number of sparkles: 34 stars give four, at i = 0, 9, 18 and 27.
    if (i % 9 == 0) {
      sparkle(cr, p.x, p.y, r * 3.2, withAlpha(m.colour, 0.95));
    } else {
      circle(cr, p.x, p.y, r);
      setColour(cr, withAlpha(m.colour, rng.range(0.45, 1.0)));
      cairo_fill(cr);
    }
  }
}

void paintChevrons(cairo_t* cr, const MarkingDef& m, const FishShape& s) {
  cairo_new_path(cr);
  for (int i = 0; i < m.count; ++i) {
    // The tip lies 0.07 ahead of both arms, so the chevrons point to the head. Four of them have
    // tips at 0.2, 0.383, 0.567 and 0.75.
    const double u = 0.2 + 0.55 * i / std::max(1, m.count - 1);
    const Point a = s.at(u - 0.07, 0.75), b = s.at(u, 0.0), c = s.at(u - 0.07, -0.75);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
  }
  setColour(cr, m.colour);
  cairo_set_line_width(cr, m.width);
  cairo_stroke(cr);
}

}  // namespace

void paintMarkings(cairo_t* cr, const FishType& t, const FishShape& s, int seed) {
  // The save and restore pair confines the clip to the markings; without it everything painted
  // later would also be cut to the body outline.
  cairo_save(cr);
  polygon(cr, s.body());
  cairo_clip(cr);
  // One generator, started afresh from the seed on each call, serves all markings in turn. The
  // same seed therefore gives the same spots in every pose, but an extra random draw in one
  // painter shifts the random markings listed after it.
  Rng rng(static_cast<uint64_t>(seed) * 104729u + 17);
  // List order is paint order, so a later marking covers an earlier one.
  for (const MarkingDef& m : t.markings) {
    switch (m.kind) {
      case Marking::None: break;
      case Marking::Bands: paintBands(cr, m, s, false); break;
      case Marking::EdgedBands: paintBands(cr, m, s, true); break;
      case Marking::Stripes: paintStripes(cr, m, s); break;
      case Marking::Spots: paintSpots(cr, m, s, rng); break;
      case Marking::Blotches: paintBlotches(cr, m, s, rng); break;
      case Marking::Wavy: paintWavy(cr, m, s); break;
      case Marking::Scales: paintScales(cr, m, s); break;
      case Marking::Mask: paintMask(cr, m, s, t); break;
      case Marking::Swirls: paintSwirls(cr, m, s, rng); break;
      case Marking::Diagonal: paintDiagonal(cr, m, s); break;
      case Marking::Eyespot: paintEyespot(cr, m, s); break;
      case Marking::Stars: paintStars(cr, m, s, rng); break;
      case Marking::Chevrons: paintChevrons(cr, m, s); break;
    }
  }
  cairo_restore(cr);
}

}  // namespace art
