// Text measures over SDL_ttf, shared by the window's text pictures and the headless
// readability test.
#include "app/text_metrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/log.h"

namespace app {
namespace {

constexpr const char* kFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                     "/usr/share/fonts/TTF"};

// Text[end] is the byte just after the line. Trailing spaces are trimmed from a line, so a break
// between words leaves a space there; the size check comes first because the last line ends at
// text.size().
bool endsAWord(std::string_view text, std::size_t end) {
  return end >= text.size() || text[end] == ' ' || text[end] == '\n';
}

}  // namespace

std::string findFontFile(const char* file) {
  for (const char* dir : kFontDirs) {
    std::filesystem::path p = std::filesystem::path(dir) / file;
    // With an error code the check doesn't throw: a folder that is missing or unreadable counts as
    // no match and the next one is tried.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

int measureWidth(TTF_Font* font, std::string_view piece) {
  int w = 0, h = 0;
  // A string_view piece is usually the middle of a longer text with no terminator of its own, and
  // SDL_ttf reads up to a null byte.
  const std::string s(piece);
  TTF_SizeUTF8(font, s.c_str(), &w, &h);
  return w;
}

TextBlock measureBlock(TTF_Font* font, std::string_view text, float wrapWidth) {
  TextBlock b;
  auto measure = [&](std::string_view piece) { return static_cast<float>(measureWidth(font, piece)); };
  b.lines = layoutLines(text, wrapWidth, measure);
  b.lineSkip = TTF_FontLineSkip(font);
  // A font can be taller than its line skip. With height 28 and skip 24, one line needs 28 pixels,
  // not 24, and two lines take 48.
  b.height = std::max(TTF_FontHeight(font), b.lineSkip * static_cast<int>(b.lines.size()));
  for (const LineSpan& l : b.lines) {
    b.width = std::max(b.width, measureWidth(font, text.substr(l.begin, l.end - l.begin)));
    // A line that ends inside a word: the word was wider than the line.
    if (l.end > l.begin && !endsAWord(text, l.end)) b.brokenWord = true;
  }
  return b;
}

FontSet::FontSet() {
  regularFile_ = findFontFile("DejaVuSans.ttf");
  boldFile_ = findFontFile("DejaVuSans-Bold.ttf");
  if (boldFile_.empty()) boldFile_ = regularFile_;
  if (regularFile_.empty())
    eng::logError("text", "font DejaVuSans.ttf not found in /usr/share/fonts/truetype/dejavu; install the "
                          "Debian package fonts-dejavu-core. Texts are not drawn.");
}

FontSet::~FontSet() { clear(); }

void FontSet::clear() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
}

TTF_Font* FontSet::font(bool bold, int pixelSize) {
  // Doubling leaves the lowest bit for the weight, so keys can't collide: size 24 is 48 regular
  // and 49 bold.
  const int key = pixelSize * 2 + (bold ? 1 : 0);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string& file = bold ? boldFile_ : regularFile_;
  TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
  if (!f && !file.empty()) eng::logError("text", "cannot open font " + file + ": " + TTF_GetError());
  // A failed open is stored as null too, so that size is neither retried nor logged again until
  // clear().
  fonts_[key] = f;
  return f;
}

}  // namespace app
