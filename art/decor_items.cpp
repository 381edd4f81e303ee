// The 24 tank decorations, each drawn in a 200 x 200 box standing on its bottom edge.
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "art/decor.h"
#include "art/scenery.h"

namespace art {

namespace {

// Paints one tank ornament per function, chosen by number in drawDecoration, in coordinates that
// the caller has already scaled to the design box. The painters work from back to front: usually a
// ground shadow, then large bodies, then details that cover the seams beneath. A shape is built as
// the current path and consumed by fillShaded or a stroke, so a shape needed twice is built twice.
// fillShaded and the strokes leave their colour and line width set on the context, so each new
// stroke sets its own.
constexpr double G = 192;  // ground line inside the box

// w is the half width. The centre lies 2 below the ground line, so the shadow spans y 187 to 201.
// It must come before the object and with no path pending, since groundShadow would fill that too.
void shadowBase(cairo_t* cr, double cx, double w) { groundShadow(cr, cx, G + 2, w, 7, 0.35); }

void bricks(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& c) {
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  // Keeps the joints inside the wall, whatever its size; the restore at the end lifts the clip
  // again.
  cairo_clip(cr);
  cairo_new_path(cr);
  int row = 0;
  for (double y = y0 + 12; y < y1; y += 12, ++row) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    // Odd rows start 10 further right, half a brick, so the upright joints are staggered.
    for (double x = x0 + (row % 2) * 10; x < x1; x += 20) {
      cairo_move_to(cr, x, y - 12);
      cairo_line_to(cr, x, y);
    }
  }
  setColour(cr, withAlpha(shade(c, -0.5), 0.45));
  cairo_set_line_width(cr, 1.5);
  // The whole pattern goes down in one stroke, so the translucent lines do not darken where they
  // cross.
  cairo_stroke(cr);
  cairo_restore(cr);
}

void tower(cairo_t* cr, double x, double w, double top, const Rgb& stone) {
  cairo_rectangle(cr, x, top, w, G - top);
  fillShaded(cr, stone, x, top, x + w, G);
  bricks(cr, x, top, x + w, G, stone);
  const int merlons = 3;
  for (int i = 0; i < merlons; ++i) {
    // Three merlons and the two gaps between them share the width in fifths: a 44 wide tower gives
    // 8.8 each, and the last merlon ends flush with the wall.
    const double mw = w / (2 * merlons - 1);
    cairo_rectangle(cr, x + i * 2 * mw, top - 12, mw, 12);
    fillShaded(cr, stone, x, top - 12, x + w, top);
  }
}

void castle(cairo_t* cr, Rng&) {
  const Rgb stone = hex(0xb8b0a4);
  shadowBase(cr, 100, 90);
  // Side towers first, then the wide middle wall, then the tall tower in front. Each step is
  // slightly lighter, which sets the nearer parts apart.
  tower(cr, 20, 44, 60, stone);
  tower(cr, 136, 44, 60, stone);
  tower(cr, 58, 84, 90, shade(stone, 0.05));
  tower(cr, 80, 40, 26, shade(stone, 0.1));
  // Roof cone and flag.
  cairo_move_to(cr, 76, 14);
  cairo_line_to(cr, 100, -0 + 2);
  cairo_line_to(cr, 124, 14);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xd2463c), 76, 2, 124, 14);
  for (double x : {42.0, 158.0}) {
    cairo_move_to(cr, x - 26, 48);
    cairo_line_to(cr, x, 18);
    cairo_line_to(cr, x + 26, 48);
    cairo_close_path(cr);
    fillShaded(cr, hex(0x3a6ad8), x - 26, 18, x + 26, 48);
  }
  // Door and windows.
  cairo_move_to(cr, 84, G);
  cairo_line_to(cr, 84, 150);
  // cairo_arc raises an end angle that is smaller than the start by a full turn, so this runs from
  // pi to 2 pi, over the top of the door.
  cairo_arc(cr, 100, 150, 16, kPi, 0);
  cairo_line_to(cr, 116, G);
  cairo_close_path(cr);
  fillShaded(cr, hex(0x4a2e1c), 84, 134, 116, G);
  for (const auto& [wx, wy] : {std::pair{42.0, 100.0}, {158.0, 100.0}, {100.0, 50.0}, {100.0, 108.0}}) {
    roundedRect(cr, wx - 6, wy - 10, 12, 20, 6);
    setColour(cr, hex(0x1a2a3a));
    cairo_fill(cr);
  }
}

