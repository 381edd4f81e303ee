// Scenes by name and build index. A scene is a builder function that makes its objects
// in code; loading one destroys the current tree (but for objects kept on load).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct SceneDef {
  std::string name;
  std::function<void(World&)> build;
};

class SceneRegistry {
 public:
  // Adds a scene; its build index is its position in the order of adding.
  int add(std::string name, std::function<void(World&)> build) {
    scenes_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes_.size()) - 1;
  }
  [[nodiscard]] int indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
      if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
  }
  [[nodiscard]] const SceneDef* at(int index) const {
    return index >= 0 && index < static_cast<int>(scenes_.size()) ? &scenes_[index] : nullptr;
  }
  [[nodiscard]] std::size_t size() const { return scenes_.size(); }
  [[nodiscard]] const std::vector<SceneDef>& all() const { return scenes_; }

 private:
  std::vector<SceneDef> scenes_;
};

}  // namespace eng
