// The fortune wheel: ten sectors of 36 degrees (sector 0 under the pointer at the top,
// numbered counter-clockwise, as the spin logic reads them), pointer, spin button, the
// sector highlight and the two looks of the rim bubbles.
#include <cmath>
#include <string>

#include "art/decor.h"
#include "art/jobs.h"

namespace art {

namespace {

// The wheel and its highlight both use this size, so their centres coincide when one lies on the
// other.
constexpr int kWheel = 900;
constexpr int kSectors = 10;
constexpr double kSectorRad = 2 * kPi / kSectors;

// Centre angle of sector i in Cairo's clockwise angles.
double sectorAngle(int i) { return -kPi / 2 - i * kSectorRad; }

void wheel(Canvas& c) {
  cairo_t* cr = c.cr();
  // With m = 450 the gold disc has radius 436 and the sectors, drawn over it with r = 396, leave a
  // rim 40 wide.
  const double m = kWheel / 2.0, R = m - 14;
  circle(cr, m, m + 8, R);
  setColour(cr, Rgb{0, 0, 0, 0.3});
  cairo_fill(cr);
  // Gold rim.
  circle(cr, m, m, R);
  fillShaded(cr, hex(0xf2b01e), 0, 0, kWheel, kWheel, 4);
  // Five colours serve ten sectors, so opposite sectors match and neighbours differ, even where
  // sector 9 meets sector 0.
  const Rgb colours[] = {hex(0xff5a5a), hex(0xffb02a), hex(0x3ac05a), hex(0x2a9ae8), hex(0x9a5ae8)};
  const double r = R - 40;
  for (int i = 0; i < kSectors; ++i) {
    const double a = sectorAngle(i);
    cairo_move_to(cr, m, m);
    // The arc reaches 18 degrees to either side of the centre angle: sector 0 covers -108 to -72
    // degrees, and sector 1 is centred on -126, to the left of the top. Cairo joins the hub point
    // to the arc's start by itself, which closes the wedge.
    cairo_arc(cr, m, m, r, a - kSectorRad / 2, a + kSectorRad / 2);
    cairo_close_path(cr);
    const Rgb col = colours[i % 5];
    cairo_pattern_t* g = cairo_pattern_create_radial(m, m, r * 0.1, m, m, r);
    addStop(g, 0, shade(col, 0.45));
    addStop(g, 1, shade(col, -0.1));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Lighter inner wedge for depth.
    cairo_move_to(cr, m, m);
    // The wedge stops just short of the sector's centre line, so only the counter-clockwise half
    // is lightened, with a thin gap left at the border.
    cairo_arc(cr, m, m, r * 0.92, a - kSectorRad / 2 + 0.03, a - 0.02);
    cairo_close_path(cr);
    setColour(cr, Rgb{1, 1, 1, 0.12});
    cairo_fill(cr);
  }
  // Dividers and pegs at the sector borders.
  for (int i = 0; i < kSectors; ++i) {
    // Adding half a sector gives the clockwise border. Each sector draws just that one, so all ten
    // borders appear once. The peg's radius of R - 20 is the middle of the gold rim.
    const double a = sectorAngle(i) + kSectorRad / 2;
    cairo_move_to(cr, m, m);
    cairo_line_to(cr, m + r * std::cos(a), m + r * std::sin(a));
    setColour(cr, hex(0xfff4d0));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    glossyDisc(cr, m + (R - 20) * std::cos(a), m + (R - 20) * std::sin(a), 13, hex(0xfff4d0));
  }
  // Drawn after the dividers so that the ring covers their outer ends, as the hub then covers the
  // point where they meet.
  circle(cr, m, m, r);
  setColour(cr, hex(0x8a5a10));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // Hub.
  circle(cr, m, m, 92);
  fillShaded(cr, hex(0xf2b01e), m - 92, m - 92, m + 92, m + 92, 5);
  glossyDisc(cr, m, m, 70, hex(0xffd84a));
}

void pointer(Canvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width();
  // The tip is at the bottom middle, pointing down at the wheel, and a single curve rounds off the
  // top.
  cairo_move_to(cr, w / 2, c.height() - 8);
  cairo_line_to(cr, 14, 56);
  cairo_curve_to(cr, 14, 6, w - 14, 6, w - 14, 56);
  cairo_close_path(cr);
  fillShaded(cr, hex(0xe8403a), 0, 0, w, c.height(), 5);
  glossyDisc(cr, w / 2, 54, 22, hex(0xffd84a));
}

void spinButton(Canvas& c) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  // The shadow is shifted down by 6, and its radius of m - 8 keeps its lowest point 2 pixels
  // inside the canvas.
  circle(cr, m, m + 6, m - 8);
  setColour(cr, Rgb{0, 0, 0, 0.3});
  cairo_fill(cr);
  glossyDisc(cr, m, m, m - 10, hex(0x3ac05a));
  centredText(cr, "SPIN", m, m, 58, hex(0xffffff), hex(0x1a6a2a), 8);
}

// One sector-shaped glow pointing up; the frontend turns it onto the winning sector.
void sectorHighlight(Canvas& c) {
  cairo_t* cr = c.cr();
  // The radius is 400, slightly more than the 396 of the sectors, so the outline laps onto the
  // rim. The shape stands where sector 0 is drawn; a counter-clockwise turn of 36 degrees times i
  // brings it to sector i.
  const double m = c.width() / 2.0, r = m - 50;
  const double a = -kPi / 2;
  cairo_move_to(cr, m, m);
  cairo_arc(cr, m, m, r, a - kSectorRad / 2, a + kSectorRad / 2);
  cairo_close_path(cr);
  setColour(cr, hex(0xffffff, 0.4));
  cairo_fill_preserve(cr);
  setColour(cr, hex(0xfff06a, 0.95));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
}

void rimBubble(Canvas& c, bool active) {
  cairo_t* cr = c.cr();
  const double m = c.width() / 2.0;
  // The disc has the same size in both states, so a bubble that lights up gains a halo without
  // seeming to grow.
  if (active) glow(cr, m, m, m, hex(0xfff0a0, 0.8));
  glossyDisc(cr, m, m, m * 0.62, active ? hex(0xfff4d0) : hex(0x9aa4b4));
}

}  // namespace