void chest(cairo_t* cr, Rng& rng) {
  shadowBase(cr, 100, 85);
  // Coins heaped inside the open lid.
  const Rgb wood = hex(0x8a5228);
  roundedRect(cr, 30, 110, 140, 82, 8);
  fillShaded(cr, wood, 30, 110, 170, G);
  // Lid, tipped back.
  cairo_move_to(cr, 34, 110);
  cairo_curve_to(cr, 34, 60, 166, 60, 166, 110);
  cairo_line_to(cr, 156, 100);
  // The second curve runs back below the first, leaving a crescent instead of a solid dome.
  cairo_curve_to(cr, 150, 70, 50, 70, 44, 100);
  cairo_close_path(cr);
  fillShaded(cr, shade(wood, -0.1), 34, 60, 166, 110);
  // The coins come after both box and lid, and their centres at y 92 to 116 straddle the box edge
  // at 110, so the heap covers the seam.
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(44, 156), y = rng.range(92, 116);
    ellipse(cr, x, y, 9, 6);
    fillShaded(cr, hex(0xffc82a), x - 9, y - 6, x + 9, y + 6, 1.2);
  }
  for (int i = 0; i < 4; ++i) {
    const double x = 55 + i * 30, y = rng.range(92, 104);
    starPath(cr, x, y, 8, 0.5, 4, 0);
    // The hue moves 90 degrees per gem: 10, 100, 190 and 280.
    fillShaded(cr, hsv(i * 90 + 10, 0.7, 1), x - 8, y - 8, x + 8, y + 8, 1.2);
  }
  // Metal bands and lock.
  for (double x : {48.0, 146.0}) {
    cairo_rectangle(cr, x, 110, 8, 82);
    fillShaded(cr, hex(0xd8a840), x, 110, x + 8, G, 1.2);
  }
  roundedRect(cr, 90, 118, 20, 24, 4);
  fillShaded(cr, hex(0xe8c050), 90, 118, 110, 142, 1.5);
  circle(cr, 100, 128, 3);
  setColour(cr, hex(0x3a2a10));
  cairo_fill(cr);
}

void shipwreck(cairo_t* cr, Rng&) {
  const Rgb wood = hex(0x7a5030);
  shadowBase(cr, 100, 95);
  cairo_save(cr);
  cairo_translate(cr, 100, 150);
  // A negative angle turns anticlockwise on screen, so the right end of the hull rises by about 10
  // degrees. Everything up to the restore is drawn level in the ship's own coordinates.
  cairo_rotate(cr, -0.18);
  // Hull.
  cairo_move_to(cr, -90, -30);
  cairo_line_to(cr, 80, -40);
  cairo_curve_to(cr, 92, -10, 70, 30, 40, 40);
  cairo_line_to(cr, -60, 40);
  cairo_curve_to(cr, -80, 20, -90, 0, -90, -30);
  cairo_close_path(cr);
  fillShaded(cr, wood, -90, -40, 90, 40);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -86, -20 + i * 15);
    // Each plank line ends 6 further left than the one above, following the hull as it narrows.
    cairo_line_to(cr, 84 - i * 6, -28 + i * 15);
  }
  setColour(cr, withAlpha(shade(wood, -0.5), 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A broken hole and portholes.
  cairo_move_to(cr, 10, 0);
  cairo_line_to(cr, 30, -12);
  cairo_line_to(cr, 44, 4);
  cairo_line_to(cr, 36, 22);
  cairo_line_to(cr, 16, 18);
  cairo_close_path(cr);
  setColour(cr, hex(0x1a1208));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    circle(cr, -60 + i * 24, -14, 5);
    setColour(cr, hex(0x2a3a40));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0xc8a050));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Mast with a torn sail.
  cairo_rectangle(cr, -14, -150, 8, 114);
  fillShaded(cr, shade(wood, 0.1), -14, -150, -6, -36);
  cairo_move_to(cr, -6, -140);
  cairo_curve_to(cr, 30, -130, 40, -100, 36, -70);
  cairo_line_to(cr, 20, -80);
  cairo_line_to(cr, 26, -66);
  cairo_line_to(cr, -6, -70);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xe8dcc0), -6, -140, 40, -66, 1.5);
  cairo_restore(cr);
}

void rockPile(cairo_t* cr, Rng& rng) {
  const Rgb rock = hex(0x8a8478);
  // Goes from the ground upwards, two stones at G, one 52 higher and one 104 higher, so each upper
  // stone overlaps those below.
  boulder(cr, 64, G, 100, 70, rock, rng);
  boulder(cr, 140, G, 90, 60, shade(rock, -0.1), rng);
  boulder(cr, 104, G - 52, 84, 64, shade(rock, 0.08), rng);
  boulder(cr, 96, G - 104, 50, 38, shade(rock, 0.12), rng);
  freckles(cr, rng, 8, 50, 150, 110, 180, 2, 5, hex(0x5a9a3a, 0.8));
}

// Shared by arch, which needs this outline three times: for the fill, the clip and the final line.
// Each of those uses consumes the path.
void archPath(cairo_t* cr) {
  cairo_move_to(cr, 14, G);
  cairo_curve_to(cr, 14, 20, 186, 20, 186, G);
  cairo_line_to(cr, 146, G);
  cairo_curve_to(cr, 146, 80, 54, 80, 54, G);
  cairo_close_path(cr);
}

