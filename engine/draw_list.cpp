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
// What a component is to the draw list: one of the drawn kinds (their DrawKind), a
// canvas, an animator, or nothing.
enum Role : std::int8_t { kImage, kText, kSprite, kParticles, kCanvas, kAnimator, kNone };
static_assert(kImage == static_cast<int>(DrawKind::Image) && kText == static_cast<int>(DrawKind::Text) &&
              kSprite == static_cast<int>(DrawKind::Sprite) && kParticles == static_cast<int>(DrawKind::Particles));

Role roleFromType(const Component& c) {
  if (dynamic_cast<const Image*>(&c)) return kImage;
  if (dynamic_cast<const Text*>(&c)) return kText;
  if (dynamic_cast<const SpriteRenderer*>(&c)) return kSprite;
  if (dynamic_cast<const ParticleSystem*>(&c)) return kParticles;
  if (dynamic_cast<const Canvas*>(&c)) return kCanvas;
  if (dynamic_cast<const Animator*>(&c)) return kAnimator;
  return kNone;
}

// A lambda, so that sorting inlines it.
constexpr auto drawnBefore = [](const DrawItem& a, const DrawItem& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  return a.sequence < b.sequence;
};
}  // namespace

void DrawList::refresh(const World& world) {
  if (world_ == &world && version_ == world.treeVersion()) return;
  world_ = &world;
  version_ = world.treeVersion();
  entries_.clear();
  // Depth first in tree order; hidden and dying objects hide their whole subtree. An
  // object's canvas and animator are its first of each not destroyed (as get<T>() finds
  // them), its canvas counting while switched on.
  struct Walk {
    std::vector<Entry>& out;
    void visit(const GameObject& o, const Canvas* canvas) {
      if (!o.activeInHierarchy() || o.destroyPending()) return;
      const Canvas* own = nullptr;
      const Animator* animator = nullptr;
      const std::size_t first = out.size();
      for (const auto& comp : o.components()) {
        const Component& c = *comp;
        if (c.drawRole_ < 0) c.drawRole_ = roleFromType(c);
        const auto role = static_cast<Role>(c.drawRole_);
        if (role == kCanvas) {
          if (!own && !c.destroyed()) own = static_cast<const Canvas*>(&c);
        } else if (role == kAnimator) {
          if (!animator && !c.destroyed()) animator = static_cast<const Animator*>(&c);
        } else if (role != kNone) {
          out.push_back({&o, &c, nullptr, nullptr, static_cast<DrawKind>(role)});
        }
      }
      if (own && own->enabled()) canvas = own;
      for (std::size_t i = first; i < out.size(); ++i) {
        out[i].canvas = canvas;
        out[i].animator = animator;
      }
      for (const auto* ch : o.children()) visit(*ch, canvas);
    }
  };
  Walk walk{entries_};
  for (const auto* r : world.roots()) walk.visit(*r, nullptr);
}

