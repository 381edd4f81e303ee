// The frame's drawables in drawing order (back to front), shared by the frontend's
// renderer and the engine's tap hit test so that what is seen on top is what is hit.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace eng {

class World;
class GameObject;
class Component;
class Canvas;
class Animator;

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
  const Animator* animator = nullptr;  // the object's (first) animator, if it has one
};

// A draw list kept from frame to frame. Which components draw, in tree order and under
// which canvas, is found by walking the tree only when the tree changed since the last
// build (World::treeVersion); otherwise a build reads just the drawables' own values
// (place, size, colour, order) into storage kept from the last frame. The items are
// exactly those of a fresh walk.
class DrawList {
 public:
  // Every visible drawable of active objects, back to front. Valid until the next call.
  const std::vector<DrawItem>& build(const World& world);
  // The topmost hittable item's object at a world point, or null (the last of the
  // built order that holds it, found without sorting).
  [[nodiscard]] GameObject* hit(const World& world, Vec2 point);

 private:
  // One component that may draw, in tree order, with the canvas above it.
  struct Entry {
    const GameObject* object = nullptr;
    const Component* component = nullptr;
    const Canvas* canvas = nullptr;
    const Animator* animator = nullptr;
    DrawKind kind = DrawKind::Image;
  };
  void refresh(const World& world);
  void fill(const World& world);

  const World* world_ = nullptr;
  std::uint64_t version_ = 0;
  std::vector<Entry> entries_;
  std::vector<DrawItem> items_;           // in tree order
  std::vector<std::uint32_t> order_;      // drawing order: indices into items_
  std::vector<DrawItem> sorted_;          // in drawing order
};

// A fresh walk of the whole tree (for one-off readers; frame loops keep a DrawList).
[[nodiscard]] std::vector<DrawItem> buildDrawList(const World& world);

// The topmost hittable item's object at a world point, or null, from a fresh walk.
[[nodiscard]] GameObject* hitTest(const World& world, Vec2 point);

}  // namespace eng
