// The bubble shooter's art: six glossy bubbles each with its own colour-blind symbol, pop
// frames, catapult, aim dot, level backgrounds, the level map and its nodes, booster icons
// and the colour lamp.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/decor.h"
#include "art/fish_draw.h"
#include "art/hud_shapes.h"
#include "art/icons.h"
#include "art/jobs.h"
#include "art/scenery.h"
#include "bubbles/map_road.h"

namespace art {

namespace {

constexpr int kBubble = 96;
constexpr int kBubbleColours = 6;
constexpr int kBackgrounds = 5;
constexpr int kScreenW = 1080, kScreenH = 1920;
// The top bar's wells, one picture per width the level scene uses (no stretched corners).
constexpr int kHudWellWidths[] = {160, 200, 230, 300};
constexpr int kHudWellHeight = 136;

const Rgb kBubbleRgb[kBubbleColours] = {hex(0xf03a3a), hex(0xffd21a), hex(0x3ac04a),
                                        hex(0x2a7ae8), hex(0x9a4ae0), hex(0xff8a1a)};

// Symbols: circle, triangle, square, diamond, star, cross.
void symbol(cairo_t* cr, int i, double cx, double cy, double s) {
  cairo_new_path(cr);
  switch (i) {
    case 0: circle(cr, cx, cy, s * 0.8); break;
    case 1:
      cairo_move_to(cr, cx, cy - s);
      cairo_line_to(cr, cx + s * 0.95, cy + s * 0.7);
      cairo_line_to(cr, cx - s * 0.95, cy + s * 0.7);
      cairo_close_path(cr);
      break;
    case 2: roundedRect(cr, cx - s * 0.75, cy - s * 0.75, s * 1.5, s * 1.5, s * 0.15); break;
    case 3:
      cairo_move_to(cr, cx, cy - s);
      cairo_line_to(cr, cx + s * 0.8, cy);
      cairo_line_to(cr, cx, cy + s);
      cairo_line_to(cr, cx - s * 0.8, cy);
      cairo_close_path(cr);
      break;
    case 4: starPath(cr, cx, cy + s * 0.08, s * 1.05, 0.45, 5); break;
    default:
      cairo_rectangle(cr, cx - s * 0.28, cy - s * 0.9, s * 0.56, s * 1.8);
      cairo_rectangle(cr, cx - s * 0.9, cy - s * 0.28, s * 1.8, s * 0.56);
      break;
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  setColour(cr, Rgb{1, 1, 1, 0.85});
  cairo_fill_preserve(cr);
  setColour(cr, Rgb{0, 0, 0, 0.35});
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void bubble(Canvas& c, int i) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  glossyDisc(cr, m, m, m - 3, kBubbleRgb[i]);
  symbol(cr, i, m, m + 3, m * 0.36);
  ellipse(cr, m - m * 0.32, m - m * 0.5, m * 0.3, m * 0.16);
  setColour(cr, Rgb{1, 1, 1, 0.7});
  cairo_fill(cr);
}

void pop(Canvas& c, int frame) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  const double t = (frame + 1) / 3.0;
  circle(cr, m, m, m * (0.35 + 0.5 * t));
  setColour(cr, Rgb{1, 1, 1, 0.8 * (1 - t) + 0.1});
  cairo_set_line_width(cr, 8 * (1.2 - t));
  cairo_stroke(cr);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4 + frame * 0.2;
    const double r = m * (0.3 + 0.6 * t);
    circle(cr, m + r * std::cos(a), m + r * std::sin(a), 9 * (1.1 - t * 0.7));
    setColour(cr, Rgb{1, 1, 1, 0.95 - 0.5 * t});
    cairo_fill(cr);
  }
  if (frame == 0) sparkle(cr, m, m, m * 0.5, hex(0xffffff));
}

void catapult(Canvas& c) {
  cairo_t* cr = c.cr();
  // A clam-shell launcher with a coral fork.
  groundShadow(cr, 150, 284, 110, 12, 0.35);
  cairo_move_to(cr, 40, 280);
  cairo_curve_to(cr, 50, 200, 250, 200, 260, 280);
  cairo_close_path(cr);
  fillShaded(cr, hex(0x2a8ae8), 40, 200, 260, 280, 4);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 150 + s * 20, 226);
    cairo_curve_to(cr, 150 + s * 40, 170, 150 + s * 80, 130, 150 + s * 86, 70);
    setColour(cr, hex(0x8a4a1a));
    cairo_set_line_width(cr, 26);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xe0884a));
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    glossyDisc(cr, 150 + s * 86, 66, 16, hex(0xffd23a));
  }
  cairo_move_to(cr, 64, 74);
  cairo_curve_to(cr, 100, 170, 200, 170, 236, 74);
  setColour(cr, hex(0x5a3a2a));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  circle(cr, 150, 250, 20);
  fillShaded(cr, hex(0xffd23a), 130, 230, 170, 270, 3);
}

