// Builders of the numbered and named keys.
#include "core/keys.h"

#include <cstdlib>

namespace gf::key {

std::string numbered(std::string_view prefix, int n) {
  std::string key(prefix);
  key += std::to_string(n);
  return key;
}

std::string named(std::string_view prefix, std::string_view name) {
  std::string key(prefix);
  key += name;
  return key;
}

std::string questTaskDone(int page, int taskIndex) {
  return "get" + std::to_string(page) + "chld" + std::to_string(taskIndex);
}

std::string levelStars(int level) {
  // Zero padding as a "000" number format does it: the sign stays in front (-007).
  const long long magnitude = std::llabs(static_cast<long long>(level));
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return std::string("Level.") + (level < 0 ? "-" : "") + digits + ".StarsCount";
}

}  // namespace gf::key
