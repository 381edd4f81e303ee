// Builds the outlines of a fish from its type's proportions and the swim pose.
#include "art/fish_shape.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Each edge of the body gets 49 points, so the outline has 98 before any spines are added.
constexpr int kBodySamples = 48;
constexpr int kFinSamples = 28;

// Quadratic Bézier from p0 through control c to p1, appended without p0.
void quad(std::vector<Point>& out, Point p0, Point c, Point p1, int n) {
  // The loop starts at 1 because p0 is already the last point in the list. Callers pass out.back()
  // as p0, so it has to be taken by value: push_back may move the storage that a reference would
  // point into.
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, d = t * t;
    out.push_back({a * p0.x + b * c.x + d * p1.x, a * p0.y + b * c.y + d * p1.y});
  }
}

// A bump from 0 at s = 0 to 1 at s = peak and back to 0 at s = 1.
double bump(double s, double peak, double power) {
  // The clamp keeps both divisors above zero. A power below 1 makes the bump fuller: halfway up to
  // the peak the sine is 0.707, which becomes 0.785 with power 0.7 and 0.856 with 0.45. The max
  // stops a tiny negative rounding result from turning into NaN in pow.
  peak = std::clamp(peak, 0.05, 0.95);
  const double g = s < peak ? std::sin(kPi / 2 * s / peak) : std::cos(kPi / 2 * (s - peak) / (1 - peak));
  return std::pow(std::max(0.0, g), power);
}

// The straight-sided counterpart of bump, with the same clamp: for a peak of 0.5, s = 0.75 gives
// 0.5.
double tent(double s, double peak) {
  peak = std::clamp(peak, 0.05, 0.95);
  return s < peak ? s / peak : (1 - s) / (1 - peak);
}

}  // namespace

// The type is held by reference, so it must outlive the shape. The build steps run once, here;
// rays_ is only appended to, first by the tail and then by the dorsal and anal fins, so running a
// step again would double its rays.
FishShape::FishShape(const FishType& type, FishPose pose) : type_(type), pose_(pose) {
  buildBody();
  buildTail();
  buildFin(type_.dorsal, true, dorsal_);
  buildFin(type_.anal, false, anal_);
  buildSideFins();
  // A larger eye sits further back from the nose: size 0.075 gives u = 0.8275, while a size of
  // 0.03 falls under the minimum and gives 0.89.
  const double eu = 1 - std::max(0.11, type_.eyeSize * 2.3);
  eye_ = at(eu, 0.3);
  eyeRadius_ = type_.eyeSize;
  mouth_ = at(0.995, -0.15);
}

// Height of the spine at u, positive downwards. Every point made by at() is shifted by it, which
// is how the swim pose bends body, fins and markings together.
double FishShape::spineY(double u) const {
  if (pose_.dead) return 0;
  const double s = std::sin(pose_.phase);
  if (type_.wave > 0) {
    // An eel swims with a wave running from head to tail.
    return type_.wave * std::sin(2 * kPi * 1.2 * (1 - u) - pose_.phase) * (0.35 + 0.65 * (1 - u));
  }
  // The square keeps the nose still and leaves most of the movement to the tail: at full swing the
  // shift is 0.045 at u = 0 and 0.011 at u = 0.5.
  return 0.045 * s * (1 - u) * (1 - u);
}

// The thickness rises from peduncle at the tail base to its full value at the hump, then rounds
// off to zero at the nose. hump must be above 0, since it is a divisor. A waist below 1 fills out
// the rear, and a larger nose makes the head blunter: halfway from hump to nose, 2 keeps 0.866 of
// the height and 3 keeps 0.956.
double FishShape::halfTop(double u) const {
  const double h = type_.height * type_.topShare;
  const double hump = type_.hump;
  if (u <= hump) {
    const double g = std::pow(std::sin(kPi / 2 * u / hump), type_.waist);
    return type_.peduncle + (h - type_.peduncle) * g;
  }
  const double s = (u - hump) / (1 - hump);
  // Past the nose the max yields 0 where pow would otherwise return NaN, so markings may reach a
  // little beyond u = 1.
  return h * std::pow(std::max(0.0, 1 - std::pow(s, type_.nose)), 1.0 / type_.nose);
}

// The belly takes the share of the height that the back leaves over, but starts from the same
// peduncle, so the tail base stays symmetric about the spine.
double FishShape::halfBottom(double u) const {
  const double h = type_.height * (1 - type_.topShare);
  const double hump = type_.hump;
  if (u <= hump) {
    const double g = std::pow(std::sin(kPi / 2 * u / hump), type_.waist);
    return type_.peduncle + (h - type_.peduncle) * g;
  }
  const double s = (u - hump) / (1 - hump);
  // The chin is a little rounder than the forehead.
  const double n = type_.nose * 1.1;
  return h * std::pow(std::max(0.0, 1 - std::pow(s, n)), 1.0 / n);
}

