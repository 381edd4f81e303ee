// The egg tuning (hatching time, floor height, where eggs land, the drop), loaded once
// from content/eggs.json and kept in eng::context<EggTuning>(world).
#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"

namespace gf {

class Game;

inline constexpr const char* kEggContentFile = "eggs.json";

struct EggTuning {
  float eggFullLifeTime = 15;         // minutes from placing to hatching
  float floorY = -233;                // local y of an egg resting on the tank floor
  eng::Vec2 commonLayoutX{-1500, -100};  // local x range of common eggs laid out at start
  eng::Vec2 rareLayoutX{100, 950};       // ... of rare eggs (the right side of the floor)
  float dropSpreadX = 3;              // a placed egg starts at a world x within ±this
  float dropSeconds = 0.5f;           // the fall of a placed egg to the floor
  int maxWaitingEggs = 200;           // a stored count above this is damaged
};

// Checks a parsed eggs.json; throws ContentError naming `fileName` and the entry.
[[nodiscard]] EggTuning parseEggTuning(const nlohmann::json& doc, const std::string& fileName);
// Loads <contentDir>/eggs.json into the game's world context; throws ContentError.
void installEggs(Game& game);

}  // namespace gf
