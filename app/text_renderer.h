// Texts drawn with SDL_ttf (DejaVu Sans from Debian's fonts-dejavu-core, found at run
// time): laid out once per text, size, wrap width and colour, and cached while the text
// keeps being drawn. The colour is baked in because tinting at draw time is the
// software renderer's slowest path.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/text_metrics.h"
#include "engine/ui.h"

struct SDL_Renderer;
struct SDL_Texture;
namespace app {

struct TextRequest {
  std::string_view text;
  int pixelSize = 24;        // the font's em size in output pixels
  bool bold = false;
  float wrapWidth = 0;       // output pixels; <= 0: break only at newlines
  eng::TextAlign align = eng::TextAlign::Center;
  int maxVisibleCharacters = -1;  // -1: all
  eng::Color color;               // drawn in this colour (alpha is left to the draw)
};

struct TextPicture {
  SDL_Texture* texture = nullptr;  // null: nothing visible
  int width = 0, height = 0;       // pixels; the width of the whole laid-out text
};

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when the font files are missing (logged once at start; texts are skipped).
  [[nodiscard]] bool available() const { return fonts_.available(); }
  // The picture of a text; null when there is nothing to draw. Valid until endFrame.
  [[nodiscard]] const TextPicture* get(const TextRequest& request);
  // Frees pictures no text asked for in the last frames.
  void endFrame();
  [[nodiscard]] std::size_t cachedCount() const { return pictures_.size(); }

 private:
  struct Entry {
    TextPicture picture;
    std::int64_t lastUsed = 0;
  };
  TextPicture render(const TextRequest& request);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  std::unordered_map<std::string, Entry> pictures_;
  std::int64_t frame_ = 0;
};

}  // namespace app
