// Painting a fish: fins, body, markings, eye and, for rare fish, glow and sparkles.
#pragma once
#include <vector>

#include "art/canvas.h"
#include "art/fish_shape.h"
#include "art/fish_types.h"

namespace art {

// Paints the fish in fish units (body length 1) under the current transform.
void paintFish(cairo_t* cr, const FishType& type, const FishShape& shape, int seed, bool dead);

// Paints the markings of the type, clipped to the body (called by paintFish).
void paintMarkings(cairo_t* cr, const FishType& type, const FishShape& shape, int seed);

struct FishSpriteDef {
  int seed = 1;
  FishPose pose;
  // Poses whose union decides the fit, so all frames of an animation line up.
  std::vector<FishPose> fitPoses;
  bool sparkles = true;   // rare fish only
  int sparkleFrame = 0;   // sparkles twinkle from frame to frame
  bool bellyUp = false;   // dead fish float upside down
  double margin = 6;      // pixels kept clear at each side
};

// Draws the whole fish centred and fitted into the canvas.
void renderFish(Canvas& canvas, const FishType& type, const FishSpriteDef& def);

// The variants of a type used for its baby and dead looks.
FishType babyOf(const FishType& type);
FishType deadOf(const FishType& type);

}  // namespace art
