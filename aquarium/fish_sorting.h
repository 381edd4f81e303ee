// `FishSorting`: the drawing order and sorting layer of a fish figure's sprites. Every
// figure shown draws above the ones shown before it within its layer.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/ui.h"

namespace eng {
class GameObject;
}

namespace gf {

// The process-wide drawing-order counter (`FishSorting.val`), from 0.
struct FishSortingState {
  int val = 0;
};

class FishSorting : public eng::ComponentT<FishSorting> {
 public:
  static constexpr const char* kTypeName = "FishSorting";

  eng::CompRef<eng::SpriteRenderer> disease;  // the figure's disease overlay

  // Puts every sprite of the figure and the disease overlay on the sorting layer.
  void Layering(const std::string& nameLayer);
  static void registerOps(eng::OpBuilder<FishSorting>& b) { b.op("Layering", &FishSorting::Layering); }

  // Figure shown: the next drawing order for its sprites, one more for the overlay.
  void OnEnable() override;
  void visitRefs(const eng::RefVisitor& v) override { v(disease.objectRef()); }

  // The renderer a child stands for: its first child's when it has children.
  [[nodiscard]] static eng::SpriteRenderer* rendererOf(eng::GameObject& child);
};

}  // namespace gf
