// Keyboard text into the focused input field.
#include "app/text_entry.h"

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {
namespace {

eng::InputField* focusedField(eng::World& world) {
  eng::InputField* found = nullptr;
  world.forEachObject(
      [&](eng::GameObject& o) {
        // The first match in visiting order wins; later objects are passed over.
        if (found || !o.activeInHierarchy()) return;
        if (auto* f = o.get<eng::InputField>(); f && f->focused && f->interactable) found = f;
      },
      false);
  return found;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): the two bytes C3 A9 count as
// one.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

bool typeIntoFocused(eng::World& world, const std::string& utf8) {
  eng::InputField* f = focusedField(world);
  if (!f) return false;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = 1;
    const auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the character's length, so C3 takes two bytes and text is added a whole
    // character at a time.
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    // Checked before each character, so a long paste is cut at the limit; zero or less means no
    // limit. The result is still true, as a field had focus.
    if (f->characterLimit > 0 && characters(f->text) >= static_cast<std::size_t>(f->characterLimit)) break;
    f->text += utf8.substr(i, len);
    i += len;
  }
  return true;
}

bool eraseInFocused(eng::World& world) {
  eng::InputField* f = focusedField(world);
  if (!f) return false;
  // Continuation bytes go first, then the lead byte ends the loop: C3 A9 takes two passes. An
  // empty field is left as it is.
  while (!f->text.empty()) {
    const auto c = static_cast<unsigned char>(f->text.back());
    f->text.pop_back();
    if ((c & 0xC0) != 0x80) break;  // the first byte of the character is gone too
  }
  return true;
}

}  // namespace app
