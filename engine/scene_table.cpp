/*
 * Checks each scene request against the registry and holds one accepted build index until
 * takePending() hands it over and clears it.
 */
#include "engine/scene_table.h"

#include "engine/log.h"

namespace eng {

void SceneTable::request(std::string_view name) {
  int index = registry_.indexOf(name);
  if (index < 0) {
    logError("engine", "no scene named " + std::string(name));
    return;
  }
  request(index);
}

void SceneTable::request(int buildIndex) {
  if (!registry_.at(buildIndex)) {
    logError("engine", "no scene with build index " + std::to_string(buildIndex));
    return;
  }
  // A second valid request before takePending() replaces the first; a refused one leaves it
  // standing.
  pending_ = buildIndex;
}

int SceneTable::takePending() {
  const int index = pending_;
  pending_ = -1;
  return index;
}

void SceneTable::setActive(const SceneDef& def, int index) {
  activeName_ = def.name;
  activeIndex_ = index;
}

void SceneTable::notifyLoaded() {
  for (auto& cb : loaded_) cb(activeName_);
}

}  // namespace eng
