// Typing: the text the keyboard sends goes into the input field that has the focus
// (a tap on a field focuses it); Backspace takes away the last character.
#pragma once
#include <string>

namespace eng {
class World;
}

namespace app {

// Adds UTF-8 text to the focused field, within its character limit; false when no field
// has the focus.
bool typeIntoFocused(eng::World& world, const std::string& utf8);
// Removes the last character (a whole UTF-8 sequence); false when no field has the focus.
bool eraseInFocused(eng::World& world);

}  // namespace app
