// Typing into the focused input field: only the focused one, within its limit, and
// Backspace removing whole characters.
#include <gtest/gtest.h>

#include "app/text_entry.h"
#include "engine/clock.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

// Two input fields share one world, and text sent through the app calls must reach only the one
// that is focused and active. The steps form a chain: typing fills the field to its limit, erasing
// empties it, and hiding it ends input.
TEST(TextEntry, TypesIntoTheFocusedFieldOnly) {
  eng::ManualWallClock clock;
  eng::World world{eng::WorldConfig{1, &clock, nullptr}};
  auto* a = world.create("A")->add<eng::InputField>();
  auto* b = world.create("B")->add<eng::InputField>();
  EXPECT_FALSE(app::typeIntoFocused(world, "x")) << "no field has the focus";
  b->focused = true;
  b->characterLimit = 4;
  EXPECT_TRUE(app::typeIntoFocused(world, "fé"));
  EXPECT_TRUE(app::typeIntoFocused(world, "sh!!"));
  EXPECT_EQ(a->text, "");
  EXPECT_EQ(b->text, "fésh") << "four characters, the limit";
  // The fifth erase finds the text already empty and must still report success.
  for (const char* left : {"fés", "fé", "f", "", ""}) {
    EXPECT_TRUE(app::eraseInFocused(world));
    EXPECT_EQ(b->text, left);
  }
  b->gameObject().setActive(false);
  EXPECT_FALSE(app::typeIntoFocused(world, "x")) << "a hidden field takes nothing";
}

}  // namespace
