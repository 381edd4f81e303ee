// Argument conversions of operations called by name.
#include "engine/ops.h"

namespace eng {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::Text: return "text";
    case ArgKind::Object: return "object";
  }
  // Reached only if kind holds a value outside the enumerators, as each named one returns above.
  return "?";
}

int argAsInt(const OpArg& arg) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2; the truncated value must fit an int.
  if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  return 0;
}
float argAsFloat(const OpArg& arg) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  return 0.0f;
}
// Numbers are not formatted: an int 5 comes back as empty text, not "5".
std::string argAsText(const OpArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  return {};
}
ObjRef argAsObject(const OpArg& arg) {
  if (auto* o = std::get_if<ObjRef>(&arg)) return *o;
  return {};
}

}  // namespace eng
