// Formatting of store values for the runner's output.
#include "sim/store_dump.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace gf::sim {

// Turns store values into text in two styles: a bare form for one value and a JSON object for the
// whole store. Both send floats through formatFloat, whose flag decides how NaN and infinities are
// spelled. Ints and strings are handled by each caller, since only the JSON form has to quote and
// escape text.
std::string formatFloat(float value, bool forJson) {
  if (std::isnan(value)) return forJson ? "null" : "nan";
  if (std::isinf(value)) return forJson ? "null" : (value > 0 ? "inf" : "-inf");
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string s(buf, p);
  // to_chars writes 3.0f as "3", so without the suffix it would look like an int; "1e+30" has its
  // e already.
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

std::string formatStoreValue(const eng::StoreValue* value) {
  if (!value) return {};
  if (auto* i = std::get_if<int>(value)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(value)) return formatFloat(*f, false);
  return std::get<std::string>(*value);
}

std::string dumpStoreJson(const eng::Store& store) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : store.all()) {
    if (!first) out += ",";
    first = false;
    out += nlohmann::json(key).dump() + ":";
    if (auto* i = std::get_if<int>(&value))
      out += std::to_string(*i);
    else if (auto* f = std::get_if<float>(&value))
      out += formatFloat(*f, true);
    else
      out += nlohmann::json(std::get<std::string>(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return out + "}";
}

}  // namespace gf::sim
