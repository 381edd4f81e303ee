// Tree printing for the runner's `tree` command.
#include "sim/tree_dump.h"

#include "engine/world.h"

namespace gf::sim {
namespace {
// Walks the tree depth first, appending each object's line to one shared string before those of
// its children. An object waiting to be destroyed returns before anything is written, so its whole
// subtree is left out too.
void print(const eng::GameObject& o, int depth, std::string& out) {
  if (o.destroyPending()) return;
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  if (!o.activeSelf()) out += "*";
  out += o.name();
  if (o.tag() != "Untagged") out.append(" #").append(o.tag());
  bool first = true;
  for (const auto& c : o.components()) {
    if (c->destroyed()) continue;
    // Skipped components leave first set, so an object with none left gets no empty brackets.
    out.append(first ? " [" : ",").append(c->enabled() ? "" : "-").append(c->typeName());
    first = false;
  }
  if (!first) out.append("]");
  out += "\n";
  for (const auto* ch : o.children()) print(*ch, depth + 1, out);
}
}  // namespace

std::string dumpTree(const eng::World& world, const eng::GameObject* root) {
  std::string out;
  if (root) {
    print(*root, 0, out);
  } else {
    for (const auto* r : world.roots()) print(*r, 0, out);
  }
  return out;
}

}  // namespace gf::sim
