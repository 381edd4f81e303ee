// Decorations and plants: each item is drawn into a design box (decorations 200 x 200,
// plants 200 x 320, standing on the bottom edge) that the jobs scale to the sprite size.
#pragma once
#include "art/canvas.h"

namespace art {

constexpr int kDecorationCount = 24;  // items 1-24; 25-36 are plants
constexpr int kPlantCount = 12;
constexpr double kDecorBox = 200, kPlantBoxH = 320;

// Draws decoration n (1-24) into the 200 x 200 box.
void drawDecoration(cairo_t* cr, int n, Rng& rng);
// Draws plant n (25-36) into the 200 x 320 box.
void drawPlant(cairo_t* cr, int n, Rng& rng);

// Fills the current path with a light-to-dark gradient over the box and outlines it.
void fillShaded(cairo_t* cr, const Rgb& colour, double x0, double y0, double x1, double y1,
                double outline = 2.5);

// Scatters `count` small round spots (moss, rust, pits) over the box.
void freckles(cairo_t* cr, Rng& rng, int count, double x0, double x1, double y0, double y1,
              double rMin, double rMax, const Rgb& colour);

}  // namespace art
