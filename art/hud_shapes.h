// The shapes of the top bars and their counters' wells, shared by the aquarium's bars
// (ui.cpp) and the level's (shooter.cpp) so both screens read as one game.
#pragma once
#include "art/canvas.h"

namespace art {

// A band across the full width `w`, as tall as `h`: a downward blue gradient (its
// bottom as opaque as `bottomAlpha`) and a light rim; its lower edge stands `edgeRise`
// above the bottom at both sides and curves down to `sag` above it in the middle.
void hudBand(cairo_t* cr, double w, double h, double edgeRise, double sag, double bottomAlpha);

// A counter's well: a dark rounded box (`darkAlpha`) with a light rim (`rimAlpha`).
void counterWellBox(cairo_t* cr, double x, double y, double w, double h, double radius, double darkAlpha,
                    double rimAlpha);

}  // namespace art
