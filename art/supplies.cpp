// Shop and inventory icons of the 12 supplies: food, auto feeder, snail, common egg,
// insta-grow, rare egg, insta value, magic, medicine, egg hatcher, fungus cleaner, bonus pack.
#include <cmath>
#include <string>
#include <tuple>

#include "art/decor.h"
#include "art/icons.h"
#include "art/jobs.h"
#include "art/scenery.h"

namespace art {

namespace {

// The icon functions use literal coordinates on this 160 grid, so changing the value alone crops
// or pads the icons instead of scaling them.
constexpr int kSupply = 160;
// Icons are numbered from 1, and drawSupply reaches number 12 through its default branch.
constexpr int kSupplyCount = 12;

// Leaves a closed outline as the current path without painting it, because bottle fills the same
// shape twice. The outline mirrors about x = 80.
void bottlePath(cairo_t* cr) {
  cairo_move_to(cr, 68, 42);
  cairo_line_to(cr, 92, 42);
  cairo_line_to(cr, 92, 58);
  cairo_curve_to(cr, 130, 66, 134, 100, 130, 120);
  cairo_curve_to(cr, 126, 146, 34, 146, 30, 120);
  cairo_curve_to(cr, 26, 100, 30, 66, 68, 58);
  cairo_close_path(cr);
}

void bottle(cairo_t* cr, const Rgb& liquid, const Rgb& cap) {
  roundedRect(cr, 64, 20, 32, 24, 6);
  // The four numbers after the colour repeat the shape's own box: 64 + 32 = 96 and 20 + 24 = 44.
  // When a shape moves, its box has to follow.
  fillShaded(cr, cap, 64, 20, 96, 44, 2.5);
  bottlePath(cr);
  fillShaded(cr, hex(0xe8f6ff, 0.9), 26, 42, 134, 146, 3);
  // The clip keeps the liquid at y 86 and below. Without the restore it would also cut the
  // highlight and whatever instaGrow and medicine draw on the bottle afterwards.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 86, 160, 80);
  cairo_clip(cr);
  // cairo_clip consumes the rectangle path, so the outline has to be built again.
  bottlePath(cr);
  fillShaded(cr, liquid, 26, 86, 134, 146, 0);
  cairo_restore(cr);
  ellipse(cr, 52, 96, 8, 18);
  setColour(cr, Rgb{1, 1, 1, 0.45});
  cairo_fill(cr);
}

void food(cairo_t* cr) {
  roundedRect(cr, 36, 40, 88, 104, 12);
  fillShaded(cr, hex(0xf0a030), 36, 40, 124, 144, 3);
  roundedRect(cr, 32, 28, 96, 22, 8);
  fillShaded(cr, hex(0xe84a3a), 32, 28, 128, 50, 3);
  roundedRect(cr, 46, 66, 68, 50, 8);
  setColour(cr, hex(0xfff4dc));
  cairo_fill(cr);
  ellipse(cr, 82, 91, 20, 12);
  // The tail's tip at x = 64 lies inside the body, whose left end is at 82 - 20 = 62, so one fill
  // joins them without a gap.
  cairo_move_to(cr, 64, 91);
  cairo_line_to(cr, 52, 80);
  cairo_line_to(cr, 52, 102);
  cairo_close_path(cr);
  setColour(cr, hex(0xff7a1a));
  cairo_fill(cr);
  Rng rng(3);
  for (int i = 0; i < 10; ++i) {
    const double x = rng.range(40, 120), y = rng.range(6, 26);
    ellipse(cr, x, y, 5, 3);
    setColour(cr, hsv(rng.range(10, 50), 0.7, 0.95));
    cairo_fill(cr);
  }
}

void instaGrow(cairo_t* cr) {
  bottle(cr, hex(0x4ad05a), hex(0x2a8a3a));
  // The arrow's tip is at y 86, level with the surface of the liquid.
  polygon(cr, {{80, 86}, {100, 108}, {88, 108}, {88, 130}, {72, 130}, {72, 108}, {60, 108}});
  fillShaded(cr, hex(0xffffff), 60, 86, 100, 130, 2);
}

void instaValue(cairo_t* cr) {
  cairo_move_to(cr, 60, 44);
  cairo_curve_to(cr, 10, 70, 14, 146, 80, 146);
  cairo_curve_to(cr, 146, 146, 150, 70, 100, 44);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xc8964a), 14, 44, 150, 146, 3);
  cairo_move_to(cr, 60, 44);
  cairo_line_to(cr, 50, 22);
  cairo_line_to(cr, 110, 22);
  cairo_line_to(cr, 100, 44);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xb07a3a), 50, 22, 110, 44, 3);
  drawCoin(cr, 80, 100, 30);
  circle(cr, 126, 40, 20);
  fillShaded(cr, hex(0x3ac05a), 106, 20, 146, 60, 2.5);
  centredText(cr, "+", 126, 40, 34, hex(0xffffff), hex(0x1a6a2a), 0);
}

