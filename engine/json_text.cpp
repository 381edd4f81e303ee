// JSON text to a document, with the place of a problem.
#include "engine/json_text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

// The reader's own document builder, also keeping where it gave up. The parser calls
// parse_error on this type (it is a template over the handler), so hiding the base's
// is enough.
class PlacedDomBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  explicit PlacedDomBuilder(nlohmann::json& root) : json_sax_dom_parser(root, false) {}
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& lastToken, const Exception& ex) {
    failed = true;
    offset = position;
    // A number too large is reported past its whole token; a syntax error at the
    // character that broke it.
    tokenLength = ex.id == kNumberOverflow ? std::max<std::size_t>(lastToken.size(), 1) : 1;
    message = ex.what();
    return false;
  }
  static constexpr int kNumberOverflow = 406;  // nlohmann's out_of_range code
  bool failed = false;
  std::size_t offset = 0, tokenLength = 1;
  std::string message;
};

// The reader's message without its bracketed code and its own "parse error at line L,
// column C: ", which the caller puts in front in one form for every kind of error.
std::string plainMessage(const std::string& what) {
  const auto close = what.find("] ");
  std::string text = close == std::string::npos ? what : what.substr(close + 2);
  if (text.rfind("parse error", 0) == 0) {
    if (const auto colon = text.find(": "); colon != std::string::npos) text = text.substr(colon + 2);
  }
  return text;
}

}  // namespace

bool parseJsonText(std::string_view text, nlohmann::json* out, std::string* error) {
  nlohmann::json doc;
  PlacedDomBuilder builder(doc);
  const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  if (parsed && !builder.failed) {
    *out = std::move(doc);
    return true;
  }
  // The reader stands just past what it gave up on: name where that starts.
  const std::size_t back = builder.tokenLength;
  const std::size_t at = std::min(builder.offset >= back ? builder.offset - back : 0, text.size());
  const std::string_view before = text.substr(0, at);
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const auto lineStart = before.rfind('\n');
  const auto column = 1 + at - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
  if (error) {
    *error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
             (builder.message.empty() ? std::string("not valid JSON") : plainMessage(builder.message));
  }
  return false;
}

}  // namespace eng