// The pose moves points only up or down, and x depends on u alone. Back and belly may differ in
// height without a jump at the spine, because v = 0 cancels either half.
Point FishShape::at(double u, double v) const {
  const double x = u - 0.5;
  const double half = v >= 0 ? halfTop(u) : halfBottom(u);
  return {x, spineY(u) - v * half};
}

// The outline goes from the nose along the back to the tail, then along the belly to the nose
// again. The spines below rely on this direction to point outwards.
void FishShape::buildBody() {
  body_.clear();
  for (int i = 0; i <= kBodySamples; ++i) {
    const double t = static_cast<double>(i) / kBodySamples;
    const double u = 1 - std::pow(t, 1.3);  // denser near the nose, where the curve turns
    body_.push_back(at(u, 1));
  }
  for (int i = 0; i <= kBodySamples; ++i) {
    const double t = static_cast<double>(i) / kBodySamples;
    const double u = 1 - std::pow(1 - t, 1.3);
    body_.push_back(at(u, -1));
  }
  if (type_.spikes) {
    // Spines stand out of the outline every few samples.
    std::vector<Point> spiky;
    for (size_t i = 0; i < body_.size(); ++i) {
      spiky.push_back(body_[i]);
      // With 98 points this picks 9, 15 and so on up to 87, which gives 14 spines and keeps the
      // nose smooth. Neighbours are read from body_, not from the growing copy, so the indices
      // stay valid.
      if (i % 6 == 3 && i > 6 && i + 6 < body_.size()) {
        const Point& a = body_[i - 1];
        const Point& b = body_[i + 1];
        // This normal points into the body on both edges, which is why the tip is found by
        // subtracting it.
        double nx = b.y - a.y, ny = -(b.x - a.x);
        const double len = std::hypot(nx, ny);
        if (len > 0) {
          nx /= len;
          ny /= len;
          const double l = 0.045;
          spiky.push_back({body_[i].x - nx * l, body_[i].y - ny * l});
        }
      }
    }
    body_ = std::move(spiky);
  }
}