void backgroundPalette(int n, WaterPalette& p) {
  const double hues[kBackgrounds] = {200, 175, 230, 280, 320};
  const double h = hues[n];
  p = {hsv(h, 0.45, 1.0), hsv(h + 10, 0.75, 0.75), hsv(h + 20, 0.85, 0.3), hsv(h - 20, 0.1, 1.0, 0.14),
       hsv(h + 15, 0.5, 0.55), hsv(40, 0.3, 0.95), hsv(30, 0.45, 0.65), hsv(h, 0.15, 0.45),
       hsv(h - 60, 0.55, 0.55), hsv(0, 0, 1, 0.4)};
}

void levelBackground(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  WaterPalette p;
  backgroundPalette(n, p);
  Rng rng(static_cast<uint64_t>(300 + n));
  waterGradient(cr, w, h, p);
  lightRays(cr, w, h, rng, 7, p.ray);
  // Soft out-of-focus bubbles keep the playfield calm behind the bubbles.
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, w), y = rng.range(0, h * 0.85), r = rng.range(20, 90);
    glow(cr, x, y, r, hsv(rng.range(0, 360), 0.2, 1.0, 0.12));
  }
  for (int i = 0; i < 6; ++i) kelp(cr, rng.range(0, w), h - 120, rng.range(200, 420), 40, withAlpha(p.plant, 0.7), 30, rng);
  sandFloor(cr, w, h, h - 170, p, rng);
  particles(cr, w, h - 170, 120, p.particle, rng);
  vignette(cr, w, h, 0.4);
}

// The level map: the sandy road of bubbles/map_road.h winding from the bottom to the
// top over a reef; the map scene puts its level buttons on the same road.
void levelMap(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  Rng rng(404);
  verticalGradient(cr, 0, 0, w, h, {{0, hex(0x0a3a7a)}, {0.5, hex(0x1a8ac8)}, {1, hex(0x5ad0e8)}});
  lightRays(cr, w, h, rng, 7, hex(0xffffff, 0.1));
  const std::vector<bub::maproad::Point> road = bub::maproad::centreLine();
  // Picture pixels (top-left origin, y down) from the road's canvas units.
  auto px = [&](bub::maproad::Point p) { return std::pair<double, double>{w / 2 + p.x, h / 2 - p.y}; };
  auto nearRoad = [&](double x, double y, double margin) {
    const bub::maproad::Point p{static_cast<float>(x - w / 2), static_cast<float>(h / 2 - y)};
    return bub::maproad::distanceToRoad(p, road) < margin;
  };
  // Rocks and kelp beside the road, never on it: the base, the middle and the top of
  // each stay clear of the sand.
  auto clear = [&](double x, double baseY, double tall, double margin) {
    return !nearRoad(x, baseY, margin) && !nearRoad(x, baseY - tall / 2, margin) && !nearRoad(x, baseY - tall, margin);
  };
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, w), y = rng.range(120, h), bw = rng.range(70, 140), bh = rng.range(40, 80);
    if (!clear(x, y, bh, bub::maproad::kHalfWidth + bw / 2)) continue;
    boulder(cr, x, y, bw, bh, hsv(200, 0.25, 0.45 + y / h * 0.25), rng);
  }
  for (int i = 0; i < 40; ++i) {
    const double x = rng.range(0, w), y = rng.range(100, h), tall = rng.range(90, 160);
    if (!clear(x, y, tall, bub::maproad::kHalfWidth + 40)) continue;
    kelp(cr, x, y, tall, 24, hsv(rng.range(100, 150), 0.6, 0.6, 0.9), 16, rng);
  }
  cairo_new_path(cr);
  for (std::size_t i = 0; i < road.size(); ++i) {
    const auto [x, y] = px(road[i]);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, hex(0xb89a6a));
  cairo_set_line_width(cr, 2 * bub::maproad::kHalfWidth);
  cairo_stroke_preserve(cr);
  setColour(cr, hex(0xf4dcaa));
  cairo_set_line_width(cr, 2 * bub::maproad::kHalfWidth - 20);
  cairo_stroke_preserve(cr);
  const double dash[] = {18, 30};
  cairo_set_dash(cr, dash, 2, 0);
  setColour(cr, hex(0xffffff, 0.6));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int i = 0; i < 10; ++i) bubbleColumn(cr, rng.range(0, w), h, rng.range(0, h * 0.7), rng, 10);
}

