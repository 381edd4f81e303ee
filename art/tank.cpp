// The six tank backgrounds (wide, scrolling) and their small shop previews. Each tank has
// its own mood: sunny lagoon, coral reef, deep ocean, jungle river, sunset bay, crystal cave.
#include <cmath>
#include <string>

#include "art/jobs.h"
#include "art/scenery.h"

namespace art {

namespace {

constexpr int kTankW = 3240, kTankH = 1920;  // scrolls from x -1050 to 1050 on the 1080 canvas
// Exactly a sixth of the tank in both directions, so the preview is not distorted.
constexpr int kPreviewW = 540, kPreviewH = 320;
// Tanks are numbered from 0; mood serves number 0 through its default branch.
constexpr int kTankCount = 6;
// The sand begins 240 canvas units below the middle: the band where the game lets a
// decoration stand (core/fish_scene.h) lies on it.
constexpr double kSandY = 1200;

// Selects the props that drawTank puts on the sand. Reef also replaces half of the weeds behind it
// with coral, and None still gets a few coral clumps.
enum class Extra { None, Reef, Deep, River, Sunset, Crystal };

struct TankMood {
  WaterPalette water;
  int rays = 9;
  Extra extra = Extra::None;
};

// The inner braces fill WaterPalette by position, so the colours must stay in the order of its
// members. The ray count and the extra follow. A number without a case gets the default mood.
TankMood mood(int n) {
  switch (n) {
    case 1:
      return {{hex(0x7ff0f0), hex(0x22b8d8), hex(0x0f6aa0), hex(0xfff8d0, 0.16), hex(0x5ab0c8),
               hex(0xfff0d8), hex(0xe8c8a0), hex(0x8a7a70), hex(0x2f9a6a), hex(0xffffff, 0.5)},
              10, Extra::Reef};
    case 2:
      return {{hex(0x1a4a80), hex(0x0c2450), hex(0x040a1c), hex(0x80c0ff, 0.07), hex(0x1a3a68),
               hex(0x3a4a6a), hex(0x1a2438), hex(0x2a3448), hex(0x1a4a5a), hex(0x80e0ff, 0.6)},
              5, Extra::Deep};
    case 3:
      return {{hex(0x9ad89a), hex(0x3a8a5a), hex(0x143a2a), hex(0xf0ffc0, 0.14), hex(0x4a7a5a),
               hex(0xb89a6a), hex(0x6a5030), hex(0x5a5040), hex(0x2a6a2a), hex(0xe0ffd0, 0.4)},
              8, Extra::River};
    case 4:
      return {{hex(0xffb88a), hex(0xc86a8a), hex(0x3a2a6a), hex(0xffd890, 0.2), hex(0x9a5a8a),
               hex(0xf0c090), hex(0xa07060), hex(0x6a4a5a), hex(0x5a3a6a), hex(0xffe0c0, 0.5)},
              11, Extra::Sunset};
    case 5:
      return {{hex(0x6a4ab0), hex(0x2a2a70), hex(0x0a0a2a), hex(0xc0a0ff, 0.1), hex(0x3a3a80),
               hex(0x5a5a8a), hex(0x2a2a48), hex(0x3a3458), hex(0x2a5a7a), hex(0xd0c0ff, 0.6)},
              6, Extra::Crystal};
    default:
      return {{hex(0x8ae0ff), hex(0x2a9ad8), hex(0x0c4a8a), hex(0xffffe0, 0.15), hex(0x4a9ac0),
               hex(0xf8e0a8), hex(0xd0a870), hex(0x7a7068), hex(0x3a9a4a), hex(0xffffff, 0.45)},
              9, Extra::None};
  }
}

void coralClump(cairo_t* cr, double x, double baseY, double size, const Rgb& colour, Rng& rng) {
  branchingCoral(cr, x, baseY, size * 0.35, size * 0.09, colour, rng);
}

// Paints a boulder and then draws wavy grooves over it, clipped to an ellipse so that they do not
// run out into the water.
void brainCoral(cairo_t* cr, double x, double baseY, double w, const Rgb& colour, Rng& rng) {
  boulder(cr, x, baseY, w, w * 0.55, colour, rng);
  cairo_save(cr);
  // For w = 200 the ellipse is centred 50 above the base and reaches from 104 above it to 4 below.
  // The grooves start at 100 above and step down by 18 to 10 above, so all six fall within it.
  ellipse(cr, x, baseY - w * 0.25, w * 0.45, w * 0.27);
  cairo_clip(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    const double y = baseY - w * 0.5 + i * w * 0.09;
    for (double xx = x - w / 2; xx <= x + w / 2; xx += 6) {
      // Adding i shifts each wave by one radian, so neighbouring grooves do not run in step.
      const double yy = y + 6 * std::sin(xx / 14.0 + i);
      // The exact comparison works because the loop starts from this same expression; it picks out
      // the first point.
      if (xx == x - w / 2) cairo_move_to(cr, xx, yy);
      else cairo_line_to(cr, xx, yy);
    }
    setColour(cr, withAlpha(shade(colour, -0.35), 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Builds the crystal upwards from its foot at the origin, so the rotation tilts it about the point
// where it stands. The angle is in radians and a positive one leans to the right.
void crystal(cairo_t* cr, double x, double baseY, double h, double ang, const Rgb& colour) {
  const double w = h * 0.22;
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  cairo_rotate(cr, ang);
  glow(cr, 0, -h * 0.5, h * 0.7, withAlpha(colour, 0.25));
  cairo_move_to(cr, -w / 2, 0);
  cairo_line_to(cr, -w / 2, -h * 0.8);
  cairo_line_to(cr, 0, -h);
  cairo_line_to(cr, w / 2, -h * 0.8);
  cairo_line_to(cr, w / 2, 0);
  cairo_close_path(cr);
  // Runs across the width in the crystal's own rotated frame, so the light edge stays on its left
  // side at any tilt.
  cairo_pattern_t* g = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
  addStop(g, 0, shade(colour, 0.4));
  addStop(g, 0.5, colour);
  addStop(g, 1, shade(colour, -0.35));
  cairo_set_source(cr, g);
  // Keeps the path so that the stroke below can outline the same shape.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(g);
  setColour(cr, withAlpha(shade(colour, 0.6), 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -h);
  cairo_line_to(cr, 0, 0);
  setColour(cr, Rgb{1, 1, 1, 0.3});
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Four curved branches grow from one foot, alternately to the left and right. Their reach,
// thickness and shade come from the caller's generator, so each piece of wood differs.
void driftwood(cairo_t* cr, double x, double baseY, double len, Rng& rng) {
  const Rgb wood = hex(0x5a3e26);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    const double dir = (i % 2 ? 1 : -1);
    cairo_move_to(cr, x, baseY);
    cairo_curve_to(cr, x + dir * len * 0.2, baseY - len * 0.3, x + dir * len * 0.5, baseY - len * rng.range(0.3, 0.6),
                   x + dir * len * rng.range(0.6, 0.9), baseY - len * rng.range(0.4, 0.9));
    setColour(cr, shade(wood, rng.range(-0.2, 0.1)));
    cairo_set_line_width(cr, len * rng.range(0.04, 0.08));
    cairo_stroke(cr);
  }
}

// Far scenery drawn small, blurred and scaled up: it reads as distance.
void farLayer(cairo_t* cr, double w, double h, const TankMood& m, Rng& rng) {
  // The small canvas is 810 by 480 for a 3240 by 1920 tank, so the blur works on a sixteenth of
  // the pixels and the enlargement widens its effect.
  const int q = 4;
  Canvas far(static_cast<int>(w / q), static_cast<int>(h / q));
  cairo_t* f = far.cr();
  // Lets the scenery below use full tank coordinates, such as kSandY, on the small canvas.
  cairo_scale(f, 1.0 / q, 1.0 / q);
  rockRidge(f, 0, w, kSandY + 10, 420, withAlpha(m.water.haze, 0.7), rng);
  for (int i = 0; i < 16; ++i)
    kelp(f, rng.range(0, w), kSandY + 20, rng.range(300, 700), 60, withAlpha(m.water.haze, 0.75),
         rng.range(-80, 80), rng);
  rockRidge(f, 0, w, kSandY + 30, 260, withAlpha(mix(m.water.haze, m.water.rock, 0.4), 0.85), rng);
  blur(far.surface(), 3);
  cairo_save(cr);
  cairo_scale(cr, q, q);
  // Cairo ties the source to the scale in force when it is set, so the scaling has to come first.
  // The filter belongs to the pattern created here and has to be set after it.
  cairo_set_source_surface(cr, far.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Paints from back to front: water, far layer, light rays, weeds, sand, near objects, bubbles and
// particles. One generator runs through all the helpers, so adding, removing or reordering a
// random draw changes everything placed after it.
void drawTank(Canvas& canvas, int n) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  const TankMood m = mood(n);
  // Seeding from the tank number gives each tank its own layout and keeps that layout the same
  // from run to run.
  Rng rng(static_cast<uint64_t>(1000 + n));
  waterGradient(cr, w, h, m.water);
  // A band of light at the surface that fades to nothing 260 units down.
  verticalGradient(cr, 0, 0, w, 260, {{0, withAlpha(m.water.ray, m.water.ray.a * 2.2)}, {1, withAlpha(m.water.ray, 0)}});
  farLayer(cr, w, h, m, rng);
  lightRays(cr, w, h, rng, m.rays * 2, withAlpha(m.water.ray, m.water.ray.a * 1.4));

  // Mid distance: weeds behind the sand line.
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(0, w);
    // On the reef every second plant is coral, 13 of the 26; the other tanks get kelp throughout.
    if (m.extra == Extra::Reef && i % 2 == 0) {
      coralClump(cr, x, kSandY + 10, rng.range(260, 420),
                 withAlpha(hsv(rng.range(-20, 40), 0.55, 0.95), 0.85), rng);
    } else {
      kelp(cr, x, kSandY + 20, rng.range(280, 620), 46, withAlpha(m.water.plant, 0.9), rng.range(-60, 60), rng);
    }
  }
  // Painted after the weeds, whose feet are 10 to 20 units below the sand line, so the sand covers
  // their bases.
  sandFloor(cr, w, h, kSandY, m.water, rng);

  // Near objects stand on the sand, leaving the open water for the fish.
  for (int i = 0; i < 9; ++i) {
    // Gives each boulder its own ninth of the width, 360 units, to spread them out: the first
    // lands between 36 and 324.
    const double x = (i + rng.range(0.1, 0.9)) * w / 9;
    boulder(cr, x, kSandY + rng.range(60, 200), rng.range(140, 320), rng.range(80, 180), m.water.rock, rng);
  }
  for (int i = 0; i < 18; ++i)
    grassTuft(cr, rng.range(0, w), kSandY + rng.range(40, 240), rng.range(90, 200), m.water.plant, rng);

  switch (m.extra) {
    case Extra::Reef:
      for (int i = 0; i < 8; ++i)
        brainCoral(cr, rng.range(0, w), kSandY + rng.range(80, 220), rng.range(160, 260),
                   hsv(rng.range(10, 50), 0.6, 0.9), rng);
      for (int i = 0; i < 6; ++i)
        coralClump(cr, rng.range(0, w), kSandY + rng.range(120, 260), rng.range(200, 320),
                   hsv(rng.range(300, 380), 0.6, 0.95), rng);
      break;
    case Extra::Deep:
      // Each light is a soft glow with a small bright core at the same point, kept between y 100
      // and the sand line.
      for (int i = 0; i < 90; ++i) {
        const double x = rng.range(0, w), y = rng.range(100, kSandY);
        glow(cr, x, y, rng.range(6, 18), hsv(rng.range(170, 200), 0.6, 1.0, 0.55));
        circle(cr, x, y, rng.range(1.5, 3));
        setColour(cr, Rgb{0.85, 1, 1, 0.9});
        cairo_fill(cr);
      }
      break;
    case Extra::River:
      // The four pieces are centred at 405, 1215, 2025 and 2835 and move by at most 200, so
      // neighbouring feet stay at least 410 apart.
      for (int i = 0; i < 4; ++i) driftwood(cr, (i + 0.5) * w / 4 + rng.range(-200, 200), kSandY + 120, rng.range(260, 420), rng);
      for (int i = 0; i < 14; ++i)
        grassTuft(cr, rng.range(0, w), kSandY + rng.range(60, 260), rng.range(160, 300), shade(m.water.plant, 0.1), rng);
      break;
    case Extra::Sunset:
      for (int i = 0; i < 10; ++i)
        coralClump(cr, rng.range(0, w), kSandY + rng.range(60, 200), rng.range(160, 260),
                   withAlpha(hsv(rng.range(280, 330), 0.4, 0.8), 0.9), rng);
      break;
    case Extra::Crystal:
      for (int i = 0; i < 14; ++i) {
        const double x = rng.range(0, w), y = kSandY + rng.range(60, 240);
        const Rgb c = hsv(rng.range(180, 300), 0.5, 1.0, 0.9);
        // Three crystals make a fan: feet at -30, 0 and 30, tilted by -0.35, 0 and 0.35, each with
        // its own random height.
        for (int k = 0; k < 3; ++k) crystal(cr, x + (k - 1) * 30, y, rng.range(90, 220), (k - 1) * 0.35, c);
      }
      // Stalactites hang from the cave roof.
      for (int i = 0; i < 20; ++i) {
        const double x = rng.range(0, w), len = rng.range(60, 220), wd = rng.range(30, 70);
        // The base lies on the top edge of the canvas and the tip hangs at len, up to 8 units off
        // centre.
        cairo_move_to(cr, x - wd / 2, 0);
        cairo_line_to(cr, x + wd / 2, 0);
        cairo_line_to(cr, x + rng.range(-8, 8), len);
        cairo_close_path(cr);
        setColour(cr, withAlpha(shade(m.water.rock, -0.3), 0.9));
        cairo_fill(cr);
      }
      break;
    case Extra::None:
      for (int i = 0; i < 6; ++i)
        coralClump(cr, rng.range(0, w), kSandY + rng.range(100, 240), rng.range(140, 220),
                   hsv(rng.range(0, 30), 0.55, 0.95), rng);
      break;
  }
  for (int i = 0; i < 7; ++i) bubbleColumn(cr, rng.range(0, w), kSandY + 80, rng.range(200, 900), rng, 9);
  particles(cr, w, kSandY, 260, m.water.particle, rng);
  // Comes last so that it darkens the edges of all layers alike.
  vignette(cr, w, h, 0.35);
}

// Paints the tank once at full size and shrinks that picture for the preview, so the shop shows
// the same layout as the game. The tank canvas has to live until the preview has been painted from
// it.
void tankJob(AssetSink& sink, int n) {
  Canvas tank(kTankW, kTankH);
  drawTank(tank, n);
  sink.sprite("Tank/" + std::to_string(n), tank);
  Canvas preview(kPreviewW, kPreviewH);
  cairo_t* cr = preview.cr();
  cairo_scale(cr, static_cast<double>(kPreviewW) / kTankW, static_cast<double>(kPreviewH) / kTankH);
  cairo_set_source_surface(cr, tank.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  // Back to preview pixels; under the scale above, the 6 pixel frame would come out 1 pixel wide.
  cairo_identity_matrix(cr);
  // A stroke of width 6 centred 3 pixels in covers 0 to 6, so the frame touches the canvas edge
  // without being cut.
  roundedRect(cr, 3, 3, kPreviewW - 6, kPreviewH - 6, 24);
  setColour(cr, Rgb{1, 1, 1, 0.85});
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // Round the corners of the preview card.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  roundedRect(cr, 0, 0, kPreviewW, kPreviewH, 26);
  cairo_fill(cr);
  sink.sprite("TankPreview/" + std::to_string(n), preview);
}

}  // namespace

// One job delivers both the tank and its preview, though it is listed under the tank's name only.
// The number is captured by value, so each job keeps its own.
void addTankJobs(JobList& jobs) {
  for (int n = 0; n < kTankCount; ++n)
    jobs.push_back({"Tank/" + std::to_string(n), [n](AssetSink& s) { tankJob(s, n); }, 40});
}

}  // namespace art
