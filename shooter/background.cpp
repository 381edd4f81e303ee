// The level backdrop chosen by level number.
#include "shooter/background.h"

#include <cmath>

#include "engine/object.h"
#include "engine/ui.h"
#include "shooter/shooter_level.h"

namespace bub {

// Picks a picture from the level number and gives it to whichever of the two picture components
// the object has; with no level or no fitting picture, nothing changes.
std::optional<std::size_t> backgroundIndex(int level, std::size_t count) {
  // Level 0 gives -0.01, which truncates to negative zero and still counts as picture 0.
  const double i = std::trunc(level / 20.0 - 0.01);
  if (!(i >= 0) || i >= static_cast<double>(count)) return std::nullopt;
  return static_cast<std::size_t>(i);
}

void Background::apply() {
  const ShooterLevel* level = shooterLevel(world());
  if (!level) return;
  const auto i = backgroundIndex(level->levelNumber(), pictures.size());
  if (!i) return;
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) sr->sprite = pictures[*i];
  if (auto* img = gameObject().get<eng::Image>()) img->sprite = pictures[*i];
}

}  // namespace bub
