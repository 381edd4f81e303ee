// Reading a JSON text into a document without exceptions escaping: a syntax error and a
// number the reader cannot hold (1e400 is beyond a double) both come back as one message
// with the line and column, so a content loader can name the place.
#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng {

// Parses `text` into `out`. False with `error` set to "line L, column C: what" when the
// text is not JSON the game can read.
[[nodiscard]] bool parseJsonText(std::string_view text, nlohmann::json* out, std::string* error);

}  // namespace eng
