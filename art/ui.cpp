// Buttons, panels, bars, tabs, tiles, marks, the HUD bar, the loading bar and the splash.
// Panels and buttons keep plain borders and corners so the frontend can 9-slice them.
#include <cmath>
#include <string>

#include "art/decor.h"
#include "art/fish_draw.h"
#include "art/hud_shapes.h"
#include "art/icons.h"
#include "art/jobs.h"
#include "art/scenery.h"

namespace art {

namespace {

// A glossy pill: darker rim, body gradient, top shine, soft bottom shadow.
void pill(Canvas& c, const Rgb& colour, double radius) {
  // The shadow ends at h - 2 and the rim at h - 10, so 8 pixels of shadow show below the button.
  // The body sits 5 pixels inside the rim at the top and 7 at the bottom, which makes the lower
  // edge look thicker.
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  roundedRect(cr, 4, 10, w - 8, h - 12, radius);
  setColour(cr, Rgb{0, 0, 0, 0.25});
  cairo_fill(cr);
  roundedRect(cr, 4, 4, w - 8, h - 14, radius);
  setColour(cr, shade(colour, -0.45));
  cairo_fill(cr);
  roundedRect(cr, 10, 9, w - 20, h - 26, radius - 5);
  // The gradient spans exactly the body's top and bottom edges; on a 140 pixel high button that is
  // 9 to 123. Change it together with the rectangle above.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 9, 0, h - 17);
  addStop(g, 0, shade(colour, 0.3));
  addStop(g, 0.5, colour);
  addStop(g, 1, shade(colour, -0.2));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the source, so ours can be dropped once the fill is
  // done.
  cairo_pattern_destroy(g);
  roundedRect(cr, 22, 14, w - 44, (h - 26) * 0.38, (radius - 8) * 0.6);
  setColour(cr, Rgb{1, 1, 1, 0.3});
  cairo_fill(cr);
}

// A panel: a soft shadow, a light border and a gently graded face.
void panel(Canvas& c, const Rgb& face, const Rgb& border, double radius) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  roundedRect(cr, 6, 12, w - 12, h - 14, radius);
  setColour(cr, Rgb{0, 0, 0, 0.3});
  cairo_fill(cr);
  roundedRect(cr, 4, 4, w - 8, h - 12, radius);
  setColour(cr, border);
  cairo_fill(cr);
  // The face starts 14 pixels inside the border's outer edge on all four sides, and that ring is
  // what remains visible as the frame.
  roundedRect(cr, 18, 18, w - 36, h - 40, radius - 12);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 18, 0, h - 22);
  addStop(g, 0, shade(face, 0.12));
  addStop(g, 1, shade(face, -0.08));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // cairo_fill has consumed the path, so the same rectangle is traced again for the line, which
  // lies half on the face and half on the frame.
  roundedRect(cr, 18, 18, w - 36, h - 40, radius - 12);
  setColour(cr, withAlpha(shade(border, -0.3), 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Draws either the dark trough or the coloured filling. With back set, colour is ignored, which is
// why the table can pass an empty one.
void bar(Canvas& c, const Rgb& colour, bool back) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  if (back) {
    // The radius is half the height of the drawn shape, so the ends are half circles: 21 for a
    // shape 42 high in a 44 pixel sprite.
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    setColour(cr, hex(0x1a2a40, 0.85));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0xffffff, 0.8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return;
  }
  // Fill bars cover the whole sprite so a horizontal fill amount crops them cleanly.
  roundedRect(cr, 3, 3, w - 6, h - 6, h / 2 - 3);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, h - 3);
  addStop(g, 0, shade(colour, 0.35));
  addStop(g, 0.5, colour);
  addStop(g, 1, shade(colour, -0.25));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  roundedRect(cr, 10, 6, w - 20, (h - 12) * 0.35, 4);
  setColour(cr, Rgb{1, 1, 1, 0.35});
  cairo_fill(cr);
}

// The top bar's band; the level screen's version carries three counter wells of its own,
// the aquarium's is plain and each counter group lays its own well (counterWell) under it.
void hudBar(Canvas& c, bool wells) {
  cairo_t* cr = c.cr();
  hudBand(cr, c.width(), c.height(), 40, 10, 0.85);
  // The wells start at x 30, 290 and 550 and are 230 wide, so the last ends at 780 and the
  // right-hand 300 pixels of a 1080 wide band stay free.
  if (!wells) return;
  // Three counter wells: coins, gems, lives.
  for (int i = 0; i < 3; ++i) counterWellBox(cr, 30 + i * 260, 36, 230, 74, 37, 0.7, 0.7);
}

// A counter's well: the dark rounded ground under an icon and its number, or under a
// caption over the tank.
void counterWell(Canvas& c) {
  const double w = c.width(), h = c.height();
  counterWellBox(c.cr(), 2, 2, w - 4, h - 4, (h - 4) / 2, 0.72, 0.75);
}

// The sides run down to the canvas edge and only the top corners are round, so the tab's foot is
// flat and can sit flush against what lies below. cairo_arc joins the second corner to the first
// with a straight line, which forms the top edge.
void tab(Canvas& c, bool selected) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const Rgb face = selected ? hex(0xffc83a) : hex(0x4a7ab0);
  cairo_move_to(cr, 4, h);
  cairo_line_to(cr, 4, 30);
  cairo_arc(cr, 30, 30, 26, kPi, 1.5 * kPi);
  cairo_arc(cr, w - 30, 30, 26, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, w - 4, h);
  cairo_close_path(cr);
  fillShaded(cr, face, 0, 0, 0, h, 4);
  roundedRect(cr, 18, 12, w - 36, 18, 8);
  setColour(cr, Rgb{1, 1, 1, selected ? 0.45 : 0.25});
  cairo_fill(cr);
}

