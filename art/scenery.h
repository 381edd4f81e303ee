// Underwater scenery pieces shared by the tank backgrounds, the shooter backgrounds, the
// level map and the splash: water, light rays, sand, rocks, weeds, bubbles and haze.
#pragma once
#include "art/canvas.h"

namespace art {

struct WaterPalette {
  Rgb top, mid, bottom;   // water from the surface down
  Rgb ray;                // light shafts
  Rgb haze;               // far rocks and weeds, lost in the water
  Rgb sandTop, sandBottom;
  Rgb rock;
  Rgb plant;
  Rgb particle;
};

void waterGradient(cairo_t* cr, double w, double h, const WaterPalette& p);
// Shafts of light fanning down from the surface, fading with depth.
void lightRays(cairo_t* cr, double w, double h, Rng& rng, int count, const Rgb& colour);
// A jagged silhouette of rocks from x0 to x1 standing on baseY.
void rockRidge(cairo_t* cr, double x0, double x1, double baseY, double height, const Rgb& colour,
               Rng& rng);
// A kelp strand with leaves; sway bends it sideways (pixels at the tip).
void kelp(cairo_t* cr, double x, double baseY, double height, double width, const Rgb& colour,
          double sway, Rng& rng);
// Branching coral growing up from (x, baseY): forked limbs with round tips; with inkWidth > 0
// each limb gets a dark outline that much wider.
void branchingCoral(cairo_t* cr, double x, double baseY, double length, double width, const Rgb& colour,
                    Rng& rng, double inkWidth = 0);
// A tuft of thin grass blades.
void grassTuft(cairo_t* cr, double x, double baseY, double height, const Rgb& colour, Rng& rng);
// The sand bed: a wavy edge at topY, ripples and pebbles, to the bottom of the picture.
void sandFloor(cairo_t* cr, double w, double h, double topY, const WaterPalette& p, Rng& rng);
// A rounded shaded boulder standing on baseY.
void boulder(cairo_t* cr, double cx, double baseY, double w, double h, const Rgb& colour, Rng& rng);
// A rising trail of bubbles.
void bubbleColumn(cairo_t* cr, double x, double y0, double y1, Rng& rng, double size);
// Small drifting specks.
void particles(cairo_t* cr, double w, double h, int n, const Rgb& colour, Rng& rng);
// Darkened corners.
void vignette(cairo_t* cr, double w, double h, double alpha);
// One air bubble: a thin ring with a highlight.
void airBubble(cairo_t* cr, double cx, double cy, double r, double alpha);

}  // namespace art