void DrawList::fill(const World& world) {
  refresh(world);
  items_.clear();
  items_.reserve(entries_.size());
  int sequence = 0;
  const GameObject* placed = nullptr;  // the object whose world values are below
  Vec3 pos, scale;
  float rot = 0;
  for (const Entry& e : entries_) {
    const GameObject& o = *e.object;
    const Component* comp = e.component;
    // The tree's version changes with every show, hide, switch and removal; these
    // checks are what the walk itself would skip.
    if (!o.activeInHierarchy() || o.destroyPending() || comp->destroyed() || !comp->enabled()) continue;
    const Transform& t = o.transform();
    if (placed != &o) {
      t.worldPlacement(pos, scale, rot);
      placed = &o;
    }
    DrawItem item;
    item.kind = e.kind;
    item.object = &o;
    item.component = comp;
    item.animator = e.animator;
    item.position = pos;
    item.rotation = rot;
    item.size = {t.size.x * scale.x, t.size.y * scale.y};
    if (e.canvas) {
      item.layer = world.sortingLayerIndex(e.canvas->sortingLayer);
      item.order = e.canvas->sortingOrder;
    }
    switch (e.kind) {
      case DrawKind::Image: {
        const auto& img = static_cast<const Image&>(*comp);
        item.alpha = img.color.a;
        item.hittable = img.raycastTarget;
        break;
      }
      case DrawKind::Text: {
        const auto& txt = static_cast<const Text&>(*comp);
        item.alpha = txt.color.a;
        item.hittable = txt.raycastTarget;
        break;
      }
      case DrawKind::Sprite: {
        const auto& sr = static_cast<const SpriteRenderer&>(*comp);
        item.layer = world.sortingLayerIndex(sr.sortingLayer);
        item.order = sr.sortingOrder;
        item.alpha = sr.color.a;
        item.hittable = sr.raycastTarget;
        if (t.size.x == 0 && t.size.y == 0) {
          Vec2 s = world.sprites().size(sr.sprite);
          item.size = {s.x * scale.x, s.y * scale.y};
        }
        break;
      }
      case DrawKind::Particles: {
        const auto& ps = static_cast<const ParticleSystem&>(*comp);
        if (ps.particles().empty()) continue;
        item.layer = world.sortingLayerIndex(ps.sortingLayer);
        item.order = ps.sortingOrder;
        break;
      }
    }
    item.sequence = sequence++;
    items_.push_back(item);
  }
}

const std::vector<DrawItem>& DrawList::build(const World& world) {
  fill(world);
  // Tree order breaks every tie, so no two items are equal and only one order is sorted.
  // Most frames draw in last frame's order (as many items, the same places in it): that
  // is checked in one pass, and only a changed order is sorted again.
  const std::size_t n = items_.size();
  auto before = [this](std::uint32_t a, std::uint32_t b) { return drawnBefore(items_[a], items_[b]); };
  bool sorted = order_.size() == n;
  for (std::size_t k = 1; sorted && k < n; ++k) sorted = before(order_[k - 1], order_[k]);
  if (!sorted && order_.size() == n) {
    // A few items changed places (fish passing each other): last frame's order is put
    // right by insertion, unless that turns out to be long.
    const std::size_t budget = 8 * n + 64;
    std::size_t moves = 0;
    for (std::size_t k = 1; k < n && moves <= budget; ++k) {
      const std::uint32_t v = order_[k];
      std::size_t j = k;
      for (; j > 0 && before(v, order_[j - 1]) && ++moves <= budget; --j) order_[j] = order_[j - 1];
      order_[j] = v;
    }
    sorted = moves <= budget;
  }
  if (!sorted) {
    if (order_.size() != n) {
      order_.resize(n);
      for (std::size_t i = 0; i < n; ++i) order_[i] = static_cast<std::uint32_t>(i);
    }
    std::sort(order_.begin(), order_.end(), before);
  }
  sorted_.resize(n);
  for (std::size_t k = 0; k < n; ++k) sorted_[k] = items_[order_[k]];
  return sorted_;
}

GameObject* DrawList::hit(const World& world, Vec2 point) {
  fill(world);
  const DrawItem* top = nullptr;
  for (const DrawItem& it : items_) {
    if (!it.hittable || (top && drawnBefore(it, *top))) continue;
    float hw = std::fabs(it.size.x) / 2, hh = std::fabs(it.size.y) / 2;
    if (hw <= 0 || hh <= 0) continue;
    if (std::fabs(point.x - it.position.x) <= hw && std::fabs(point.y - it.position.y) <= hh) top = &it;
  }
  return top ? const_cast<GameObject*>(top->object) : nullptr;
}

std::vector<DrawItem> buildDrawList(const World& world) {
  DrawList list;
  return list.build(world);
}

GameObject* hitTest(const World& world, Vec2 point) {
  DrawList list;
  return list.hit(world, point);
}

}  // namespace eng