void highlight(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // Each outline moves in by 2 and so loses 4 in width and height. The lines are 4 wide and
  // overlap, and their alpha climbs from 0.12 to 0.37, so the glow gathers towards the white
  // frame. The middle is left unpainted for whatever the highlight lies on.
  for (int i = 0; i < 6; ++i) {
    roundedRect(cr, 4 + i * 2, 4 + i * 2, w - 8 - i * 4, h - 8 - i * 4, 30 - i * 2);
    setColour(cr, hex(0xfff06a, 0.12 + i * 0.05));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  roundedRect(cr, 16, 16, w - 32, h - 32, 20);
  setColour(cr, hex(0xffffff, 0.9));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void tile(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  roundedRect(cr, 4, 8, w - 8, h - 10, 26);
  setColour(cr, Rgb{0, 0, 0, 0.25});
  cairo_fill(cr);
  roundedRect(cr, 4, 4, w - 8, h - 12, 26);
  fillShaded(cr, hex(0xe8f4ff), 0, 0, 0, h, 4);
  roundedRect(cr, 16, 16, w - 32, h - 40, 18);
  setColour(cr, hex(0xc0dcf0, 0.7));
  cairo_fill(cr);
}

// On the 240 by 90 sprite the outer ring has radii 114 and 39 and the inner one 104 and 33, so the
// gap is wider at the sides than above and below.
void selectionMark(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
  setColour(cr, hex(0xfff36a, 0.25));
  cairo_fill_preserve(cr);
  setColour(cr, hex(0xfff36a, 0.95));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  ellipse(cr, w / 2, h / 2, w / 2 - 16, h / 2 - 12);
  setColour(cr, hex(0xffffff, 0.6));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The centre is a fixed 40, half of the 80 pixel sprite in the table; the two have to change
// together.
void coinMark(Canvas& c) {
  cairo_t* cr = c.cr();
  glow(cr, 40, 40, 40, hex(0xfff0a0, 0.6));
  drawCoin(cr, 40, 40, 28);
}

// Both states share one shape and differ in colour alone, so swapping them moves nothing on
// screen.
void statusBg(Canvas& c, bool dead) {
  panel(c, dead ? hex(0x5a5a66) : hex(0x2a6aa8), dead ? hex(0x9a9aa8) : hex(0x9ad8ff), 40);
}

void splash(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  WaterPalette p{hex(0x5ad0ff), hex(0x1a7ac8), hex(0x0a2a6a), hex(0xffffe0, 0.18), hex(0x2a6aa8),
                 hex(0xf8e0a8), hex(0xc8a070), hex(0x7a7068), hex(0x3a9a4a), hex(0xffffff, 0.45)};
  // One seeded sequence feeds the rays, kelp, sand and bubbles in turn. Adding, removing or moving
  // a call that draws from it changes everything random painted after that call.
  Rng rng(77);
  waterGradient(cr, w, h, p);
  lightRays(cr, w, h, rng, 9, withAlpha(p.ray, 0.24));
  // The kelp's feet stand 20 pixels below the sand line at h - 200, and the sand is painted
  // afterwards so that it can bury them.
  for (int i = 0; i < 8; ++i) kelp(cr, rng.range(0, w), h - 180, rng.range(250, 520), 44, hex(0x2a8a4a), 30, rng);
  sandFloor(cr, w, h, h - 200, p, rng);
  for (int i = 0; i < 5; ++i) bubbleColumn(cr, rng.range(60, w - 60), h - 260, rng.range(100, 700), rng, 12);
  // A few fish around the title.
  const int types[] = {1, 3, 27, 5, 30};
  const double pos[][3] = {{250, 1180, 1.5}, {820, 1350, 1.2}, {300, 1550, 1.1}, {780, 380, 1.3}, {260, 300, 1.4}};
  for (int i = 0; i < 5; ++i) {
    Canvas f(220, 140);
    renderFish(f, fishTypes()[static_cast<size_t>(types[i] - 1)], {.seed = types[i], .pose = {0.8, false}});
    cairo_save(cr);
    cairo_translate(cr, pos[i][0], pos[i][1]);
    // A negative x scale mirrors the fish with odd index. The offset of -110, -70 is half the fish
    // canvas, so turning and scaling happen about the fish's centre. Cairo fixes the source to the
    // transform in force when it is set, so it has to be set after the scale.
    cairo_scale(cr, (i % 2 ? -1 : 1) * pos[i][2], pos[i][2]);
    cairo_set_source_surface(cr, f.surface(), -110, -70);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // Title: a glow, an outlined word and a sparkle.
  glow(cr, w / 2, 800, 460, hex(0xffffff, 0.25));
  // The order builds the title: a shifted shadow, then the outlined word, then a paler face
  // without an outline that covers the letters and leaves the dark edge standing.
  centredText(cr, "Glimmerfin", w / 2 + 6, 812, 150, hex(0x0a2a5a, 0.5), hex(0x0a2a5a, 0.5), 0);
  centredText(cr, "Glimmerfin", w / 2, 800, 150, hex(0xffd84a), hex(0x0a3a7a), 16);
  centredText(cr, "Glimmerfin", w / 2, 800, 150, hex(0xffe880), hex(0xffffff), 0);
  centredText(cr, "an aquarium of wonders", w / 2, 930, 52, hex(0xffffff), hex(0x0a3a7a), 8, false);
  sparkle(cr, w / 2 + 380, 720, 40, hex(0xffffff));
  sparkle(cr, w / 2 - 400, 860, 28, hex(0xfff6c8));
  // Comes last so that the title and the fish are darkened towards the edges along with the water.
  vignette(cr, w, h, 0.3);
}

// fill is the reverse of the back flag of bar, and the green only shows when fill is true.
void loadingBar(Canvas& c, bool fill) {
  bar(c, hex(0x3ad06a), !fill);
}

// draw is a plain function pointer, so the lambdas in the table cannot capture anything and carry
// their colours and radii as constants.
struct UiSprite {
  const char* path;
  int w, h;
  void (*draw)(Canvas&);
};

const UiSprite kSprites[] = {
    {"UI/button", 400, 140, [](Canvas& c) { pill(c, hex(0xffb02a), 56); }},
    {"UI/button_green", 400, 140, [](Canvas& c) { pill(c, hex(0x3ac05a), 56); }},
    {"UI/button_red", 400, 140, [](Canvas& c) { pill(c, hex(0xe8403a), 56); }},
    {"UI/button_blue", 400, 140, [](Canvas& c) { pill(c, hex(0x2a8ae8), 56); }},
    {"UI/button_grey", 400, 140, [](Canvas& c) { pill(c, hex(0x8a96a4), 56); }},
    {"UI/panel", 900, 1200, [](Canvas& c) { panel(c, hex(0x1e5a94), hex(0x9ad8ff), 60); }},
    {"UI/panel_small", 800, 500, [](Canvas& c) { panel(c, hex(0x1e5a94), hex(0x9ad8ff), 50); }},
    {"UI/message_panel", 800, 420, [](Canvas& c) { panel(c, hex(0xfff4dc), hex(0xf0a83a), 50); }},
    {"UI/status_bg_normal", 900, 520, [](Canvas& c) { statusBg(c, false); }},
    {"UI/status_bg_dead", 900, 520, [](Canvas& c) { statusBg(c, true); }},
    {"UI/bar_back", 400, 44, [](Canvas& c) { bar(c, {}, true); }},
    {"UI/bar_fill_life", 400, 44, [](Canvas& c) { bar(c, hex(0x4ad05a), false); }},
    {"UI/bar_fill_feed", 400, 44, [](Canvas& c) { bar(c, hex(0xffa02a), false); }},
    {"UI/hud_bar", 1080, 170, [](Canvas& c) { hudBar(c, true); }},
    {"UI/top_bar", 1080, 170, [](Canvas& c) { hudBar(c, false); }},
    {"UI/counter_well", 200, 76, counterWell},
    {"UI/tab", 260, 110, [](Canvas& c) { tab(c, false); }},
    {"UI/tab_selected", 260, 110, [](Canvas& c) { tab(c, true); }},
    {"UI/highlight", 200, 200, highlight},
    {"UI/tile", 170, 170, tile},
    {"UI/selection_mark", 240, 90, selectionMark},
    {"UI/coin_mark", 80, 80, coinMark},
    {"UI/splash", 1080, 1920, splash},
    {"UI/loading_bar_back", 700, 56, [](Canvas& c) { loadingBar(c, false); }},
    {"UI/loading_bar_fill", 700, 56, [](Canvas& c) { loadingBar(c, true); }},
};

}  // namespace

void addUiJobs(JobList& jobs) {
  for (const UiSprite& s : kSprites) {
    // The job captures a copy of the table entry. Its last value grows with the pixel count: 0.14
    // for a 400 by 140 button, about 5.2 for the splash.
    jobs.push_back({s.path,
                    [s](AssetSink& sink) {
                      Canvas c(s.w, s.h);
                      s.draw(c);
                      sink.sprite(s.path, c);
                    },
                    static_cast<double>(s.w) * s.h / 400000.0});
  }
}

}  // namespace art