void FishShape::buildTail() {
  tail_.clear();
  const double eps = 0.002;
  // The slope of the spine at the tail base turns the tail so that it carries on the line of the
  // body; the flap is added on top.
  const double slope = (spineY(eps) - spineY(0)) / eps;
  double flap = pose_.dead ? 0.25 : 0.32 * std::sin(pose_.phase + 0.9);
  if (type_.wave > 0) flap *= 0.4;
  tailAngle_ = std::atan(slope) + flap;
  tailBase_ = {-0.5, spineY(0)};

  const double L = type_.tailLength, S = type_.tailSpread, p = type_.peduncle * 0.95;
  const double droop = pose_.dead ? 0.35 : 0.0;
  const double ripple = std::sin(pose_.phase * 2 + 0.4);
  std::vector<Point> loc;  // (a behind the base, b across; +b is down)
  // The outline starts and ends 0.03 inside the body and slightly narrower than the peduncle, so
  // the joint is hidden. Each shape below runs from the upper corner round the tip to the lower
  // corner.
  loc.push_back({-0.03, -p});
  switch (type_.tail) {
    case TailShape::Fork:
      quad(loc, loc.back(), {L * 0.45, -S * 0.75}, {L, -S}, 10);
      quad(loc, loc.back(), {L * 0.7, -S * 0.25}, {L * 0.52, 0}, 8);
      quad(loc, loc.back(), {L * 0.7, S * 0.25}, {L, S}, 8);
      quad(loc, loc.back(), {L * 0.45, S * 0.75}, {-0.03, p}, 10);
      break;
    case TailShape::Lyre:
      quad(loc, loc.back(), {L * 0.5, -S * 0.45}, {L * 1.15, -S * 1.05}, 12);
      quad(loc, loc.back(), {L * 0.55, -S * 0.45}, {L * 0.32, 0}, 10);
      quad(loc, loc.back(), {L * 0.55, S * 0.45}, {L * 1.15, S * 1.05}, 10);
      quad(loc, loc.back(), {L * 0.5, S * 0.45}, {-0.03, p}, 12);
      break;
    case TailShape::Crescent:
      quad(loc, loc.back(), {L * 0.5, -S * 0.4}, {L * 0.95, -S * 1.05}, 10);
      quad(loc, loc.back(), {L * 0.62, -S * 0.55}, {L * 0.5, 0}, 8);
      quad(loc, loc.back(), {L * 0.62, S * 0.55}, {L * 0.95, S * 1.05}, 8);
      quad(loc, loc.back(), {L * 0.5, S * 0.4}, {-0.03, p}, 10);
      break;
    // The lower lobe ends at twice the tail length: with a length of 0.3 the sword reaches 0.6
    // behind the base, while the upper edge stops at 0.285.
    case TailShape::Sword:
      quad(loc, loc.back(), {L * 0.5, -S * 0.8}, {L * 0.95, -S * 0.85}, 10);
      quad(loc, loc.back(), {L * 1.05, -S * 0.1}, {L * 0.95, S * 0.4}, 8);
      quad(loc, loc.back(), {L * 1.3, S * 0.6}, {L * 2.0, S * 0.95}, 10);
      quad(loc, loc.back(), {L * 1.3, S * 0.9}, {L * 0.6, S * 0.75}, 8);
      quad(loc, loc.back(), {L * 0.3, S * 0.6}, {-0.03, p}, 8);
      break;
    case TailShape::Pointed:
      quad(loc, loc.back(), {L * 0.5, -p * 0.9}, {L, 0}, 8);
      quad(loc, loc.back(), {L * 0.5, p * 0.9}, {-0.03, p}, 8);
      break;
    case TailShape::Round:
    case TailShape::Fan:
    case TailShape::Veil: {
      const bool fan = type_.tail != TailShape::Round;
      const bool veil = type_.tail == TailShape::Veil;
      const double spreadTop = S * (veil ? 0.85 : 1.0);
      const double spreadBot = S * (veil ? 1.25 + droop : 1.0);
      quad(loc, loc.back(), {L * 0.35, -spreadTop * (fan ? 0.55 : 0.85)}, {L * 0.85, -spreadTop}, 10);
      // Outer edge: a convex arc, scalloped on fan and veil tails.
      const int n = 24;
      // The curve before has already placed the point at -90 degrees, so the arc starts at 1.
      // Upper and lower spread switch where the sine is 0, so the edge has no step there.
      for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double ang = -kPi / 2 + kPi * t;
        const double sp = ang < 0 ? spreadTop : spreadBot;
        double a = L * (0.85 + 0.2 * std::cos(ang));
        // The extra length grows towards the lower end, where a veil tail reaches 1.2 L instead of
        // 0.85 L.
        if (veil) a += L * 0.35 * t * t + L * 0.06 * ripple * std::sin(t * kPi);
        double b = sp * std::sin(ang);
        if (fan) a -= L * 0.05 * std::fabs(std::sin(t * kPi * (veil ? 5 : 4)));
        loc.push_back({a, b});
      }
      quad(loc, loc.back(), {L * 0.35, spreadBot * (fan ? 0.55 : 0.85)}, {-0.03, p}, 10);
      break;
    }
  }
  const double ang = tailAngle_;
  const Point back{-std::cos(ang), -std::sin(ang)};
  const Point perp{-std::sin(ang), std::cos(ang)};
  for (const Point& q : loc) {
    // On a dead fish the tail sinks further the further it is from the base, by 0.175 of that
    // distance.
    const double b = q.y + droop * q.x * 0.5;
    tail_.push_back({tailBase_.x + q.x * back.x + b * perp.x, tailBase_.y + q.x * back.y + b * perp.y});
  }
  // Tail rays fan out from the base.
  const int rays = 7;
  for (int i = 0; i < rays; ++i) {
    // The rays skip the corners at the base. A fork has 37 points, so its rays aim at 2, 7, 13,
    // 18, 24, 29 and 35.
    const size_t idx = 2 + (tail_.size() - 4) * i / (rays - 1);
    const Point& tip = tail_[std::min(idx, tail_.size() - 1)];
    const Point base{tailBase_.x + (tip.x - tailBase_.x) * 0.12, tailBase_.y + (tip.y - tailBase_.y) * 0.12};
    rays_.push_back({base, {tailBase_.x + (tip.x - tailBase_.x) * 0.88, tailBase_.y + (tip.y - tailBase_.y) * 0.88}});
  }
}

