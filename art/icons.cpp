// The HUD and menu icons (96 x 96): currencies, lives, level, shop, inventory, quest,
// wheel, settings, sound and music switches, navigation, lock, stars and the new-item dot.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "art/decor.h"
#include "art/icons.h"
#include "art/jobs.h"

namespace art {

namespace {

// The drawers below use literal coordinates for a 96-unit square centred on 48, so changing this
// alone resizes the canvas but not the drawings.
constexpr int kIcon = 96;

// Strokes the current path in one colour and width.
void strokeIn(cairo_t* cr, const Rgb& c, double width) {
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  // Stroking clears the path but leaves the colour and width set. The refill, quest and lock icons
  // count on that for the shapes they draw straight afterwards.
  cairo_stroke(cr);
}

// A white cross from (lo, lo) to (hi, hi) on a badge, in the canvas's round caps.
void cross(cairo_t* cr, double lo, double hi, double width) {
  // The cross is centred on the badge only when lo + hi is 96, as with 32 and 64 or 33 and 63.
  cairo_move_to(cr, lo, lo);
  cairo_line_to(cr, hi, hi);
  cairo_move_to(cr, hi, lo);
  cairo_line_to(cr, lo, hi);
  strokeIn(cr, hex(0xffffff), width);
}

// The round button behind many icons. It must be drawn before the symbol, or its disc and pale
// highlight would cover it.
void badge(cairo_t* cr, const Rgb& c) {
  circle(cr, 48, 48, 42);
  fillShaded(cr, c, 6, 6, 90, 90, 3);
  ellipse(cr, 48, 28, 28, 14);
  setColour(cr, Rgb{1, 1, 1, 0.25});
  cairo_fill(cr);
}

void speaker(cairo_t* cr) {
  // The speaker ends at x = 52, which leaves the right side free for the sound waves; their arcs
  // are centred on that edge.
  polygon(cr, {{20, 38}, {34, 38}, {52, 22}, {52, 74}, {34, 58}, {20, 58}});
  fillShaded(cr, hex(0xffffff), 20, 22, 52, 74, 2.5);
}

void note(cairo_t* cr) {
  // One open path makes the left stem, the beam and the right stem. Each note head is then centred
  // 7 to the left of and 2 below the foot of its stem, so it overlaps the stem.
  cairo_move_to(cr, 40, 66);
  cairo_line_to(cr, 40, 22);
  cairo_line_to(cr, 70, 16);
  cairo_line_to(cr, 70, 58);
  strokeIn(cr, hex(0xffffff), 6);
  ellipse(cr, 33, 68, 10, 8);
  ellipse(cr, 63, 60, 10, 8);
  setColour(cr, hex(0xffffff));
  cairo_fill(cr);
}

// The bar of the "off" icons, called last so that it lies over the symbol. It runs 28 either side
// of the centre in both directions.
void slash(cairo_t* cr) {
  cairo_move_to(cr, 20, 20);
  cairo_line_to(cr, 76, 76);
  inkedStroke(cr, hex(0x8a1010), 12, hex(0xff4a3a), 7);
}

void arrow(cairo_t* cr, bool right) {
  badge(cr, hex(0x3aa0f0));
  cairo_save(cr);
  if (!right) {
    // Mirrors the arrow by mapping x to 96 - x, so the tip at 72 lands on 24. The translation has
    // to come before the scale; the other way round the arrow would fall outside the canvas. The
    // restore below ends the flip.
    cairo_translate(cr, 96, 0);
    cairo_scale(cr, -1, 1);
  }
  polygon(cr, {{30, 40}, {50, 40}, {50, 26}, {72, 48}, {50, 70}, {50, 56}, {30, 56}});
  fillShaded(cr, hex(0xffffff), 30, 26, 72, 70, 2.5);
  cairo_restore(cr);
}

void star(cairo_t* cr, bool filled) {
  // Both states share this outer star, so swapping "star" for "star_empty" leaves the outline in
  // place. Only the colours and the inner star differ: a pale glow when filled, a dark centre that
  // looks hollow when empty.
  starPath(cr, 48, 51, 42, 0.45, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (filled) {
    fillShaded(cr, hex(0xffcc1a), 6, 8, 90, 90, 3.5);
    starPath(cr, 48, 51, 26, 0.45, 5);
    setColour(cr, Rgb{1, 1, 1, 0.25});
    cairo_fill(cr);
  } else {
    fillShaded(cr, hex(0x7a8aa0), 6, 8, 90, 90, 3.5);
    starPath(cr, 48, 51, 28, 0.45, 5);
    setColour(cr, hex(0x4a5668, 0.8));
    cairo_fill(cr);
  }
}

void heart(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
  // Two mirrored curves run from the bottom tip to the notch and back. The control points reach
  // 1.6 s sideways, but the curve itself stays within about 0.92 s, so the heart fits the shading
  // box of s around its centre.
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.1, cx - s * 0.8, cy - s * 1.3, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.8, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
  fillShaded(cr, c, cx - s, cy - s, cx + s, cy + s, 3);
  ellipse(cr, cx - s * 0.45, cy - s * 0.5, s * 0.25, s * 0.15);
  setColour(cr, Rgb{1, 1, 1, 0.5});
  cairo_fill(cr);
}

void gear(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * kPi / (teeth * 4);
    // Four points make one tooth: two on the outer radius, then two in the gap. With r = 40,
    // points 0 and 1 lie at 40 and points 2 and 3 at 31.2, each 11.25 degrees on from the last.
    const double rr = (i % 4 < 2) ? r : r * 0.78;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  // The new sub-path stops cairo from joining the rim to the hole with a line. The hole runs
  // against the direction of the rim, so cairo's default winding rule leaves it empty.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, r * 0.35, 0, -2 * kPi);
  fillShaded(cr, c, cx - r, cy - r, cx + r, cy + r, 3);
}

}  // namespace

void drawCoin(cairo_t* cr, double cx, double cy, double r) {
  circle(cr, cx, cy, r);
  // The outline scales with the coin but never drops below 1.5: a radius of 42 gives 2.94, while
  // the shop's coin of 14 would give 0.98 and gets 1.5.
  fillShaded(cr, hex(0xf2b01e), cx - r, cy - r, cx + r, cy + r, std::max(1.5, r * 0.07));
  circle(cr, cx, cy, r * 0.76);
  // The corners are passed in the opposite order to the rim's, which turns the shading round and
  // sets the inner disc apart from the rim.
  fillShaded(cr, hex(0xffd34a), cx + r, cy + r, cx - r, cy - r, 0);
  // A little fish stamped on the coin.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The fish is laid out for a coin of radius 40 and scaled to fit, by 0.35 for a radius of 14.
  // The radius must not be zero, as cairo rejects a scale of zero and the context stays in error.
  cairo_scale(cr, r / 40, r / 40);
  ellipse(cr, 4, 0, 16, 11);
  cairo_move_to(cr, -10, 0);
  cairo_line_to(cr, -22, -10);
  cairo_line_to(cr, -22, 10);
  cairo_close_path(cr);
  setColour(cr, hex(0xd08a10));
  cairo_fill(cr);
  circle(cr, 11, -3, 2.5);
  setColour(cr, hex(0xffe07a));
  cairo_fill(cr);
  cairo_restore(cr);
  ellipse(cr, cx - r * 0.3, cy - r * 0.45, r * 0.3, r * 0.16);
  setColour(cr, Rgb{1, 1, 1, 0.55});
  cairo_fill(cr);
}

void drawGem(cairo_t* cr, double cx, double cy, double r) {
  const Rgb c = hex(0x2ad0a0);
  const double top = cy - r * 0.7, mid = cy - r * 0.25, bot = cy + r * 0.85;
  cairo_move_to(cr, cx - r * 0.55, top);
  cairo_line_to(cr, cx + r * 0.55, top);
  cairo_line_to(cr, cx + r, mid);
  cairo_line_to(cr, cx, bot);
  cairo_line_to(cr, cx - r, mid);
  cairo_close_path(cr);
  fillShaded(cr, c, cx - r, top, cx + r, bot, std::max(1.5, r * 0.07));
  // Facets.
  cairo_move_to(cr, cx - r, mid);
  cairo_line_to(cr, cx + r, mid);
  cairo_move_to(cr, cx - r * 0.25, top);
  cairo_line_to(cr, cx - r * 0.4, mid);
  cairo_line_to(cr, cx, bot);
  cairo_line_to(cr, cx + r * 0.4, mid);
  cairo_line_to(cr, cx + r * 0.25, top);
  setColour(cr, withAlpha(shade(c, 0.6), 0.8));
  cairo_set_line_width(cr, std::max(1.0, r * 0.05));
  cairo_stroke(cr);
  // Lightens the upper left facet. Its corners repeat the -0.25 r and -0.4 r of the facet lines
  // above, so they have to change together.
  cairo_move_to(cr, cx - r * 0.55, top);
  cairo_line_to(cr, cx - r * 0.25, top);
  cairo_line_to(cr, cx - r * 0.4, mid);
  cairo_line_to(cr, cx - r, mid);
  cairo_close_path(cr);
  setColour(cr, Rgb{1, 1, 1, 0.45});
  cairo_fill(cr);
}

void drawHeart(cairo_t* cr, double cx, double cy, double s) { heart(cr, cx, cy, s, hex(0xf03a4a)); }

namespace {

using IconFn = std::function<void(cairo_t*)>;

// Pairs each icon's name with its drawer. The name becomes part of the sprite's path, so renaming
// an entry renames the sprite, and two entries must not share a name.
std::vector<std::pair<std::string, IconFn>> iconTable() {
  return {
      {"coin", [](cairo_t* cr) { drawCoin(cr, 48, 48, 42); }},
      {"gem", [](cairo_t* cr) { drawGem(cr, 48, 50, 42); }},
      {"life", [](cairo_t* cr) { drawHeart(cr, 48, 50, 36); }},
      {"level",
       [](cairo_t* cr) {
         badge(cr, hex(0x8a4ae0));
         starPath(cr, 48, 50, 28, 0.45, 5);
         fillShaded(cr, hex(0xffd23a), 20, 22, 76, 78, 2);
       }},
      {"refill",
       [](cairo_t* cr) {
         badge(cr, hex(0x3ac05a));
         cairo_new_path(cr);
         // Angles grow clockwise here because y points down. The arc leaves a gap of 0.9 radians
         // on the right and ends near (71, 41), where the arrowhead is placed.
         cairo_arc(cr, 48, 48, 24, 0.6, 2 * kPi - 0.3);
         strokeIn(cr, hex(0xffffff), 8);
         cairo_move_to(cr, 72, 30);
         cairo_line_to(cr, 76, 52);
         cairo_line_to(cr, 56, 44);
         cairo_close_path(cr);
         cairo_fill(cr);
         heart(cr, 48, 50, 11, hex(0xf03a4a));
       }},
      {"shop",
       [](cairo_t* cr) {
         roundedRect(cr, 16, 34, 64, 52, 8);
         fillShaded(cr, hex(0xf07a2a), 16, 34, 80, 86, 3);
         cairo_new_path(cr);
         // Going from kPi to 0, cairo raises the end angle to 2 kPi, so the arc passes over the
         // top and forms the handle.
         cairo_arc(cr, 48, 36, 16, kPi, 0);
         strokeIn(cr, hex(0x8a3a10), 6);
         drawCoin(cr, 48, 60, 14);
       }},
      {"inventory",
       [](cairo_t* cr) {
         roundedRect(cr, 14, 30, 68, 54, 8);
         fillShaded(cr, hex(0xb07a3a), 14, 30, 82, 84, 3);
         // The lid is drawn over the box and overhangs it by 4 on both sides. The clasp follows,
         // straddling the lid's lower edge at y = 42.
         roundedRect(cr, 10, 22, 76, 20, 6);
         fillShaded(cr, hex(0xc88a48), 10, 22, 86, 42, 3);
         roundedRect(cr, 40, 36, 16, 14, 3);
         fillShaded(cr, hex(0xffd23a), 40, 36, 56, 50, 2);
       }},
      {"quest",
       [](cairo_t* cr) {
         roundedRect(cr, 20, 12, 56, 72, 8);
         fillShaded(cr, hex(0xf4e8c8), 20, 12, 76, 84, 3);
         for (int i = 0; i < 3; ++i) {
           // The three rows fall at y = 32, 50 and 68, inside the sheet that ends at 84.
           const double y = 32 + i * 18;
           cairo_move_to(cr, 28, y);
           cairo_line_to(cr, 34, y + 6);
           cairo_line_to(cr, 42, y - 6);
           strokeIn(cr, hex(0x2aa04a), 4);
           cairo_move_to(cr, 48, y);
           cairo_line_to(cr, 68, y);
           setColour(cr, hex(0x8a7a5a));
           cairo_stroke(cr);
         }
       }},
      {"wheel",
       [](cairo_t* cr) {
         for (int i = 0; i < 8; ++i) {
           // Starting at the centre turns each arc into a 45 degree wedge, with its hue stepping
           // by the same 45. The gold ring and the hub come later, to cover the wedges' outer
           // edges and the point where they meet.
           cairo_move_to(cr, 48, 48);
           cairo_arc(cr, 48, 48, 40, i * kPi / 4, (i + 1) * kPi / 4);
           cairo_close_path(cr);
           setColour(cr, hsv(i * 45, 0.65, 0.98));
           cairo_fill(cr);
         }
         circle(cr, 48, 48, 40);
         strokeIn(cr, hex(0xffd23a), 6);
         glossyDisc(cr, 48, 48, 10, hex(0xffd23a));
       }},
      {"settings", [](cairo_t* cr) { gear(cr, 48, 48, 40, hex(0x8a98b0)); }},
      {"sound_on",
       [](cairo_t* cr) {
         badge(cr, hex(0x3aa0f0));
         speaker(cr);
         for (int i = 0; i < 2; ++i) {
           cairo_new_path(cr);
           // Two waves with radii 12 and 22, each opening 0.8 radians above and below the
           // horizontal.
           cairo_arc(cr, 52, 48, 12 + i * 10, -0.8, 0.8);
           strokeIn(cr, hex(0xffffff), 5);
         }
       }},
      {"sound_off",
       [](cairo_t* cr) {
         badge(cr, hex(0x7a8aa0));
         speaker(cr);
         slash(cr);
       }},
      {"music_on",
       [](cairo_t* cr) {
         badge(cr, hex(0x3aa0f0));
         note(cr);
       }},
      {"music_off",
       [](cairo_t* cr) {
         badge(cr, hex(0x7a8aa0));
         note(cr);
         slash(cr);
       }},
      {"close",
       [](cairo_t* cr) {
         badge(cr, hex(0xe8403a));
         cross(cr, 32, 64, 10);
       }},
      {"tick",
       [](cairo_t* cr) {
         badge(cr, hex(0x34b84a));
         cairo_move_to(cr, 28, 50);
         cairo_line_to(cr, 43, 65);
         cairo_line_to(cr, 69, 33);
         strokeIn(cr, hex(0xffffff), 11);
       }},
      {"wrong",
       [](cairo_t* cr) {
         badge(cr, hex(0x8a94a4));
         cross(cr, 33, 63, 11);
       }},
      {"next", [](cairo_t* cr) { arrow(cr, true); }},
      {"back", [](cairo_t* cr) { arrow(cr, false); }},
      {"lock",
       [](cairo_t* cr) {
         cairo_new_path(cr);
         // The arc goes over the top from (30, 40) to (66, 40) and runs on into the right leg. The
         // left leg is a stroke of its own, and the body, drawn afterwards from y = 44, hides the
         // ends of both.
         cairo_arc(cr, 48, 40, 18, kPi, 0);
         cairo_line_to(cr, 66, 48);
         strokeIn(cr, hex(0x8a94a4), 9);
         cairo_move_to(cr, 30, 48);
         cairo_line_to(cr, 30, 40);
         cairo_stroke(cr);
         roundedRect(cr, 18, 44, 60, 44, 8);
         fillShaded(cr, hex(0xf0b020), 18, 44, 78, 88, 3);
         circle(cr, 48, 62, 6);
         cairo_move_to(cr, 48, 62);
         cairo_line_to(cr, 48, 76);
         strokeIn(cr, hex(0x5a3a10), 5);
         // The keyhole's circle has only been stroked so far, which leaves a small gap in its
         // middle and uses up the path, so it is drawn again and filled.
         circle(cr, 48, 62, 6);
         cairo_fill(cr);
       }},
      {"pointer",
       [](cairo_t* cr) {
         // A fat arrow pointing down at something to tap.
         polygon(cr, {{36, 8}, {60, 8}, {60, 50}, {80, 50}, {48, 88}, {16, 50}, {36, 50}});
         fillShaded(cr, hex(0xffd23a), 16, 8, 80, 88, 4);
       }},
      {"star", [](cairo_t* cr) { star(cr, true); }},
      {"star_empty", [](cairo_t* cr) { star(cr, false); }},
      {"game",
       [](cairo_t* cr) {
         // The game's own icon (the reminder wears it): a goldfish in a glimmering bubble.
         glossyDisc(cr, 48, 48, 44, hex(0x2a8ae0));
         ellipse(cr, 42, 52, 22, 15);
         // The tail starts at x = 58, inside the body that reaches 64, so no gap shows between
         // them.
         polygon(cr, {{58, 52}, {76, 38}, {76, 66}});
         fillShaded(cr, hex(0xf7a21a), 20, 37, 76, 67, 2.5);
         circle(cr, 31, 48, 3.5);
         setColour(cr, hex(0x1a2a3a));
         cairo_fill(cr);
         // The numbers are written as doubles so that both tuples have the same type, which the
         // braced list needs.
         for (const auto& [x, y, r] : {std::tuple{24.0, 26.0, 5.0}, std::tuple{34.0, 16.0, 3.5}}) {
           circle(cr, x, y, r);
           strokeIn(cr, hex(0xffffff, 0.8), 2);
         }
         sparkle(cr, 70, 22, 12, hex(0xffffff));
       }},
      {"new",
       [](cairo_t* cr) {
         glossyDisc(cr, 48, 48, 40, hex(0xf03a3a));
         centredText(cr, "!", 48, 50, 54, hex(0xffffff), hex(0x8a1010), 3);
       }},
  };
}

void iconJob(AssetSink& sink, const std::string& name, const IconFn& fn) {
  // Every icon gets a canvas of its own, so a line join, width or colour left behind by one drawer
  // can't reach the next.
  Canvas c(kIcon, kIcon);
  fn(c.cr());
  sink.sprite("Icons/" + name, c);
}

}  // namespace

void addIconJobs(JobList& jobs) {
  // The table is a temporary that lasts only as long as this loop. Each job therefore captures
  // copies of the name and the drawer, and can still run once the table is gone.
  for (auto& [name, fn] : iconTable())
    jobs.push_back({"Icons/" + name, [name, fn](AssetSink& s) { iconJob(s, name, fn); }, 0.2});
}

}  // namespace art
