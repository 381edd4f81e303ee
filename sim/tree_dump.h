// The object tree as text: one object per line, indented, '*' before inactive ones,
// '#' before the tag, the components in brackets ('-' before a switched-off one).
#pragma once
#include <string>

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace gf::sim {

// The subtree of `root`, or every root object when null.
[[nodiscard]] std::string dumpTree(const eng::World& world, const eng::GameObject* root);

}  // namespace gf::sim
