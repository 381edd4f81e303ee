// The system clipboard (text only). The window installs one that uses the system's;
// the runner and tests install a recorder.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace gf {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's text; false when the system refused.
  [[nodiscard]] virtual bool setText(const std::string& text) = 0;
};

class RecordingClipboard : public Clipboard {
 public:
  std::vector<std::string> texts;
  bool succeed = true;
  [[nodiscard]] bool setText(const std::string& text) override {
    texts.push_back(text);
    return succeed;
  }
};

struct ClipboardSlot {
  std::shared_ptr<Clipboard> clipboard;  // null: nothing is copied (logged)
};

void installClipboard(eng::World& world, std::shared_ptr<Clipboard> clipboard);
// Puts `text` on the installed clipboard; false with none or on a refusal (logged).
bool copyToClipboard(eng::World& world, const std::string& text);

}  // namespace gf