// A level button. The map writes the level's number over the middle, on locked ones
// too, so the padlock is a small badge at the top right that leaves the number clear.
void levelNode(Canvas& c, bool locked) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  circle(cr, m, m + 6, m - 8);
  setColour(cr, Rgb{0, 0, 0, 0.3});
  cairo_fill(cr);
  glossyDisc(cr, m, m, m - 10, locked ? hex(0x4e586c) : hex(0x2a9ae8));
  circle(cr, m, m, m - 10);
  setColour(cr, locked ? hex(0xaab0c0) : hex(0xfff4d0));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  if (locked) {
    cairo_save(cr);
    // the badge's middle at (width - 22, 24), its radius 22
    cairo_translate(cr, c.width() - 46, -5);
    cairo_scale(cr, 0.5, 0.5);
    // padlock: a shackle over a gold body, on a dark round badge
    circle(cr, 48, 58, 44);
    setColour(cr, hex(0x1a2030, 0.85));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 48, 44, 16, kPi, 0);
    cairo_line_to(cr, 64, 52);
    cairo_move_to(cr, 32, 52);
    cairo_line_to(cr, 32, 44);
    setColour(cr, hex(0xd8dce8));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    roundedRect(cr, 22, 50, 52, 38, 7);
    fillShaded(cr, hex(0xf0b020), 22, 50, 74, 88, 3);
    cairo_restore(cr);
  }
}

void booster(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  glossyDisc(cr, m, m, m - 8, hex(0x1a5aa8));
  switch (n) {
    case 1: {  // bomb
      circle(cr, m - 4, m + 8, 34);
      fillShaded(cr, hex(0x303040), m - 38, m - 26, m + 30, m + 42, 3);
      cairo_move_to(cr, m + 18, m - 18);
      cairo_curve_to(cr, m + 30, m - 36, m + 40, m - 30, m + 44, m - 44);
      setColour(cr, hex(0xc8a070));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      sparkle(cr, m + 46, m - 46, 14, hex(0xffd040));
      break;
    }
    case 2: {  // rainbow bubble: takes any colour
      for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, m, m);
        cairo_arc(cr, m, m, 40, i * kPi / 3, (i + 1) * kPi / 3);
        cairo_close_path(cr);
        setColour(cr, kBubbleRgb[i]);
        cairo_fill(cr);
      }
      glossyDisc(cr, m, m, 14, hex(0xffffff));
      break;
    }
    case 3: {  // extra moves
      centredText(cr, "+5", m, m, 56, hex(0xffffff), hex(0x0a2a5a), 8);
      break;
    }
    default: {  // fireball: burns through a line
      glow(cr, m, m, 44, hex(0xffa020, 0.8));
      circle(cr, m + 6, m - 4, 24);
      fillShaded(cr, hex(0xff6a1a), m - 18, m - 28, m + 30, m + 20, 2);
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, m - 10 - k * 8, m + 20 - k * 12);
        cairo_line_to(cr, m - 40 - k * 4, m + 34 - k * 10);
      }
      setColour(cr, hex(0xffd040, 0.9));
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      break;
    }
  }
}

// The level's top bar: a plain band with a gently curved lower edge; each counter on it
// sits in its own well (below), so the band itself draws none.
void topBar(Canvas& c) { hudBand(c.cr(), c.width(), c.height(), 12, 2, 0.9); }

// A dark rounded well behind one counter of the top bar, drawn at the size it is shown.
void hudWell(Canvas& c) { counterWellBox(c.cr(), 3, 3, c.width() - 6, c.height() - 6, 30, 0.75, 0.8); }

