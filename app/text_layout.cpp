// Greedy word wrap. The typewriter effect cuts the text after the layout, so the words
// of a line that is still being typed stay where they will end up.
#include "app/text_layout.h"

namespace app {
namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t nextCharEnd(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  ++pos;
  while (pos < text.size() && isContinuation(static_cast<unsigned char>(text[pos]))) ++pos;
  return pos;
}

// Lines of one paragraph (no newline inside) from `begin` to `end`.
void wrapParagraph(std::string_view text, std::size_t begin, std::size_t end, float maxWidth,
                   const MeasureFn& measure, std::vector<LineSpan>& out) {
  auto fits = [&](std::size_t a, std::size_t b) { return measure(text.substr(a, b - a)) <= maxWidth; };
  auto trimEnd = [&](std::size_t a, std::size_t b) {
    while (b > a && text[b - 1] == ' ') --b;
    return b;
  };
  if (maxWidth <= 0 || fits(begin, end)) {
    out.push_back({begin, trimEnd(begin, end)});
    return;
  }
  std::size_t start = begin;
  while (start < end) {
    std::size_t lineEnd = start;  // end of the last word that fits
    std::size_t pos = start;
    while (pos < end) {
      std::size_t wordEnd = pos;
      while (wordEnd < end && text[wordEnd] == ' ') ++wordEnd;
      while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
      if (!fits(start, wordEnd)) break;
      lineEnd = wordEnd;
      pos = wordEnd;
    }
    if (lineEnd == start) {
      // Not even one word fits: as many characters as fit, at least one.
      lineEnd = nextCharEnd(text, start);
      for (std::size_t next = nextCharEnd(text, lineEnd); lineEnd < end && next <= end && fits(start, next);
           next = nextCharEnd(text, next))
        lineEnd = next;
    }
    out.push_back({start, trimEnd(start, lineEnd)});
    start = lineEnd;
    while (start < end && text[start] == ' ') ++start;  // a wrapped line starts at its word
  }
}

}  // namespace

std::vector<LineSpan> layoutLines(std::string_view text, float maxWidth, const MeasureFn& measure) {
  std::vector<LineSpan> lines;
  std::size_t begin = 0;
  while (true) {
    const std::size_t nl = text.find('\n', begin);
    const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    if (begin == end) lines.push_back({begin, end});  // an empty line keeps its height
    else wrapParagraph(text, begin, end, maxWidth, measure, lines);
    if (nl == std::string_view::npos) break;
    begin = nl + 1;
  }
  return lines;
}

std::size_t utf8PrefixBytes(std::string_view text, int count) {
  if (count < 0) return text.size();
  std::size_t pos = 0;
  for (int i = 0; i < count && pos < text.size(); ++i) pos = nextCharEnd(text, pos);
  return pos;
}

}  // namespace app
