// Operations by name: every component type lists its public operations once, and that
// one table serves delayed and repeating calls, messages sent by name, button wiring
// and the headless runner's `call`.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/handle.h"

namespace eng {

class Component;

enum class ArgKind { None, Int, Float, Text, Object };
using OpArg = std::variant<std::monostate, int, float, std::string, ObjRef>;

[[nodiscard]] const char* argKindName(ArgKind kind);

struct OpEntry {
  std::string name;
  ArgKind kind = ArgKind::None;
  std::function<void(Component&, const OpArg&)> call;
};

class OpTable {
 public:
  [[nodiscard]] const OpEntry* find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  [[nodiscard]] const std::vector<OpEntry>& entries() const { return entries_; }
  void add(OpEntry entry) { entries_.push_back(std::move(entry)); }

 private:
  std::vector<OpEntry> entries_;
};

// Converts an argument to what the operation takes; a missing or mismatched argument
// becomes the kind's zero value (0, 0.0, "", empty handle), as a scene's wiring would.
int argAsInt(const OpArg& arg);
float argAsFloat(const OpArg& arg);
std::string argAsText(const OpArg& arg);
ObjRef argAsObject(const OpArg& arg);

// Fluent registration used inside a component's static registerOps.
template <class T>
class OpBuilder {
 public:
  explicit OpBuilder(OpTable& table) : table_(table) {}
  OpBuilder& op(std::string name, void (T::*fn)()) {
    table_.add({std::move(name), ArgKind::None, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  OpBuilder& op(std::string name, void (T::*fn)(int)) {
    table_.add({std::move(name), ArgKind::Int,
                [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(argAsInt(a)); }});
    return *this;
  }
  OpBuilder& op(std::string name, void (T::*fn)(float)) {
    table_.add({std::move(name), ArgKind::Float,
                [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(argAsFloat(a)); }});
    return *this;
  }
  OpBuilder& op(std::string name, void (T::*fn)(const std::string&)) {
    table_.add({std::move(name), ArgKind::Text,
                [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(argAsText(a)); }});
    return *this;
  }
  OpBuilder& op(std::string name, void (T::*fn)(ObjRef)) {
    table_.add({std::move(name), ArgKind::Object,
                [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(argAsObject(a)); }});
    return *this;
  }

 private:
  OpTable& table_;
};

}  // namespace eng