void FishShape::buildFin(const FinDef& fin, bool top, std::vector<Point>& out) {
  out.clear();
  // A fin without height or width leaves an empty outline, which bounds() passes over.
  if (fin.height <= 0 || fin.to <= fin.from) return;
  const double sign = top ? 1 : -1;
  // The different offsets keep the dorsal and anal fins from fluttering in step.
  const double flutter = pose_.dead ? 0 : std::sin(pose_.phase + (top ? 0.3 : 1.5));
  const double h = fin.height * (1 + 0.06 * flutter) * (pose_.dead ? 0.75 : 1);
  const double sweep = fin.sweep + 0.12 * flutter + (pose_.dead ? 0.35 : 0);
  std::vector<Point> edge;
  std::vector<Point> base;
  const int n = fin.shape == FinShape::Spiky ? 40 : kFinSamples;
  for (int i = 0; i <= n; ++i) {
    const double s = static_cast<double>(i) / n;  // 0 back end .. 1 front end
    const double u = fin.from + (fin.to - fin.from) * s;
    double g = 0;
    switch (fin.shape) {
      case FinShape::Sail: g = bump(s, fin.peak, 0.7); break;
      case FinShape::Rounded: g = bump(s, fin.peak, 0.45); break;
      case FinShape::Triangle: g = std::pow(tent(s, fin.peak), 0.9); break;
      case FinShape::Ribbon: g = std::pow(std::sin(kPi * s), 0.3); break;
      case FinShape::Streamer: {
        const double t = tent(s, fin.peak);
        g = std::pow(t, 3.0) * 0.75 + 0.25 * bump(s, fin.peak, 0.7);
        break;
      }
      case FinShape::Spiky: {
        const double env = bump(s, fin.peak, 0.5);
        // The pattern repeats every four samples as 1, 0.7, 0.55, 0.7, so the 40 steps make ten
        // spikes.
        g = env * ((i % 4 == 0) ? 1.0 : (i % 2 == 0 ? 0.55 : 0.7));
        break;
      }
    }
    // The base lies inside the body at 0.8 of the half height, so no gap can show between fin and
    // body, while the height is measured from the surface.
    const Point b = at(u, sign * 0.8);
    const Point surface = at(u, sign * 1.0);
    const double lift = h * g;
    // The lean to the tail grows with the lift: with sweep 1.0 a point raised by 0.36 also moves
    // back by 0.36.
    edge.push_back({surface.x - sweep * lift, surface.y - sign * lift});
    base.push_back(b);
    if (fin.shape != FinShape::Ribbon && i % 4 == 2 && g > 0.2)
      rays_.push_back({surface, {surface.x - sweep * lift * 0.92, surface.y - sign * lift * 0.92}});
  }
  out = edge;
  // The base is added in reverse, from front to back, so that the outline closes without crossing
  // itself.
  for (auto it = base.rbegin(); it != base.rend(); ++it) out.push_back(*it);
}

void FishShape::buildSideFins() {
  // Pectoral: a leaf behind the gill, flapping.
  pectoral_.clear();
  pelvic_.clear();
  const double l = type_.pectoral;
  if (l > 0) {
    const Point a = at(0.7, -0.2);
    const double ang = pose_.dead ? 0.9 : 0.45 + 0.35 * std::sin(pose_.phase + 2.0);
    const double w = l * 0.42;
    std::vector<Point> loc;
    for (int i = 0; i <= 20; ++i) {
      const double t = static_cast<double>(i) / 20;  // along the fin
      // The power 0.7 moves the widest part towards the root, to about t = 0.37.
      const double half = w * std::sin(kPi * std::pow(t, 0.7)) * 0.5;
      loc.push_back({-l * t, -half});
    }
    for (int i = 20; i >= 0; --i) {
      const double t = static_cast<double>(i) / 20;
      const double half = w * std::sin(kPi * std::pow(t, 0.7)) * 0.5;
      loc.push_back({-l * t, half});
    }
    // The negative angle turns the leaf, which points to the tail, downwards: at 0.45 the tip lies
    // 0.9 l behind the root and 0.43 l below it.
    const double c = std::cos(-ang), s = std::sin(-ang);
    for (const Point& q : loc) pectoral_.push_back({a.x + q.x * c - q.y * s, a.y + q.x * s + q.y * c});
  }
  if (type_.pelvic > 0) {
    const Point a = at(0.62, -0.85);
    const double l2 = type_.pelvic;
    const double swing = pose_.dead ? 0.2 : 0.08 * std::sin(pose_.phase + 1.2);
    pelvic_.push_back({a.x + l2 * 0.35, a.y});
    quad(pelvic_, pelvic_.back(), {a.x - l2 * 0.2, a.y + l2 * 0.6}, {a.x - l2 * (0.7 + swing), a.y + l2 * 1.1}, 8);
    quad(pelvic_, pelvic_.back(), {a.x - l2 * 0.4, a.y + l2 * 0.3}, {a.x - l2 * 0.35, a.y - 0.01}, 8);
  }
}

void FishShape::bounds(double& x0, double& y0, double& x1, double& y1) const {
  // The limits start inside out so that the first point sets all four. Empty fins change nothing,
  // and the body always supplies points.
  x0 = y0 = 1e9;
  x1 = y1 = -1e9;
  auto grow = [&](const std::vector<Point>& pts) {
    for (const Point& p : pts) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  };
  grow(body_);
  grow(tail_);
  grow(dorsal_);
  grow(anal_);
  grow(pectoral_);
  grow(pelvic_);
  // Whiskers have no outline here, so room is kept for them: 0.12 ahead of the nose and 0.2 below
  // the mouth.
  if (type_.whiskers) {
    x1 = std::max(x1, 0.62);
    y1 = std::max(y1, mouth_.y + 0.2);
  }
}

}  // namespace art
