// The top bar's groups: a well, an icon and a number each.
#include "game/top_bar_layout.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Turns a slot's width into positions, then into objects. Offsets inside a group are measured from
// the well's centre, so its parts follow when slot.x changes. buildTopBarGroup places the icon and
// number with topBarIconX and topBarTextBox, then leaves the text to buildTopBarText.
constexpr float kInset = 6;  // from the well's rim to the icon, and between icon and number
constexpr float kTextRightInset = 8;

}  // namespace

// The result refers into the constant table, so it stays valid; a misspelt name quietly gets the
// Coins layout.
const TopBarSlot& topBarSlot(const std::string& name) {
  for (const TopBarSlot& s : kTopBarSlots)
    if (name == s.name) return s;
  return kTopBarSlots.front();
}

float topBarIconX(const TopBarSlot& slot) { return -slot.width / 2 + kInset + kTopBarIconSize / 2; }

// For Coins, 220 wide: left is -110 + 6 + 64 + 6 = -34, width is 110 - 8 + 34 = 136 and the centre
// is 34. The width works out as slot.width - 84, so a slot must be wider than 84 to leave room for
// a number.
eng::Vec2 topBarTextBox(const TopBarSlot& slot) {
  const float left = -slot.width / 2 + kInset + kTopBarIconSize + kInset;
  const float width = slot.width / 2 - kTextRightInset - left;
  return {left + width / 2, width};
}

eng::GameObject* buildTankTopBar(eng::World& world, eng::GameObject* parent) {
  return &ui::image(world, parent,
                    {.name = "TopBar",
                     .pos = {0, kTopBarY, 0},
                     .size = {1080, 170},
                     .sprite = "UI/top_bar",
                     .color = eng::Color::rgba8(20, 60, 100, 200)})
              ->gameObject();
}

// Takes just the width from topBarTextBox; x is the caller's, and means the box's centre, not
// where the text starts.
eng::GameObject* buildTopBarText(eng::World& world, eng::GameObject* parent, const TopBarSlot& slot, float x,
                                 float fontSize, const std::string& value) {
  return &ui::text(world, parent,
                   {.name = "Text",
                    .pos = {x, 0, 0},
                    .size = {topBarTextBox(slot).y, 56},
                    .text = value,
                    .fontSize = fontSize,
                    .color = eng::Color::white(),
                    .align = eng::TextAlign::Left,
                    .bold = true,
                    .wrap = false})
              ->gameObject();
}

eng::GameObject* buildTopBarGroup(eng::World& world, eng::GameObject* bar, const TopBarSlot& slot,
                                  const std::string& value) {
  eng::GameObject* group =
      ui::object(world, bar, {.name = slot.name, .pos = {slot.x, 0, 0}, .size = {slot.width, kTopBarWellHeight}});
  ui::image(world, group, {.name = "Well", .size = {slot.width, kTopBarWellHeight}, .sprite = "UI/counter_well"});
  ui::image(world, group,
            {.name = "Icon",
             .pos = {topBarIconX(slot), 0, 0},
             .size = {kTopBarIconSize, kTopBarIconSize},
             .sprite = slot.icon});
  buildTopBarText(world, group, slot, topBarTextBox(slot).x, kTopBarFont, value);
  return group;
}

}  // namespace gf
