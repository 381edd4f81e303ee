// Drawing order: (sorting layer, sorting order, tree order). UI elements take the layer
// and order of the canvas above them.
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace eng {
namespace {
struct Walker {
  const World& world;
  std::vector<DrawItem>& out;
  int sequence = 0;

  void visit(const GameObject& o, const Canvas* canvas) {
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    if (auto* c = o.get<Canvas>(); c && c->enabled()) canvas = c;
    const Transform& t = o.transform();
    Vec3 scale = t.lossyScale();
    Vec3 pos = t.position();
    float rot = t.worldRotationZ();
    for (const auto& comp : o.components()) {
      if (comp->destroyed() || !comp->enabled()) continue;
      DrawItem item;
      item.object = &o;
      item.component = comp.get();
      item.position = pos;
      item.rotation = rot;
      item.size = {t.size.x * scale.x, t.size.y * scale.y};
      if (canvas) {
        item.layer = world.sortingLayerIndex(canvas->sortingLayer);
        item.order = canvas->sortingOrder;
      }
      if (auto* img = dynamic_cast<const Image*>(comp.get())) {
        item.kind = DrawKind::Image;
        item.alpha = img->color.a;
        item.hittable = img->raycastTarget;
      } else if (auto* txt = dynamic_cast<const Text*>(comp.get())) {
        item.kind = DrawKind::Text;
        item.alpha = txt->color.a;
        item.hittable = txt->raycastTarget;
      } else if (auto* sr = dynamic_cast<const SpriteRenderer*>(comp.get())) {
        item.kind = DrawKind::Sprite;
        item.layer = world.sortingLayerIndex(sr->sortingLayer);
        item.order = sr->sortingOrder;
        item.alpha = sr->color.a;
        item.hittable = sr->raycastTarget;
        if (t.size.x == 0 && t.size.y == 0) {
          Vec2 s = world.sprites().size(sr->sprite);
          item.size = {s.x * scale.x, s.y * scale.y};
        }
      } else if (auto* ps = dynamic_cast<const ParticleSystem*>(comp.get())) {
        if (ps->particles().empty()) continue;
        item.kind = DrawKind::Particles;
        item.layer = world.sortingLayerIndex(ps->sortingLayer);
        item.order = ps->sortingOrder;
      } else {
        continue;
      }
      item.sequence = sequence++;
      out.push_back(item);
    }
    for (const auto* ch : o.children()) visit(*ch, canvas);
  }
};
}  // namespace

std::vector<DrawItem> buildDrawList(const World& world) {
  std::vector<DrawItem> items;
  Walker w{world, items};
  for (const auto* r : world.roots()) w.visit(*r, nullptr);
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  return items;
}

GameObject* hitTest(const World& world, Vec2 point) {
  auto items = buildDrawList(world);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->hittable) continue;
    float hw = std::fabs(it->size.x) / 2, hh = std::fabs(it->size.y) / 2;
    if (hw <= 0 || hh <= 0) continue;
    if (std::fabs(point.x - it->position.x) <= hw && std::fabs(point.y - it->position.y) <= hh)
      return const_cast<GameObject*>(it->object);
  }
  return nullptr;
}

}  // namespace eng
