// Jobs for the decoration and plant sprites: the shop previews (DecShop/n) and the larger
// pieces placed in the tank (Decoration/n).
#include <string>

#include "art/decor.h"
#include "art/jobs.h"

namespace art {

namespace {

// Shop previews: the shop shows plants (25+) at 1.5 times their natural size.
constexpr int kShopDecor = 240;
constexpr int kShopPlantW = 150, kShopPlantH = 240;
// In the tank: the game starts a new piece at scale 0.3 and lets it grow to 1.
constexpr int kTankDecor = 600;
constexpr int kTankPlantW = 400, kTankPlantH = 640;

void drawItem(Canvas& c, int n) {
  cairo_t* cr = c.cr();
  Rng rng(static_cast<uint64_t>(500 + n));
  const bool plant = n > kDecorationCount;
  const double boxW = kDecorBox, boxH = plant ? kPlantBoxH : kDecorBox;
  cairo_scale(cr, c.width() / boxW, c.height() / boxH);
  cairo_set_line_width(cr, 2.5);
  if (plant) drawPlant(cr, n, rng);
  else drawDecoration(cr, n, rng);
}

void itemJob(AssetSink& sink, int n) {
  const bool plant = n > kDecorationCount;
  const std::string id = std::to_string(n);
  {
    Canvas c(plant ? kShopPlantW : kShopDecor, plant ? kShopPlantH : kShopDecor);
    drawItem(c, n);
    sink.sprite("DecShop/" + id, c);
  }
  {
    Canvas c(plant ? kTankPlantW : kTankDecor, plant ? kTankPlantH : kTankDecor);
    drawItem(c, n);
    // Placed pieces stand on the sand: their pivot is the middle of the bottom edge.
    sink.sprite("Decoration/" + id, c, {0.5, 1.0});
  }
}

}  // namespace

void fillShaded(cairo_t* cr, const Rgb& colour, double x0, double y0, double x1, double y1,
                double outline) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStop(g, 0, shade(colour, 0.3));
  addStop(g, 0.5, colour);
  addStop(g, 1, shade(colour, -0.35));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (outline > 0) {
    setColour(cr, withAlpha(shade(colour, -0.6), 0.85));
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

void freckles(cairo_t* cr, Rng& rng, int count, double x0, double x1, double y0, double y1,
              double rMin, double rMax, const Rgb& colour) {
  for (int i = 0; i < count; ++i) {
    circle(cr, rng.range(x0, x1), rng.range(y0, y1), rng.range(rMin, rMax));
    setColour(cr, colour);
    cairo_fill(cr);
  }
}

void addDecorJobs(JobList& jobs) {
  for (int n = 1; n <= kDecorationCount + kPlantCount; ++n)
    jobs.push_back({"DecShop/" + std::to_string(n), [n](AssetSink& s) { itemJob(s, n); }, 2});
}

}  // namespace art