void arch(cairo_t* cr, Rng& rng) {
  const Rgb stone = hex(0xa89880);
  shadowBase(cr, 100, 90);
  archPath(cr);
  // Outline 0 asks for the fill alone; the edge is drawn last, over the ends of the joints.
  fillShaded(cr, stone, 14, 30, 186, G, 0);
  cairo_save(cr);
  archPath(cr);
  cairo_clip(cr);
  // Joints between the stones of the arch.
  for (int i = 0; i <= 8; ++i) {
    // Nine joints fan out over the upper half turn, from pi to 2 pi. They reach beyond the stone,
    // and the clip trims them.
    const double a = kPi + kPi * i / 8;
    cairo_move_to(cr, 100 + 46 * std::cos(a), 140 + 72 * std::sin(a));
    cairo_line_to(cr, 100 + 86 * std::cos(a), 140 + 124 * std::sin(a));
  }
  setColour(cr, withAlpha(shade(stone, -0.5), 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  archPath(cr);
  setColour(cr, withAlpha(shade(stone, -0.6), 0.85));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  freckles(cr, rng, 10, 20, 180, 60, 190, 2, 4, hex(0x4a8a3a, 0.7));
}

void diverHelmet(cairo_t* cr, Rng&) {
  const Rgb brass = hex(0xd09a3a);
  shadowBase(cr, 100, 80);
  roundedRect(cr, 40, 150, 120, 42, 10);
  fillShaded(cr, shade(brass, -0.1), 40, 150, 160, G);
  // The globe reaches down to y 166 and so overlaps the collar, which starts at 150.
  circle(cr, 100, 100, 66);
  fillShaded(cr, brass, 34, 34, 166, 166, 3);
  // Portholes.
  for (const auto& [x, y, r] : {std::tuple{100.0, 100.0, 30.0}, {46.0, 104.0, 14.0}, {154.0, 104.0, 14.0}}) {
    // The brass disc is 6 larger than the glass drawn over it, and that margin remains as the
    // ring.
    circle(cr, x, y, r + 6);
    fillShaded(cr, shade(brass, 0.15), x - r, y - r, x + r, y + r, 2);
    circle(cr, x, y, r);
    // The inner circle sits up and to the left of the centre, so the glass looks lit from that
    // side.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 1, x, y, r);
    addStop(g, 0, hex(0x9ad8e8));
    addStop(g, 1, hex(0x1a4a6a));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    ellipse(cr, x - r * 0.35, y - r * 0.4, r * 0.35, r * 0.2);
    setColour(cr, Rgb{1, 1, 1, 0.6});
    cairo_fill(cr);
  }
  for (int i = 0; i < 8; ++i) {
    // Eight rivets, 15 apart from x 48 to 153, at mid height of the collar.
    circle(cr, 48 + i * 15, 171, 3);
    setColour(cr, shade(brass, -0.4));
    cairo_fill(cr);
  }
}

void scallop(cairo_t* cr, Rng&) {
  const Rgb c = hex(0xf49a8a);
  shadowBase(cr, 100, 80);
  cairo_move_to(cr, 100, 180);
  for (int i = 0; i <= 9; ++i) {
    // Ten rim points, 18 degrees apart, span the fan from 1.05 pi to 1.95 pi. The factor 1.1 on y
    // makes it a little taller than a circle.
    const double a = kPi * 1.05 + kPi * 0.9 * i / 9;
    const double r = 86;
    const double x = 100 + r * std::cos(a), y = 176 + r * std::sin(a) * 1.1;
    const double am = a + kPi * 0.05;
    cairo_curve_to(cr, 100 + (r + 6) * std::cos(am - 0.05), 176 + (r + 6) * std::sin(am - 0.05) * 1.1,
                   x, y, x, y);
  }
  cairo_close_path(cr);
  fillShaded(cr, c, 14, 80, 186, 180, 3);
  cairo_new_path(cr);
  for (int i = 0; i <= 9; ++i) {
    // Must use the same angles as the rim loop, so that each rib ends just inside a rim point:
    // radius 84 against 86.
    const double a = kPi * 1.05 + kPi * 0.9 * i / 9;
    cairo_move_to(cr, 100, 180);
    cairo_line_to(cr, 100 + 84 * std::cos(a), 176 + 84 * std::sin(a) * 1.1);
  }
  setColour(cr, withAlpha(shade(c, -0.4), 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Drawn last to hide the point at (100, 180) where the ribs meet.
  cairo_move_to(cr, 78, G);
  cairo_line_to(cr, 100, 172);
  cairo_line_to(cr, 122, G);
  cairo_close_path(cr);
  fillShaded(cr, shade(c, -0.1), 78, 172, 122, G);
}

void conch(cairo_t* cr, Rng&) {
  const Rgb c = hex(0xf4d0a8);
  shadowBase(cr, 100, 80);
  cairo_save(cr);
  cairo_translate(cr, 100, 130);
  cairo_rotate(cr, -0.35);
  cairo_move_to(cr, -80, 10);
  cairo_curve_to(cr, -60, -60, 40, -70, 80, -20);
  cairo_curve_to(cr, 90, 10, 60, 50, 0, 50);
  cairo_curve_to(cr, -40, 50, -70, 40, -80, 10);
  cairo_close_path(cr);
  fillShaded(cr, c, -80, -60, 80, 50, 3);
  // Spiral ridges and the pink mouth.
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    // Each ridge moves 22 left and 4 down while its radius shrinks from 26 to 14, so the arcs
    // taper along the shell.
    cairo_arc(cr, 40 - i * 22, -10 + i * 4, 26 - i * 4, kPi * 1.1, kPi * 1.9);
    setColour(cr, withAlpha(shade(c, -0.4), 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  ellipse(cr, 10, 26, 44, 18);
  fillShaded(cr, hex(0xf08aa0), -34, 8, 54, 44, 2);
  cairo_restore(cr);
}

void coral(cairo_t* cr, Rng& rng, const Rgb& colour) {
  shadowBase(cr, 100, 60);
  branchingCoral(cr, 100, G, 50, 18, colour, rng, 3);
}

void brain(cairo_t* cr, Rng& rng) {
  const Rgb c = hex(0xd89a5a);
  boulder(cr, 100, G, 156, 110, c, rng);
  cairo_save(cr);
  // Clips the grooves to an ellipse so they stop at the body instead of crossing the whole box.
  ellipse(cr, 100, 140, 80, 50);
  cairo_clip(cr);
  for (int i = 0; i < 9; ++i) {
    cairo_new_path(cr);
    for (double x = 16; x <= 184; x += 3) {
      // Nine waves, 12 apart. The shift of 1.3 per line keeps neighbours from running in step.
      const double y = 86 + i * 12 + 5 * std::sin(x / 7.0 + i * 1.3);
      // The exact comparison works because x moves in whole numbers, from 16 to 184 in steps of 3,
      // which a double holds exactly.
      if (x == 16) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    setColour(cr, withAlpha(shade(c, -0.4), 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void amphora(cairo_t* cr, Rng&) {
  const Rgb clay = hex(0xc86a3a);
  shadowBase(cr, 100, 85);
  cairo_save(cr);
  cairo_translate(cr, 100, 150);
  // The jar is drawn upright with its neck at the top. A turn of about 72 degrees anticlockwise
  // lays the neck to the left.
  cairo_rotate(cr, -1.25);  // lying on its side
  cairo_move_to(cr, -14, -70);
  cairo_line_to(cr, 14, -70);
  cairo_curve_to(cr, 14, -50, 50, -40, 50, 0);
  cairo_curve_to(cr, 50, 40, 20, 60, 0, 64);
  cairo_curve_to(cr, -20, 60, -50, 40, -50, 0);
  cairo_curve_to(cr, -50, -40, -14, -50, -14, -70);
  cairo_close_path(cr);
  fillShaded(cr, clay, -50, -70, 50, 64, 3);
  for (double y : {-10.0, 10.0}) {
    cairo_move_to(cr, -48, y);
    cairo_line_to(cr, 48, y);
  }
  setColour(cr, hex(0x2a1a10, 0.8));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    // Six small stars along y 0, between the painted bands at -10 and 10.
    starPath(cr, -38 + i * 15, 0, 5, 0.45, 4, 0);
    setColour(cr, hex(0x2a1a10, 0.8));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void anchor(cairo_t* cr, Rng&) {
  const Rgb iron = hex(0x6a6a78);
  shadowBase(cr, 100, 80);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Strokes the pending path in dark and then in iron. The dark line is 4 wider, leaving a rim of
  // 2 on each side, and the path is consumed, so each part of the anchor calls this once.
  auto stroke2 = [&](double w) {
    setColour(cr, shade(iron, -0.5));
    cairo_set_line_width(cr, w + 4);
    cairo_stroke_preserve(cr);
    setColour(cr, iron);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, 100, 104);
  cairo_rotate(cr, 0.3);
  cairo_move_to(cr, 0, -76);
  cairo_line_to(cr, 0, 70);
  stroke2(12);
  cairo_move_to(cr, -34, -50);
  cairo_line_to(cr, 34, -50);
  stroke2(10);
  cairo_new_path(cr);
  // With y downwards, angles between 0 and pi lie below the centre, so this is the lower curve.
  // Stopping 0.2 short puts its ends near (55, 31) and (-55, 31), where the flukes below attach.
  cairo_arc(cr, 0, 20, 56, 0.2, kPi - 0.2);
  stroke2(11);
  circle(cr, 0, -86, 11);
  setColour(cr, shade(iron, -0.5));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // s mirrors one fluke to both ends of the curve.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, s * 54, 30);
    cairo_line_to(cr, s * 68, 16);
    cairo_line_to(cr, s * 58, 44);
    cairo_close_path(cr);
    fillShaded(cr, iron, -70, 14, 70, 46, 2);
  }
  cairo_restore(cr);
  // Rust freckles.
  Rng rust(31);
  freckles(cr, rust, 14, 50, 150, 30, 180, 1.5, 3.5, hex(0xa0522a, 0.6));
}

void lighthouse(cairo_t* cr, Rng& rng) {
  boulder(cr, 100, G, 150, 40, hex(0x7a7468), rng);
  cairo_move_to(cr, 72, 170);
  cairo_line_to(cr, 84, 44);
  cairo_line_to(cr, 116, 44);
  cairo_line_to(cr, 128, 170);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xf4f0ea), 72, 44, 128, 170);
  cairo_save(cr);
  // The tower outline is built again because fillShaded consumed the first one.
  cairo_move_to(cr, 72, 170);
  cairo_line_to(cr, 84, 44);
  cairo_line_to(cr, 116, 44);
  cairo_line_to(cr, 128, 170);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (double y : {60.0, 110.0}) {
    // The bands are plain rectangles, wider than the tower; the clip cuts them to its sloping
    // sides.
    cairo_rectangle(cr, 60, y, 80, 24);
    setColour(cr, hex(0xd83a32));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  roundedRect(cr, 80, 22, 40, 24, 4);
  // The halo goes behind the lamp, so it is painted before the lamp itself.
  glow(cr, 100, 34, 40, hex(0xfff0a0, 0.6));
  roundedRect(cr, 84, 24, 32, 20, 4);
  fillShaded(cr, hex(0xffe870), 84, 24, 116, 44, 2);
  cairo_move_to(cr, 78, 24);
  cairo_line_to(cr, 100, 6);
  cairo_line_to(cr, 122, 24);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xd83a32), 78, 6, 122, 24);
}

// The shaft ends 10 above the ground and the 12 high base plate is drawn over it, so the two
// overlap by 2 and leave no gap.
void column(cairo_t* cr, double x, double top, double w, const Rgb& c) {
  cairo_rectangle(cr, x, top, w, G - top - 10);
  fillShaded(cr, c, x, top, x + w, G);
  cairo_new_path(cr);
  for (int i = 1; i < 4; ++i) {
    // Three grooves split the shaft into quarters: for a width of 34 they are 8.5 apart.
    cairo_move_to(cr, x + i * w / 4, top + 4);
    cairo_line_to(cr, x + i * w / 4, G - 14);
  }
  setColour(cr, withAlpha(shade(c, -0.4), 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - 6, G - 12, w + 12, 12);
  fillShaded(cr, c, x - 6, G - 12, x + w + 6, G);
}

void ruins(cairo_t* cr, Rng& rng) {
  const Rgb marble = hex(0xe4e0d4);
  shadowBase(cr, 100, 95);
  column(cr, 30, 40, 34, marble);
  // The capital spans y 30 to 42, covering the shaft's top edge at 40, and juts out 8 on each
  // side.
  cairo_rectangle(cr, 22, 30, 50, 12);
  fillShaded(cr, marble, 22, 30, 72, 42);
  column(cr, 130, 96, 34, marble);
  // Broken top.
  cairo_move_to(cr, 130, 96);
  cairo_line_to(cr, 140, 86);
  cairo_line_to(cr, 150, 94);
  cairo_line_to(cr, 158, 82);
  cairo_line_to(cr, 164, 96);
  cairo_close_path(cr);
  fillShaded(cr, marble, 130, 82, 164, 96, 2);
  // A fallen drum.
  cairo_save(cr);
  cairo_translate(cr, 100, 178);
  // The drum is drawn around its own centre. With centre y 178 and half height 14 it rests on the
  // ground line.
  cairo_rotate(cr, 0.1);
  roundedRect(cr, -30, -14, 60, 28, 6);
  fillShaded(cr, shade(marble, -0.05), -30, -14, 30, 14);
  cairo_restore(cr);
  freckles(cr, rng, 10, 30, 170, 50, 185, 2, 4, hex(0x5a9a4a, 0.7));
}

void starfishRock(cairo_t* cr, Rng& rng) {
  boulder(cr, 100, G, 170, 90, hex(0x8a8478), rng);
  cairo_save(cr);
  cairo_translate(cr, 96, 128);
  cairo_rotate(cr, 0.2);
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    // Even vertices are arm tips at 46 and odd ones are notches at 18, 36 degrees apart, starting
    // straight up.
    const double r = i % 2 ? 18 : 46;
    if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
    else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillShaded(cr, hex(0xff7a3a), -46, -46, 46, 46, 3);
  for (int i = 0; i < 18; ++i) {
    // Choosing angle and distance separately crowds the dots towards the middle, since an equal
    // share of them falls on smaller rings.
    const double a = rng.range(0, 2 * kPi), r = rng.range(4, 30);
    circle(cr, r * std::cos(a), r * std::sin(a), 2.2);
    setColour(cr, hex(0xffd0a0, 0.9));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void volcano(cairo_t* cr, Rng& rng) {
  const Rgb rock = hex(0x5a4a48);
  shadowBase(cr, 100, 95);
  cairo_move_to(cr, 8, G);
  cairo_curve_to(cr, 50, 150, 66, 80, 78, 70);
  cairo_line_to(cr, 122, 70);
  cairo_curve_to(cr, 134, 80, 150, 150, 192, G);
  cairo_close_path(cr);
  fillShaded(cr, rock, 8, 70, 192, G, 3);
  // The glow lies over the finished cone, and the bright crater over the glow, so the light seems
  // to come from the opening.
  glow(cr, 100, 70, 40, hex(0xff8a20, 0.7));
  ellipse(cr, 100, 71, 22, 6);
  setColour(cr, hex(0xffd040));
  cairo_fill(cr);
  // Glowing lava runs.
  for (double x : {86.0, 112.0}) {
    // Both lava runs start at y 74, just under the crater rim.
    cairo_move_to(cr, x, 74);
    cairo_curve_to(cr, x - 6, 100, x + 6, 120, x - 4, 140);
    setColour(cr, hex(0xff6a1a, 0.9));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  // Six bubbles rise from y 56 to 6 in steps of 10, with the value 4 growing to 9 on the way up.
  for (int i = 0; i < 6; ++i) airBubble(cr, 100 + rng.range(-10, 10), 56 - i * 10, 4 + i, 1);
}

void urchin(cairo_t* cr, Rng& rng) {
  const Rgb c = hex(0x6a2a8a);
  shadowBase(cr, 100, 70);
  for (int i = 0; i < 60; ++i) {
    const double a = kPi + kPi * rng.uniform() * 1.0 - 0.1 + (i % 2) * 0.0;
    const double len = rng.range(50, 80);
    cairo_move_to(cr, 100, 160);
    // The spread of 1.2 sideways lets the longest spine reach 96 from the middle, still inside the
    // box.
    cairo_line_to(cr, 100 + len * std::cos(a) * 1.2, 160 + len * std::sin(a));
    setColour(cr, mix(c, hex(0x2a0a3a), rng.uniform()));
    cairo_set_line_width(cr, 3);
    // Stroked one at a time because each spine has its own random tint.
    cairo_stroke(cr);
  }
  // The body comes after the spines and hides the point where they all start.
  ellipse(cr, 100, 165, 52, 32);
  fillShaded(cr, c, 48, 133, 152, 197, 2);
}

void mushroomHouse(cairo_t* cr, Rng&) {
  shadowBase(cr, 100, 70);
  cairo_move_to(cr, 64, G);
  cairo_curve_to(cr, 60, 140, 66, 110, 72, 100);
  cairo_line_to(cr, 128, 100);
  cairo_curve_to(cr, 134, 110, 140, 140, 136, G);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xf6ecd8), 60, 100, 140, G);
  // The cap's lower edge dips below the top of the stem at y 100, so it must be painted after the
  // stem.
  cairo_move_to(cr, 14, 106);
  cairo_curve_to(cr, 14, 20, 186, 20, 186, 106);
  cairo_curve_to(cr, 140, 116, 60, 116, 14, 106);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xe0302a), 14, 30, 186, 112, 3);
  for (const auto& [x, y, r] : {std::tuple{60.0, 60.0, 12.0}, {110.0, 46.0, 14.0}, {150.0, 78.0, 10.0},
                               {36.0, 92.0, 8.0}, {90.0, 88.0, 9.0}}) {
    ellipse(cr, x, y, r, r * 0.8);
    setColour(cr, hex(0xfff8ee));
    cairo_fill(cr);
  }
  // A radius of half the door's width makes its ends fully round.
  roundedRect(cr, 88, 150, 24, 42, 12);
  fillShaded(cr, hex(0x8a5a30), 88, 150, 112, G, 2);
  circle(cr, 116, 128, 9);
  fillShaded(cr, hex(0xffe080), 107, 119, 125, 137, 2);
}

void driftwoodLog(cairo_t* cr, Rng& rng) {
  const Rgb wood = hex(0x7a5a3a);
  shadowBase(cr, 100, 95);
  cairo_move_to(cr, 10, 176);
  cairo_curve_to(cr, 40, 150, 150, 150, 190, 168);
  cairo_line_to(cr, 186, 190);
  cairo_curve_to(cr, 140, 184, 50, 190, 14, 192);
  cairo_close_path(cr);
  fillShaded(cr, wood, 10, 150, 190, 192, 3);
  for (int i = 0; i < 3; ++i) {
    const double x = 50 + i * 45;
    cairo_move_to(cr, x, 162);
    cairo_curve_to(cr, x - 10, 120, x + 20, 90, x + rng.range(-10, 30), rng.range(40, 80));
    setColour(cr, shade(wood, -0.5));
    // Each branch is thinner than the last: widths 13, 11 and 9 under 9, 7 and 5, so the dark edge
    // stays 2 on each side.
    cairo_set_line_width(cr, 13 - i * 2);
    cairo_stroke_preserve(cr);
    setColour(cr, wood);
    cairo_set_line_width(cr, 9 - i * 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 5; ++i) {
    // Five separate short grain lines gathered in one path and stroked together below.
    cairo_move_to(cr, 20 + i * 34, 172);
    cairo_line_to(cr, 44 + i * 34, 170);
  }
  setColour(cr, withAlpha(shade(wood, -0.5), 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void stoneHead(cairo_t* cr, Rng& rng) {
  const Rgb stone = hex(0x8a8070);
  shadowBase(cr, 100, 70);
  cairo_move_to(cr, 56, G);
  cairo_line_to(cr, 50, 60);
  cairo_curve_to(cr, 50, 20, 150, 20, 150, 60);
  cairo_line_to(cr, 144, G);
  cairo_close_path(cr);
  fillShaded(cr, stone, 50, 20, 150, G, 3);
  // Brow, deep eyes, long nose and mouth.
  cairo_rectangle(cr, 56, 70, 88, 10);
  // Depth comes from shade alone: the brow is darkened by 0.35, the eyes and mouth by 0.55, while
  // the nose is lightened by 0.1.
  setColour(cr, shade(stone, -0.35));
  cairo_fill(cr);
  for (double x : {76.0, 124.0}) {
    ellipse(cr, x, 92, 12, 8);
    setColour(cr, shade(stone, -0.55));
    cairo_fill(cr);
  }
  cairo_move_to(cr, 100, 80);
  cairo_line_to(cr, 90, 130);
  cairo_line_to(cr, 110, 130);
  cairo_close_path(cr);
  fillShaded(cr, shade(stone, 0.1), 90, 80, 110, 130, 2);
  cairo_move_to(cr, 80, 150);
  cairo_line_to(cr, 120, 150);
  setColour(cr, shade(stone, -0.55));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  freckles(cr, rng, 12, 56, 144, 30, 185, 2, 4, hex(0x5a8a3a, 0.6));
}

void clam(cairo_t* cr, Rng&) {
  const Rgb c = hex(0xb8a0d8);
  shadowBase(cr, 100, 85);
  // Lower shell, pearl, upper shell open.
  cairo_move_to(cr, 16, 150);
  cairo_curve_to(cr, 30, 200, 170, 200, 184, 150);
  cairo_close_path(cr);
  fillShaded(cr, c, 16, 150, 184, 192, 3);
  cairo_move_to(cr, 16, 150);
  cairo_curve_to(cr, 20, 60, 180, 60, 184, 150);
  cairo_curve_to(cr, 150, 130, 50, 130, 16, 150);
  cairo_close_path(cr);
  fillShaded(cr, shade(c, 0.08), 16, 70, 184, 150, 3);
  for (int i = 0; i < 7; ++i) {
    const double x = 34 + i * 22;
    cairo_move_to(cr, 100, 142);
    // The seven ribs follow the domed shell: the middle one ends at y 88, and each step outwards
    // ends 10 lower, down to 118.
    cairo_line_to(cr, x, 88 + std::fabs(i - 3) * 10);
  }
  setColour(cr, withAlpha(shade(c, -0.4), 0.5));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  ellipse(cr, 100, 160, 62, 14);
  setColour(cr, hex(0xf4a0b0));
  cairo_fill(cr);
  // Halo before pearl. The pearl covers y 133 to 167 and so also hides the point at y 142 where
  // the ribs meet.
  glow(cr, 100, 150, 34, hex(0xffffff, 0.6));
  glossyDisc(cr, 100, 150, 17, hex(0xf4f0ff));
}

void submarine(cairo_t* cr, Rng&) {
  const Rgb y = hex(0xffc82a);
  shadowBase(cr, 100, 90);
  ellipse(cr, 96, 140, 84, 40);
  fillShaded(cr, y, 12, 100, 180, 180, 3);
  // The turret reaches 16 below the top of the hull and is painted over it, so no gap shows at the
  // curve.
  roundedRect(cr, 70, 80, 50, 36, 10);
  fillShaded(cr, y, 70, 80, 120, 116, 3);
  cairo_move_to(cr, 104, 82);
  cairo_line_to(cr, 104, 50);
  cairo_line_to(cr, 122, 50);
  setColour(cr, shade(y, -0.5));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    circle(cr, 60 + i * 34, 140, 11);
    // The gradient box moves with each porthole, so the three are shaded alike.
    fillShaded(cr, hex(0x6ac8e8), 49 + i * 34, 129, 71 + i * 34, 151, 3);
  }
  // Propeller.
  cairo_move_to(cr, 12, 140);
  cairo_line_to(cr, 2, 122);
  cairo_line_to(cr, 2, 158);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xa0a0a8), 2, 122, 12, 158, 2);
}

void pagoda(cairo_t* cr, Rng&) {
  const Rgb wall = hex(0xe8d8b8), roof = hex(0x2a8a6a);
  shadowBase(cr, 100, 80);
  // y is the level the next storey stands on and w its width; both shrink as the loop climbs.
  // Storeys of 36, 32 and 28, each followed by 18 for its roof, take y from 192 to 138, 88 and 42.
  double y = G;
  double w = 110;
  for (int i = 0; i < 3; ++i) {
    const double h = 36 - i * 4;
    cairo_rectangle(cr, 100 - w / 2, y - h, w, h);
    fillShaded(cr, wall, 100 - w / 2, y - h, 100 + w / 2, y);
    roundedRect(cr, 100 - 8, y - h + 8, 16, h - 8, 4);
    setColour(cr, hex(0x8a2a1a));
    cairo_fill(cr);
    y -= h;
    // The eaves reach 24 beyond the wall on each side and droop 6 below its top, covering the
    // joint.
    cairo_move_to(cr, 100 - w / 2 - 24, y + 6);
    cairo_curve_to(cr, 100 - w / 2, y, 100 - w / 4, y - 18, 100, y - 22);
    cairo_curve_to(cr, 100 + w / 4, y - 18, 100 + w / 2, y, 100 + w / 2 + 24, y + 6);
    cairo_close_path(cr);
    fillShaded(cr, roof, 100 - w / 2 - 24, y - 22, 100 + w / 2 + 24, y + 6);
    // The roof peak is 22 high but only 18 is taken off, so the next storey stands 4 below the
    // peak and covers it.
    y -= 18;
    w *= 0.74;
  }
  cairo_move_to(cr, 100, y);
  cairo_line_to(cr, 100, y - 22);
  setColour(cr, hex(0xd8a840));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void geode(cairo_t* cr, Rng& rng) {
  boulder(cr, 100, G, 180, 70, hex(0x6a6070), rng);
  const double xs[] = {40, 62, 84, 104, 126, 148, 166};
  for (int i = 0; i < 7; ++i) {
    // Crystals shorten by 12 percent per step from the middle one, so the outermost reach 0.64 of
    // their drawn height, between 38.4 and 96.
    const double h = rng.range(60, 150) * (1 - std::fabs(i - 3) * 0.12);
    // Leans each crystal away from the centre, from -0.42 to 0.42 radians, so the cluster fans
    // out.
    const double ang = (i - 3) * 0.14;
    const Rgb c = hsv(270 + rng.range(-30, 30), 0.45, 1.0);
    cairo_save(cr);
    cairo_translate(cr, xs[i], 176);
    cairo_rotate(cr, ang);
    cairo_move_to(cr, -11, 0);
    cairo_line_to(cr, -11, -h * 0.8);
    cairo_line_to(cr, 0, -h);
    cairo_line_to(cr, 11, -h * 0.8);
    cairo_line_to(cr, 11, 0);
    cairo_close_path(cr);
    // Both ends of the gradient share y 0, so the shading runs across the crystal: light on the
    // left, dark on the right.
    fillShaded(cr, c, -11, 0, 11, 0, 2);
    cairo_move_to(cr, 0, -h);
    cairo_line_to(cr, 0, 0);
    setColour(cr, Rgb{1, 1, 1, 0.35});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  sparkle(cr, 96, 50, 10, hex(0xffffff, 0.9));
}

}  // namespace

// The caller seeds a fresh generator for each item and size, so both sizes take the same random
// values. Adding, removing or reordering a draw inside an item changes whatever it draws
// afterwards, but no other item.
void drawDecoration(cairo_t* cr, int n, Rng& rng) {
  switch (n) {
    case 1: castle(cr, rng); break;
    case 2: chest(cr, rng); break;
    case 3: shipwreck(cr, rng); break;
    case 4: rockPile(cr, rng); break;
    case 5: arch(cr, rng); break;
    case 6: diverHelmet(cr, rng); break;
    case 7: scallop(cr, rng); break;
    case 8: conch(cr, rng); break;
    case 9: coral(cr, rng, hex(0xf04a4a)); break;
    case 10: brain(cr, rng); break;
    case 11: amphora(cr, rng); break;
    case 12: anchor(cr, rng); break;
    case 13: lighthouse(cr, rng); break;
    case 14: ruins(cr, rng); break;
    case 15: starfishRock(cr, rng); break;
    case 16: volcano(cr, rng); break;
    case 17: urchin(cr, rng); break;
    case 18: mushroomHouse(cr, rng); break;
    case 19: driftwoodLog(cr, rng); break;
    case 20: stoneHead(cr, rng); break;
    case 21: clam(cr, rng); break;
    case 22: submarine(cr, rng); break;
    case 23: pagoda(cr, rng); break;
    // Number 24 lands here, as does any value outside 1 to 23, so a wrong number still draws
    // something instead of leaving the canvas blank.
    default: geode(cr, rng); break;
  }
}

}  // namespace art