void addWheelJobs(JobList& jobs) {
  jobs.push_back({"Wheel/wheel",
                  [](AssetSink& s) {
                    Canvas c(kWheel, kWheel);
                    wheel(c);
                    s.sprite("Wheel/wheel", c);
                  },
                  3});
  jobs.push_back({"Wheel/pointer",
                  [](AssetSink& s) {
                    Canvas c(120, 160);
                    pointer(c);
                    // The y of 0.34 on a height of 160 is about 54, the centre of the gold disc.
                    s.sprite("Wheel/pointer", c, {0.5, 0.34});
                  },
                  0.2});
  jobs.push_back({"Wheel/button",
                  [](AssetSink& s) {
                    Canvas c(240, 240);
                    spinButton(c);
                    s.sprite("Wheel/button", c);
                  },
                  0.2});
  jobs.push_back({"Wheel/highlight",
                  [](AssetSink& s) {
                    Canvas c(kWheel, kWheel);
                    sectorHighlight(c);
                    s.sprite("Wheel/highlight", c);
                  },
                  1});
  for (bool active : {true, false}) {
    const std::string path = active ? "Wheel/bubble_active" : "Wheel/bubble_disabled";
    // The closure takes its own copy of path, because the string ends with each pass of the loop.
    jobs.push_back({path,
                    [active, path](AssetSink& s) {
                      Canvas c(48, 48);
                      rimBubble(c, active);
                      s.sprite(path, c);
                    },
                    0.1});
  }
}

}  // namespace art
