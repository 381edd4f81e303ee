// What the engine knows of sprites: their resource path and natural size in pixels.
// The game fills the library from the generated asset manifest; a missing sprite has
// size 0 x 0 and draws nothing, so headless runs need no pictures at all.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace eng {

struct SpriteInfo {
  Vec2 size;
  std::vector<std::string> frames;  // animation frames (paths), empty for a still sprite
};

class SpriteLibrary {
 public:
  void add(std::string path, SpriteInfo info) { sprites_[std::move(path)] = std::move(info); }
  [[nodiscard]] const SpriteInfo* find(std::string_view path) const {
    auto it = sprites_.find(std::string(path));
    return it == sprites_.end() ? nullptr : &it->second;
  }
  [[nodiscard]] Vec2 size(std::string_view path) const {
    const SpriteInfo* s = find(path);
    return s ? s->size : Vec2{};
  }
  [[nodiscard]] std::size_t count() const { return sprites_.size(); }

 private:
  std::unordered_map<std::string, SpriteInfo> sprites_;
};

}  // namespace eng