// The extra bubble booster: a plain bubble (no colour symbol to cross the figure) with
// "+1" written large over it.
void extraBubble(Canvas& c) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  glossyDisc(cr, m, m, m - 6, hex(0x9a4ae0));
  ellipse(cr, m - m * 0.32, m - m * 0.5, m * 0.3, m * 0.16);
  setColour(cr, Rgb{1, 1, 1, 0.6});
  cairo_fill(cr);
  centredText(cr, "+1", m, m + 2, m * 0.95, hex(0xffffff), hex(0x2a0a5a), 6);
}

// The aim booster: a dotted aim line rising to a target ring.
void aimBooster(Canvas& c) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  glossyDisc(cr, m, m, m - 8, hex(0x1a5aa8));
  for (int k = 0; k < 5; ++k) {
    const double t = k / 4.0;
    circle(cr, m - 34 + 44 * t, m + 40 - 58 * t, 6);
    setColour(cr, hex(0xffffff, 0.95));
    cairo_fill(cr);
  }
  circle(cr, m + 22, m - 28, 22);
  setColour(cr, hex(0xffd040));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  circle(cr, m + 22, m - 28, 7);
  cairo_fill(cr);
}

// A pale bulb covering the sprite, so the frontend can tint it and fill it upwards.
void lamp(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_move_to(cr, w / 2, 6);
  cairo_curve_to(cr, w - 4, 6, w - 4, h * 0.55, w * 0.72, h * 0.72);
  cairo_line_to(cr, w * 0.72, h - 6);
  cairo_line_to(cr, w * 0.28, h - 6);
  cairo_line_to(cr, w * 0.28, h * 0.72);
  cairo_curve_to(cr, 4, h * 0.55, 4, 6, w / 2, 6);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.4, h * 0.3, 4, w / 2, h * 0.4, w * 0.6);
  addStop(g, 0, hex(0xffffff));
  addStop(g, 1, hex(0xdcdce4));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, hex(0x8a8a98));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, w * 0.28, h * 0.78 + i * 10);
    cairo_line_to(cr, w * 0.72, h * 0.78 + i * 10);
  }
  setColour(cr, hex(0x8a8a98));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ellipse(cr, w * 0.36, h * 0.26, w * 0.1, h * 0.08);
  setColour(cr, Rgb{1, 1, 1, 0.9});
  cairo_fill(cr);
}

void add(JobList& jobs, const std::string& path, int w, int h, std::function<void(Canvas&)> draw,
         double cost = 0.2) {
  jobs.push_back({path,
                  [path, w, h, draw](AssetSink& s) {
                    Canvas c(w, h);
                    draw(c);
                    s.sprite(path, c);
                  },
                  cost});
}

}  // namespace

void addShooterJobs(JobList& jobs) {
  for (int i = 0; i < kBubbleColours; ++i)
    add(jobs, "Bubbles/" + std::to_string(i), kBubble, kBubble, [i](Canvas& c) { bubble(c, i); });
  for (int f = 0; f < 3; ++f) add(jobs, "Bubbles/pop" + std::to_string(f), 128, 128, [f](Canvas& c) { pop(c, f); });
  add(jobs, "Bubbles/catapult", 300, 300, catapult);
  add(jobs, "Bubbles/aim_dot", 24, 24, [](Canvas& c) { glossyDisc(c.cr(), 12, 12, 9, hex(0xffffff)); });
  for (int n = 0; n < kBackgrounds; ++n)
    add(jobs, "Shooter/bg/" + std::to_string(n), kScreenW, kScreenH, [n](Canvas& c) { levelBackground(c, n); }, 8);
  add(jobs, "Shooter/map", kScreenW, kScreenH, levelMap, 8);
  add(jobs, "Shooter/level_node", 140, 140, [](Canvas& c) { levelNode(c, false); });
  add(jobs, "Shooter/level_node_locked", 140, 140, [](Canvas& c) { levelNode(c, true); });
  for (int n = 1; n <= 4; ++n)
    add(jobs, "Shooter/booster/" + std::to_string(n), 140, 140, [n](Canvas& c) { booster(c, n); });
  add(jobs, "Shooter/lamp", 120, 160, lamp);
  add(jobs, "Shooter/booster/extra", 140, 140, extraBubble);
  add(jobs, "Shooter/booster/aim", 140, 140, aimBooster);
  add(jobs, "Shooter/top_bar", 1080, 160, topBar, 1);
  for (const int width : kHudWellWidths)
    add(jobs, "Shooter/hud_well/" + std::to_string(width), width, kHudWellHeight, hudWell);
}

}  // namespace art
