// Finds a component again by its object and id, as the world's queues hold them.
#pragma once
#include <cstdint>

#include "engine/object.h"

namespace eng {

// The component, or null when the object or the component is gone.
inline Component* liveComponent(ObjRef object, std::uint64_t id) {
  GameObject* o = object.get();
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (c->id() == id) return c->destroyed() ? nullptr : c.get();
  return nullptr;
}

}  // namespace eng
