// Short-lived effects of the level scene: score pop-ups that float up and fade.
#pragma once
#include <string>

#include "engine/math.h"

namespace eng {
class World;
}

namespace bub {

inline constexpr float kPopupSeconds = 0.9f;

// A text such as "+120" rising from a world position; gone after kPopupSeconds.
void spawnScorePopup(eng::World& world, eng::Vec3 at, const std::string& text, eng::Color color = eng::Color::white());

}  // namespace bub