void medicine(cairo_t* cr) {
  bottle(cr, hex(0xe84a5a), hex(0xffffff));
  // Both bars are 16 thick, 44 long and centred on (80, 110), which makes an even cross.
  cairo_rectangle(cr, 72, 88, 16, 44);
  cairo_rectangle(cr, 58, 102, 44, 16);
  setColour(cr, hex(0xffffff));
  cairo_fill(cr);
}

void hatcher(cairo_t* cr) {
  glow(cr, 80, 90, 70, hex(0xffa040, 0.5));
  drawEgg(cr, 80, 80, 90, false);
  // Nest.
  cairo_move_to(cr, 20, 110);
  cairo_curve_to(cr, 30, 150, 130, 150, 140, 110);
  cairo_curve_to(cr, 110, 124, 50, 124, 20, 110);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xb07a3a), 20, 110, 140, 150, 3);
  // Each move starts a separate subpath, so one stroke paints all six straws without joining them.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 28 + i * 20, 122);
    cairo_line_to(cr, 40 + i * 20, 136);
  }
  setColour(cr, hex(0x7a4a1a, 0.7));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  circle(cr, 124, 40, 24);
  fillShaded(cr, hex(0xffffff), 100, 16, 148, 64, 3);
  cairo_move_to(cr, 124, 40);
  cairo_line_to(cr, 124, 24);
  cairo_move_to(cr, 124, 40);
  cairo_line_to(cr, 136, 46);
  setColour(cr, hex(0x202020));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void cleaner(cairo_t* cr) {
  // A sponge and a scraper with foam bubbles.
  cairo_save(cr);
  // With the origin at the sponge's centre, the rotation turns it about its own middle.
  cairo_translate(cr, 80, 96);
  cairo_rotate(cr, -0.3);
  roundedRect(cr, -50, -30, 100, 60, 16);
  fillShaded(cr, hex(0xffd23a), -50, -30, 50, 30, 3);
  roundedRect(cr, -50, 10, 100, 20, 8);
  fillShaded(cr, hex(0x3ac05a), -50, 10, 50, 30, 3);
  Rng rng(5);
  for (int i = 0; i < 10; ++i) {
    // A hole reaches down to 4 + 5 = 9 at most, just above the strip that starts at 10.
    circle(cr, rng.range(-40, 40), rng.range(-22, 4), rng.range(2, 5));
    setColour(cr, hex(0xc89a1a, 0.8));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Drawn after the restore, so these are plain icon coordinates. The first entry names std::tuple
  // to fix the element type for the bare braces that follow.
  for (const auto& [x, y, r] : {std::tuple{30.0, 40.0, 14.0}, {54.0, 24.0, 10.0}, {124.0, 46.0, 12.0},
                               {134.0, 24.0, 7.0}, {108.0, 140.0, 9.0}}) {
    airBubble(cr, x, y, r, 1.0);
    circle(cr, x, y, r);
    setColour(cr, hex(0x8ad0ff, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void bonusPack(cairo_t* cr) {
  roundedRect(cr, 26, 64, 108, 80, 8);
  fillShaded(cr, hex(0x8a4ae0), 26, 64, 134, 144, 3);
  roundedRect(cr, 18, 46, 124, 26, 8);
  fillShaded(cr, hex(0xa86af0), 18, 46, 142, 72, 3);
  cairo_rectangle(cr, 72, 46, 16, 98);
  fillShaded(cr, hex(0xffd23a), 72, 46, 88, 144, 2);
  // s mirrors the bow's loop about x = 80: the control points fall at 30 and 24 on the left, 130
  // and 136 on the right.
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, 80, 46);
    cairo_curve_to(cr, 80 + s * 50, 6, 80 + s * 56, 44, 80, 46);
    fillShaded(cr, hex(0xffd23a), 80 - 56, 6, 80 + 56, 46, 2.5);
  }
  sparkle(cr, 134, 40, 12, hex(0xffffff));
  sparkle(cr, 30, 56, 9, hex(0xfff6c8));
}

void drawSupply(cairo_t* cr, int n) {
  switch (n) {
    case 1: food(cr); break;
    case 2: drawFeeder(cr, 80, 80, 150); break;
    case 3: drawSnail(cr, 80, 80, 150); break;
    case 4: drawEgg(cr, 80, 84, 124, false); break;
    case 5: instaGrow(cr); break;
    case 6: drawEgg(cr, 80, 84, 124, true); break;
    case 7: instaValue(cr); break;
    case 8: drawWand(cr, 80, 80, 150); break;
    case 9: medicine(cr); break;
    case 10: hatcher(cr); break;
    case 11: cleaner(cr); break;
    default: bonusPack(cr); break;
  }
}

}  // namespace

void addSupplyJobs(JobList& jobs) {
  // Each job captures n by value, so it keeps its own number after the loop variable is gone.
  for (int n = 1; n <= kSupplyCount; ++n)
    jobs.push_back({"supplies/" + std::to_string(n),
                    [n](AssetSink& s) {
                      Canvas c(kSupply, kSupply);
                      drawSupply(c.cr(), n);
                      s.sprite("supplies/" + std::to_string(n), c);
                    },
                    0.3});
}

}  // namespace art
