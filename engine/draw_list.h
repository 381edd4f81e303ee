// The frame's drawables in drawing order (back to front), shared by the frontend's
// renderer and the engine's tap hit test so that what is seen on top is what is hit.
#pragma once
#include <vector>

#include "engine/math.h"

namespace eng {

class World;
class GameObject;
class Component;

enum class DrawKind { Image, Text, Sprite, Particles };

struct DrawItem {
  DrawKind kind = DrawKind::Image;
  const GameObject* object = nullptr;
  const Component* component = nullptr;
  int layer = 0;     // sorting layer index
  int order = 0;     // sorting order within the layer
  int sequence = 0;  // tree order
  Vec3 position;     // world centre
  Vec2 size;         // world size (scale applied; negative x when mirrored)
  float rotation = 0;  // degrees
  float alpha = 1;     // product of nothing but the item's colour for now
  bool hittable = false;
};

// Every visible drawable of active objects, back to front.
[[nodiscard]] std::vector<DrawItem> buildDrawList(const World& world);

// The topmost hittable item's object at a world point, or null.
[[nodiscard]] GameObject* hitTest(const World& world, Vec2 point);

}  // namespace eng
