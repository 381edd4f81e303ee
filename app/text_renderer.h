// Texts drawn with SDL_ttf (DejaVu Sans from Debian's fonts-dejavu-core, found at run
// time): laid out once per text, size, wrap width and colour, and cached while the text
// keeps being drawn. The colour is baked in because tinting at draw time is the
// software renderer's slowest path.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/text_metrics.h"
#include "engine/ui.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
namespace app {

class PackedSprite;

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
  // Drawn through the renderer (TextRenderer::texture makes it when it is missing).
  SDL_Texture* texture = nullptr;
  // With straight blits on: the picture packed for blits into the window's pixels, and
  // its pixels until a texture is made of them.
  std::shared_ptr<const PackedSprite> packed;
  SDL_Surface* surface = nullptr;
  int width = 0, height = 0;       // pixels; the width of the whole laid-out text
  [[nodiscard]] bool visible() const { return texture || packed; }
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
  // What names a text's picture (its text, size, wrap, alignment and colour), and the
  // picture by that name when it is made; a find counts as a use.
  [[nodiscard]] static std::string keyOf(const TextRequest& request);
  [[nodiscard]] const TextPicture* find(const std::string& key);
  // The picture's texture, made now if it has none yet; null when it cannot be made.
  [[nodiscard]] SDL_Texture* texture(const TextPicture& picture);
  // Pictures packed for straight blits into the software window's pixels too (see
  // PackedSprite); switching drops the pictures made.
  void setStraight(bool enabled);
  // Frees pictures no text asked for in the last frames.
  void endFrame();
  [[nodiscard]] std::size_t cachedCount() const { return pictures_.size(); }

 private:
  struct Entry {
    TextPicture picture;
    std::int64_t lastUsed = 0;
  };
  TextPicture render(const TextRequest& request);
  void clear();
  static void release(TextPicture& picture);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  std::unordered_map<std::string, Entry> pictures_;
  std::int64_t frame_ = 0;
  bool straight_ = false;
};

}  // namespace app
