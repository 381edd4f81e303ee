// Small pictures reused by several sprite groups: the coin, the gem, the heart, the egg.
#pragma once
#include "art/canvas.h"

namespace art {

void drawCoin(cairo_t* cr, double cx, double cy, double r);
void drawGem(cairo_t* cr, double cx, double cy, double r);
// A heart of half-width s centred on (cx, cy).
void drawHeart(cairo_t* cr, double cx, double cy, double s);
// An egg of height h standing with its middle at (cx, cy); rare eggs are golden and speckled.
void drawEgg(cairo_t* cr, double cx, double cy, double h, bool rare);
// The snail, facing left, in a box of size s centred on (cx, cy).
void drawSnail(cairo_t* cr, double cx, double cy, double s);
// The auto feeder: a hopper with a dial, in a box of size s.
void drawFeeder(cairo_t* cr, double cx, double cy, double s);
// The magic wand with its star, in a box of size s.
void drawWand(cairo_t* cr, double cx, double cy, double s);

}  // namespace art
