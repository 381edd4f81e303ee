// The item hints' content (texts, keys, pictures, timings), from content/texts/hints.json.
#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "progression/hint_queue.h"
#include "progression/one_time_hint.h"

namespace gf {

class Game;

inline constexpr const char* kItemHintsFile = "texts/hints.json";

// The key each hint must carry: the one its feature checks before raising it (hint 6
// has no feature and may use any key).
inline constexpr std::array<const char*, kItemHintCount> kItemHintKeys = {
    "isdeco", "disead", "instagrow", "isegg", "feds", "isinstaval", "", "issupply", "deadtut", "fungus"};

// eng::context<ItemHintContent>(world) once installed; hints[n] is item hint n.
struct ItemHintContent {
  std::array<OneTimeHintDef, kItemHintCount> hints{};
  bool loaded = false;
};

// Checks a parsed hints.json; throws ContentError naming `fileName`, the entry and what
// was expected (each hint 0-9 once, the keys above, non-negative times, positive scales).
[[nodiscard]] ItemHintContent parseItemHints(const nlohmann::json& doc, const std::string& fileName);
void installItemHints(Game& game);

}  // namespace gf
