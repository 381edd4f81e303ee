// The aquarium's top bar: five groups of an icon and its number, each on its own well,
// side by side across the screen (the walk-through's staged bar uses the same layout).
// A group is wide enough for the longest figure it shows: coins in five digits or
// shortened ("100K"), gems in four, "25/25" fish, a three-digit level, a refill clock.
#pragma once
#include <array>
#include <string>

#include "engine/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf {

inline constexpr float kTopBarY = 860;  // the bar's centre, canvas units from the middle
inline constexpr float kTopBarWellHeight = 76;
inline constexpr float kTopBarIconSize = 64;
inline constexpr float kTopBarFont = 36;
inline constexpr float kTopBarClockFont = 30;  // the lives' refill countdown ("59:59")

struct TopBarSlot {
  const char* name;  // the group's object name under TopBar
  float x;           // its centre
  float width;       // its well's width
  const char* icon;  // the sprite beside the number
};
inline constexpr std::array<TopBarSlot, 5> kTopBarSlots = {{
    {"Coins", -418, 220, "Icons/coin"},
    {"Gems", -197, 196, "Icons/gem"},
    {"Lives", 24, 220, "Icons/life"},
    {"Fish", 247, 200, "Fish/1"},
    {"Level", 444, 168, "Icons/level"},
}};

// The slot named `name` (the first one for an unknown name).
[[nodiscard]] const TopBarSlot& topBarSlot(const std::string& name);
// Where a group's icon sits and where its number's box starts and how wide it is.
[[nodiscard]] float topBarIconX(const TopBarSlot& slot);
[[nodiscard]] eng::Vec2 topBarTextBox(const TopBarSlot& slot);  // x: centre, y: width

// Builds the bar itself, "TopBar" under `parent`, with no groups yet.
eng::GameObject* buildTankTopBar(eng::World& world, eng::GameObject* parent);
// Builds one group under `bar`: the object `slot.name` (its size the well's) with
// "Well", "Icon" (the slot's icon) and "Text" (`value`, left-aligned on one line).
eng::GameObject* buildTopBarGroup(eng::World& world, eng::GameObject* bar, const TopBarSlot& slot,
                                  const std::string& value);
// A group's number: the text `name` under `parent` at `x` (from the parent's centre),
// as wide as the slot's number box, left-aligned on one line in `fontSize`.
eng::GameObject* buildTopBarText(eng::World& world, eng::GameObject* parent, const TopBarSlot& slot, float x,
                                 float fontSize, const std::string& value);

}  // namespace gf
