// The measures of a laid-out text with the window's fonts (DejaVu Sans through SDL_ttf):
// its lines, the block's width and height. The text renderer draws what this measures,
// and the readability test measures with it without a window (SDL_ttf needs no video).
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

// The font file's path in the system's font folders, or empty when it is missing.
[[nodiscard]] std::string findFontFile(const char* file);

struct TextBlock {
  std::vector<LineSpan> lines;
  int width = 0, height = 0;  // pixels: the widest line; the lines' height
  int lineSkip = 0;
  bool brokenWord = false;    // a word did not fit on a line and was cut between characters
};

// `wrapWidth` <= 0: break only at newlines.
[[nodiscard]] TextBlock measureBlock(TTF_Font* font, std::string_view text, float wrapWidth);
[[nodiscard]] int measureWidth(TTF_Font* font, std::string_view piece);

// Fonts by size and weight, opened on first use and closed with the set. SDL_ttf must be
// initialised for as long as the set lives.
class FontSet {
 public:
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  [[nodiscard]] bool available() const { return !regularFile_.empty(); }
  [[nodiscard]] const std::string& regularFile() const { return regularFile_; }
  // Null when the file cannot be opened (logged).
  TTF_Font* font(bool bold, int pixelSize);
  [[nodiscard]] std::size_t size() const { return fonts_.size(); }
  void clear();

 private:
  std::string regularFile_, boldFile_;
  std::unordered_map<int, TTF_Font*> fonts_;  // key: size * 2 + bold
};

}  // namespace app
