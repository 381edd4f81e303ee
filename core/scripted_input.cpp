// Taps and operation calls by path.
#include "core/scripted_input.h"

#include <charconv>
#include <cstdlib>

#include "engine/world.h"

namespace gf {
// Turns text commands into taps and operation calls on a world's objects. tapByPath and callByPath
// both resolve a path first, and on a refusal they write a message to *error, which must not be
// null, and return false. When the action goes through, they flush the world's deferred work
// before returning true, so it is done before the caller's next command. callByPath leans on the
// two parsers to turn argument text into the kind the operation declares.
bool parseIntArg(const std::string& s, int* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  // Stopping early is a failure: "12x" parses 12 but leaves p at the x.
  return ec == std::errc() && p == s.data() + s.size();
}

bool parseFloatArg(const std::string& s, float* out) {
  // With empty text strtof would leave end at the start, which is also the end of the text, and
  // the check below would accept it as 0.
  if (s.empty()) return false;
  char* end = nullptr;
  *out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

bool tapByPath(eng::World& world, const std::string& path, bool* used, std::string* error) {
  eng::GameObject* target = world.find(path);
  if (!target) {
    *error = "no object at " + path;
    return false;
  }
  if (!target->activeInHierarchy()) {
    *error = path + " is not shown";
    return false;
  }
  const bool took = world.tapObject(*target);
  // A tap that no control took still counts as delivered: the call returns true and just *used is
  // false.
  if (used) *used = took;
  world.flushDeferred();
  return true;
}

bool callByPath(eng::World& world, const std::string& path, const std::string& op, const std::string& arg,
                std::string* error) {
  eng::GameObject* target = world.find(path);
  if (!target) {
    *error = "no object at " + path;
    return false;
  }
  eng::Component* comp = nullptr;
  const eng::OpEntry* entry = nullptr;
  for (const auto& c : target->components()) {
    // Skipping destroyed components lets a live one further down the list answer for the same
    // operation.
    if (c->destroyed()) continue;
    if (const eng::OpEntry* e = c->ops().find(op)) {
      comp = c.get();
      entry = e;
      break;
    }
  }
  if (!entry) {
    *error = path + " has no operation " + op;
    return false;
  }
  eng::OpArg value;
  switch (entry->kind) {
    case eng::ArgKind::None:
      // A stray argument is refused, not dropped, so a mistaken script line shows up.
      if (!arg.empty()) {
        *error = op + " takes no argument";
        return false;
      }
      break;
    case eng::ArgKind::Int: {
      int v;
      if (!parseIntArg(arg, &v)) {
        *error = op + " takes an int argument";
        return false;
      }
      value = v;
      break;
    }
    case eng::ArgKind::Float: {
      float v;
      if (!parseFloatArg(arg, &v)) {
        *error = op + " takes a float argument";
        return false;
      }
      value = v;
      break;
    }
    case eng::ArgKind::Text: value = arg; break;
    case eng::ArgKind::Object: {
      eng::GameObject* o = world.find(arg);
      if (!o) {
        *error = op + " takes an object path; no object at " + arg;
        return false;
      }
      value = o->ref();
      break;
    }
  }
  entry->call(*comp, value);
  world.flushDeferred();
  return true;
}

}  // namespace gf
