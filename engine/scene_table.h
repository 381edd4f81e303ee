// The scene table of one world: the registered scenes, the active one, a load waiting
// for the end of the frame, and who hears of each load. Private to the world, which
// runs the load.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"

namespace eng {

class SceneTable {
 public:
  [[nodiscard]] SceneRegistry& registry() { return registry_; }
  // Asks for a load at the end of the frame; an unknown scene is logged and ignored.
  void request(std::string_view name);
  void request(int buildIndex);
  [[nodiscard]] bool pending() const { return pending_ >= 0; }
  // The build index asked for (-1 when none is), no longer pending.
  int takePending();
  void setActive(const SceneDef& def, int index);
  [[nodiscard]] const std::string& activeName() const { return activeName_; }
  [[nodiscard]] int activeIndex() const { return activeIndex_; }
  void onLoaded(std::function<void(const std::string&)> callback) { loaded_.push_back(std::move(callback)); }
  void notifyLoaded();

 private:
  SceneRegistry registry_;
  std::vector<std::function<void(const std::string&)>> loaded_;
  std::string activeName_;
  int activeIndex_ = -1;
  int pending_ = -1;
};

}  // namespace eng
