// Loading the fortune wheel's prize table (content/wheel.json).
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "progression/wheel_spin.h"

namespace gf {

class Game;

inline constexpr const char* kWheelFile = "wheel.json";

// Checks a parsed wheel.json: ten amounts of 0 or more (sector 1's a supply number of
// 1 or more), ten labels and ten icon paths; throws ContentError naming `fileName`, the
// place and what was expected.
[[nodiscard]] WheelContent parseWheel(const nlohmann::json& doc, const std::string& fileName);
// Loads it into world.context<WheelContent>().
void installWheel(Game& game);

}  // namespace gf
