// Drawing helpers shared by every art module: colours, a seeded random source, an owned
// Cairo surface and the small paths (rounded boxes, stars, glossy discs) used everywhere.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

namespace art {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB to a colour.
Rgb hex(uint32_t rgb, double alpha = 1.0);
// Hue in degrees, saturation and value in 0..1.
Rgb hsv(double hueDeg, double sat, double val, double alpha = 1.0);
Rgb mix(const Rgb& a, const Rgb& b, double t);
// Towards white for amount > 0, towards black for amount < 0 (amount in -1..1).
Rgb shade(const Rgb& c, double amount);
Rgb withAlpha(const Rgb& c, double alpha);
// Same lightness, less colour: 0 keeps the colour, 1 is grey.
Rgb desaturate(const Rgb& c, double amount);

void setColour(cairo_t* cr, const Rgb& c);
void addStop(cairo_pattern_t* p, double offset, const Rgb& c);

// Seeded generator with fixed arithmetic, so every run draws the same pictures (the
// standard distributions may differ between library versions).
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t next();
  double uniform();                      // [0, 1)
  double range(double lo, double hi);    // [lo, hi)
  int below(int n);                      // 0 .. n-1

 private:
  uint64_t state_;
};

struct Point {
  double x = 0, y = 0;
};

// An ARGB32 image surface with its context; frees both when it goes.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips; inner radius as a fraction of the outer one.
void starPath(cairo_t* cr, double cx, double cy, double outer, double innerFrac, int points,
              double rotationRad = -kPi / 2);
// A closed polygon through the points.
void polygon(cairo_t* cr, const std::vector<Point>& pts);
// A smooth closed curve through the points (Catmull-Rom turned into cubic Béziers).
void smoothClosed(cairo_t* cr, const std::vector<Point>& pts);
// A smooth open curve through the points.
void smoothOpen(cairo_t* cr, const std::vector<Point>& pts);

// Strokes the current path twice: a wide dark ink line, then the colour on top.
void inkedStroke(cairo_t* cr, const Rgb& ink, double inkWidth, const Rgb& colour, double width);

// A four-pointed twinkle, the sparkle of rare fish, gems and magic.
void sparkle(cairo_t* cr, double cx, double cy, double size, const Rgb& colour);
// A shiny ball: radial body, rim shadow and a soft highlight at the top left.
void glossyDisc(cairo_t* cr, double cx, double cy, double r, const Rgb& colour);
// A soft drop shadow ellipse under an object.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A soft round glow (radial gradient to transparent).
void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& colour);
// Vertical linear gradient filling the current clip over y0..y1.
void verticalGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                      const std::vector<std::pair<double, Rgb>>& stops);

// Box blur of an ARGB32 surface in place (three passes look close to a Gaussian).
void blur(cairo_surface_t* surface, int radius);

// Text with Cairo's toy API in the common sans face, centred on (cx, cy).
void centredText(cairo_t* cr, const char* text, double cx, double cy, double size,
                 const Rgb& fill, const Rgb& outline, double outlineWidth, bool bold = true);

}  // namespace art
