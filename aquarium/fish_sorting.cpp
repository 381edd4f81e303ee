// Drawing order and sorting layer of fish figures.
#include "aquarium/fish_sorting.h"

#include "engine/object.h"

namespace gf {

// Sets the layer and drawing order of a figure's sprites, passing over children without a
// renderer. OnEnable raises a counter shared through the context and gives all the figure's
// sprites that one value.
eng::SpriteRenderer* FishSorting::rendererOf(eng::GameObject& child) {
  eng::GameObject* holder = child.childCount() > 0 ? child.child(0) : &child;
  return holder->get<eng::SpriteRenderer>();
}

void FishSorting::Layering(const std::string& nameLayer) {
  for (eng::GameObject* child : gameObject().children())
    if (eng::SpriteRenderer* r = rendererOf(*child)) r->sortingLayer = nameLayer;
  if (eng::SpriteRenderer* d = disease.get()) d->sortingLayer = nameLayer;
}

void FishSorting::OnEnable() {
  int& val = context<FishSortingState>().val;
  val += 1;
  for (eng::GameObject* child : gameObject().children()) {
    if (eng::SpriteRenderer* r = rendererOf(*child)) {
      r->setEnabled(true);
      r->sortingOrder = val;
    }
  }
  // If the counter goes from 4 to 5, the sprites get 5 and the overlay 6, so it draws over them.
  if (eng::SpriteRenderer* d = disease.get()) d->sortingOrder = val + 1;
}

}  // namespace gf
