// `Background`: the level scene's backdrop, one picture per 20 levels. When shown while
// a level runs, picture i = trunc(level / 20 - 0.01) is shown if there is one (levels
// 1-20 picture 0, 21-40 picture 1, ...); past the last picture the backdrop stays as set.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace bub {

// The picture index for a level number; none for a level that has no picture among
// `count` pictures.
[[nodiscard]] std::optional<std::size_t> backgroundIndex(int level, std::size_t count);

class Background : public eng::ComponentT<Background> {
 public:
  static constexpr const char* kTypeName = "Background";
  std::vector<std::string> pictures;  // sprites, "Shooter/bg/0" ...

  void OnEnable() override { apply(); }
  void Start() override { apply(); }

 private:
  void apply();
};

}  // namespace bub
