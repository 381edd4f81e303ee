// The kept draw list against a plain walk of the tree: after every kind of change to a
// tree it has already listed (moves, new parents, new sibling order, hiding, tints,
// switched-off parts, sorting changes, new and removed parts and objects, particles
// coming and going) it lists exactly what a walk from scratch finds, to the last bit of
// every place, and hit tests pick the same object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/sprites.h"
#include "engine/ui.h"
#include "tests/engine/test_world.h"

using enginetest::TestWorld;

namespace {

// The walk the draw list must agree with: every object visited each time, its world
// values read through the transform's own calls.
std::vector<eng::DrawItem> walkedList(const eng::World& world) {
  std::vector<eng::DrawItem> out;
  // Counts listed items only, in tree order, and later breaks ties between items of the same layer
  // and order.
  int sequence = 0;
  // A std::function because the lambda calls itself. The canvas is passed by value, so one found
  // in a branch applies to that branch and not to its siblings.
  std::function<void(const eng::GameObject&, const eng::Canvas*)> visit = [&](const eng::GameObject& o,
                                                                              const eng::Canvas* canvas) {
    // Returning here skips the children too, so a hidden or dying object takes its whole subtree
    // out of the list.
    if (!o.activeInHierarchy() || o.destroyPending()) return;
    // The nearest enabled canvas wins for this object and everything below it; a disabled one
    // leaves the outer canvas in force.
    if (auto* c = o.get<eng::Canvas>(); c && c->enabled()) canvas = c;
    const eng::Transform& t = o.transform();
    const eng::Vec3 scale = t.lossyScale();
    for (const auto& comp : o.components()) {
      if (comp->destroyed() || !comp->enabled()) continue;
      eng::DrawItem item;
      item.object = &o;
      item.component = comp.get();
      item.animator = o.get<eng::Animator>();
      item.position = t.position();
      item.rotation = t.worldRotationZ();
      // Can be negative when an object is mirrored by a scale of -1, and the sign is kept because
      // the list is compared bit for bit.
      item.size = {t.size.x * scale.x, t.size.y * scale.y};
      // Images and texts take their sorting from the canvas; sprites and particle systems
      // overwrite both values with their own further down.
      if (canvas) {
        item.layer = world.sortingLayerIndex(canvas->sortingLayer);
        item.order = canvas->sortingOrder;
      }
      if (auto* img = dynamic_cast<const eng::Image*>(comp.get())) {
        item.kind = eng::DrawKind::Image;
        item.alpha = img->color.a;
        item.hittable = img->raycastTarget;
      } else if (auto* txt = dynamic_cast<const eng::Text*>(comp.get())) {
        item.kind = eng::DrawKind::Text;
        item.alpha = txt->color.a;
        item.hittable = txt->raycastTarget;
      } else if (auto* sr = dynamic_cast<const eng::SpriteRenderer*>(comp.get())) {
        item.kind = eng::DrawKind::Sprite;
        item.layer = world.sortingLayerIndex(sr->sortingLayer);
        item.order = sr->sortingOrder;
        item.alpha = sr->color.a;
        item.hittable = sr->raycastTarget;
        // A sprite without a size of its own takes its picture's. In the scene below a 60 x 30
        // fish under the school's scale of 1.5 and 0.75 is listed as 90 x 22.5.
        if (t.size.x == 0 && t.size.y == 0) {
          const eng::Vec2 s = world.sprites().size(sr->sprite);
          item.size = {s.x * scale.x, s.y * scale.y};
        }
      } else if (auto* ps = dynamic_cast<const eng::ParticleSystem*>(comp.get())) {
        // Leaves before the sequence is counted, so an idle particle system takes no number and
        // the items after it move up by one.
        if (ps->particles().empty()) continue;
        item.kind = eng::DrawKind::Particles;
        item.layer = world.sortingLayerIndex(ps->sortingLayer);
        item.order = ps->sortingOrder;
      } else {
        // Canvases, animators and other parts that draw nothing get neither an item nor a sequence
        // number.
        continue;
      }
      item.sequence = sequence++;
      out.push_back(item);
    }
    // Children come after their parent's own parts, so at equal layer and order a child is drawn
    // over its parent.
    for (const auto* ch : o.children()) visit(*ch, canvas);
  };
  for (const auto* r : world.roots()) visit(*r, nullptr);
  // Layer first, then order, then tree position. The sequence is unique, so no two items tie and
  // there is exactly one right result to compare with.
  std::stable_sort(out.begin(), out.end(), [](const eng::DrawItem& a, const eng::DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  return out;
}

eng::GameObject* walkedHit(const eng::World& world, eng::Vec2 p) {
  const auto items = walkedList(world);
  // Runs from the back of the sorted list, because the last item drawn lies on top and should take
  // the tap.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // fabs keeps mirrored objects tappable, and an object without width or height is never hit.
    // The box ignores rotation: a turned fish is still tested by its upright width and height,
    // edges included.
    const float hw = std::fabs(it->size.x) / 2, hh = std::fabs(it->size.y) / 2;
    if (it->hittable && hw > 0 && hh > 0 && std::fabs(p.x - it->position.x) <= hw &&
        std::fabs(p.y - it->position.y) <= hh)
      return const_cast<eng::GameObject*>(it->object);
  }
  return nullptr;
}

// Stricter than ==: 0.0 and -0.0 count as different, and a NaN equals the same NaN. A kept value
// must therefore come from the same arithmetic as a fresh one, not merely be close.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string describe(const eng::DrawItem& d) {
  return d.object->path() + " kind " + std::to_string(static_cast<int>(d.kind)) + " layer " +
         std::to_string(d.layer) + " order " + std::to_string(d.order) + " seq " + std::to_string(d.sequence);
}

// The kept list (built again, as a frame does) item for item against the walk.
void expectSameAsWalk(eng::DrawList& kept, const eng::World& world, const std::string& step) {
  SCOPED_TRACE(step);
  const auto& got = kept.build(world);
  const auto want = walkedList(world);
  // Stops this check before the loop, which indexes both lists by the same i. An ASSERT leaves
  // only this function, so the calling test still goes on to its next step.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    const eng::DrawItem &g = got[i], &w = want[i];
    // Fatal, unlike most checks below: once the objects differ the lists are out of step, and
    // comparing the remaining fields would only add noise.
    ASSERT_EQ(g.object, w.object) << i << ": " << describe(g) << " / " << describe(w);
    ASSERT_EQ(g.component, w.component) << i;
    EXPECT_EQ(g.kind, w.kind) << i;
    EXPECT_EQ(g.layer, w.layer) << i;
    EXPECT_EQ(g.order, w.order) << i;
    EXPECT_EQ(g.sequence, w.sequence) << i;
    EXPECT_TRUE(sameBits(g.position.x, w.position.x) && sameBits(g.position.y, w.position.y) &&
                sameBits(g.position.z, w.position.z))
        << i << ": " << describe(g);
    EXPECT_TRUE(sameBits(g.size.x, w.size.x) && sameBits(g.size.y, w.size.y)) << i << ": " << describe(g);
    EXPECT_TRUE(sameBits(g.rotation, w.rotation)) << i;
    EXPECT_EQ(g.alpha, w.alpha) << i;
    EXPECT_EQ(g.hittable, w.hittable) << i;
    EXPECT_EQ(g.animator, w.animator) << i;
  }
  // Taps on a grid over the whole scene, through the kept list, a fresh one and the
  // world's own (kept between taps).
  for (float x = -400; x <= 400; x += 25)
    for (float y = -300; y <= 300; y += 25) {
      // Walks the whole tree anew for each of the 33 x 25 = 825 points, so a larger scene or a
      // finer grid slows every step of these tests.
      eng::GameObject* want = walkedHit(world, {x, y});
      ASSERT_EQ(kept.hit(world, {x, y}), want) << "at " << x << ", " << y;
      ASSERT_EQ(eng::hitTest(world, {x, y}), want) << "at " << x << ", " << y;
    }
}

// A small tank with the cases the list has to tell apart: nested scales, equal sorting orders, a
// canvas with children and a particle system. The world in t owns the objects, so the pointers
// hold only until their object is destroyed.
struct Scene {
  TestWorld t;
  eng::GameObject *tank, *school, *fishA, *fishB, *fishC, *ui, *button, *label, *bubbles;
  Scene() {
    eng::World& w = t.world;
    w.sortingLayers = {"Default", "Fish", "UI"};
    w.sprites().add("fish", {{60, 30}, {}});
    w.sprites().add("whale", {{140, 70}, {}});
    tank = w.create("tank");
    // As large as the grid of taps, so a tap that misses everything else still has the tank behind
    // it to find.
    tank->transform().size = {800, 600};
    tank->add<eng::Image>()->raycastTarget = true;
    school = w.create("school", tank);
    // Uneven offsets and a different scale per axis make the children's places depend on real
    // arithmetic. Fish a, at 10, 20 in the school, ends up at -30.5 + 15 = -15.5 and 12.25 + 15 =
    // 27.25.
    school->transform().localPosition() = {-30.5f, 12.25f, 0};
    school->transform().localScale = {1.5f, 0.75f, 1};
    auto fish = [&](const char* name, eng::Vec3 at, int order) {
      eng::GameObject* f = w.create(name, school);
      f->transform().localPosition() = at;
      auto* sr = f->add<eng::SpriteRenderer>();
      sr->sprite = "fish";
      sr->sortingLayer = "Fish";
      sr->sortingOrder = order;
      sr->raycastTarget = true;
      return f;
    };
    // Fish a and c share order 3, so only their place in the tree puts c above a; b, with order 1,
    // lies under both although it was made second.
    fishA = fish("a", {10, 20, 0}, 3);
    fishB = fish("b", {40, 25, 0}, 1);
    fishC = fish("c", {-90.3f, -60.7f, 0}, 3);
    bubbles = w.create("bubbles", fishC);
    auto* ps = bubbles->add<eng::ParticleSystem>();
    ps->sortingLayer = "Fish";
    ps->burst = 5;
    ui = w.create("ui");
    // The button and label set no layer themselves and get UI only through this canvas, so
    // switching it off or removing it must move both.
    auto* canvas = ui->add<eng::Canvas>();
    canvas->sortingLayer = "UI";
    button = w.create("button", ui);
    button->transform().localPosition() = {200, -200, 0};
    button->transform().size = {160, 80};
    button->add<eng::Image>();
    label = w.create("label", button);
    label->transform().size = {120, 40};
    label->add<eng::Text>()->text = "Feed";
  }
};

TEST(DrawListKept, EveryChangeListsAndHitsAsAFreshWalk) {
  Scene s;
  eng::World& w = s.t.world;
  eng::DrawList kept;
  expectSameAsWalk(kept, w, "first build");
  s.t.frames(2);
  expectSameAsWalk(kept, w, "unchanged frames");

  auto sr = [](eng::GameObject* o) { return o->get<eng::SpriteRenderer>(); };
  // The changes run in this order on one scene and pile up, so rows cannot be moved freely: the
  // animator row must precede its removal, and no row after the one that destroys fish b may use
  // that pointer.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a fish moved", [&] { s.fishA->transform().localPosition() = {-120.125f, 33.5f, 0}; }},
      {"the school moved, scaled and turned",
       [&] {
         // Only the parent is written, yet the world place, size and rotation of each fish under
         // it change, which a list that looked at the fish alone would miss.
         s.school->transform().localPosition().x += 17.3f;
         s.school->transform().localScale = {0.5f, 2, 1};
         s.school->transform().localEuler.z = 33;
       }},
      {"a fish mirrored by its scale", [&] { s.fishB->transform().localScale.x = -1; }},
      {"a fish given a size of its own", [&] { s.fishB->transform().size = {90, 45}; }},
      {"a fish's picture changed", [&] { sr(s.fishC)->sprite = "whale"; }},
      {"a fish re-tinted and made untappable",
       [&] {
         sr(s.fishA)->color.a = 0.25f;
         sr(s.fishB)->raycastTarget = false;
       }},
      {"sorting orders and layers changed",
       [&] {
         // From 3 to -4 puts fish a below b, while the canvas's new order has to reach the button
         // and label, whose own parts were not touched.
         sr(s.fishA)->sortingOrder = -4;
         sr(s.fishC)->sortingLayer = "Default";
         s.ui->get<eng::Canvas>()->sortingOrder = 2;
       }},
      {"siblings re-ordered", [&] { s.fishC->setSiblingIndex(0); }},
      {"a fish moved to another parent", [&] { s.fishA->setParent(s.tank); }},
      {"a fish moved to another parent keeping its place", [&] { s.fishB->setParent(s.ui, true); }},
      {"a fish hidden", [&] { s.fishC->setActive(false); }},
      {"the fish shown again", [&] { s.fishC->setActive(true); }},
      {"a whole subtree hidden", [&] { s.school->setActive(false); }},
      {"the subtree shown again", [&] { s.school->setActive(true); }},
      {"a part switched off", [&] { sr(s.fishC)->setEnabled(false); }},
      {"the part switched on", [&] { sr(s.fishC)->setEnabled(true); }},
      {"the canvas switched off", [&] { s.ui->get<eng::Canvas>()->setEnabled(false); }},
      {"the canvas switched on", [&] { s.ui->get<eng::Canvas>()->setEnabled(true); }},
      {"particles emitted", [&] { s.bubbles->get<eng::ParticleSystem>()->Play(); }},
      {"particles cleared", [&] { s.bubbles->get<eng::ParticleSystem>()->Clear(); }},
      {"a part added to a listed object", [&] { s.fishA->add<eng::Image>()->color.a = 0.5f; }},
      {"an animator added", [&] { s.fishC->add<eng::Animator>(); }},
      {"the animator removed", [&] { s.fishC->removeComponent(s.fishC->get<eng::Animator>()); }},
      {"a part removed", [&] { s.label->removeComponent(s.label->get<eng::Text>()); }},
      {"an object made", [&] {
         eng::GameObject* o = w.create("coin", s.school);
         o->transform().size = {30, 30};
         o->add<eng::Image>();
       }},
      {"a subtree copied", [&] { (void)w.instantiate(*s.button, s.ui); }},
      {"an object destroyed", [&] { w.destroy(s.fishB); }},
      {"the sorting layers renamed", [&] { w.sortingLayers = {"Default", "UI", "Fish"}; }},
      {"a second canvas added behind the first", [&] { s.ui->add<eng::Canvas>()->sortingOrder = 7; }},
      {"the first canvas removed", [&] { s.ui->removeComponent(s.ui->get<eng::Canvas>()); }},
  };
  for (const auto& [name, change] : changes) {
    // Checked twice: straight after the change, when no frame has run that could have brought the
    // kept list up to date, and again after one.
    change();
    expectSameAsWalk(kept, w, name + " (before the frame)");
    s.t.frames(1);
    expectSameAsWalk(kept, w, name + " (after the frame)");
  }
}

TEST(DrawListKept, OrdersChangedByAFewOrByAllAtOnceSortAsAFreshWalk) {
  TestWorld t;
  t.world.sprites().add("fish", {{60, 30}, {}});
  eng::GameObject* school = t.world.create("school");
  std::vector<eng::SpriteRenderer*> fish;
  for (int i = 0; i < 300; ++i) {
    eng::GameObject* f = t.world.create("f" + std::to_string(i), school);
    // 20 columns and 15 rows, 30 apart. The fish are 60 wide, so neighbours in a row overlap and
    // the tapped fish depends on the sorting order.
    f->transform().localPosition() = {static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 30 - 200, 0};
    fish.push_back(f->add<eng::SpriteRenderer>());
    fish.back()->sprite = "fish";
    fish.back()->sortingOrder = i;
    fish.back()->raycastTarget = true;
  }
  eng::DrawList kept;
  expectSameAsWalk(kept, t.world, "in tree order");
  // A small disturbance of a sorted list: two neighbours trade places, and fish 200 goes from the
  // middle to the very front with -1.
  std::swap(fish[10]->sortingOrder, fish[11]->sortingOrder);
  fish[200]->sortingOrder = -1;
  expectSameAsWalk(kept, t.world, "a few passing each other");
  for (int i = 0; i < 300; ++i) fish[static_cast<std::size_t>(i)]->sortingOrder = -i;
  expectSameAsWalk(kept, t.world, "all turned round");
  // 7919 and 300 share no factor, so this deals out each order from 0 to 299 once: fish 1 gets
  // 119, fish 2 gets 238, fish 3 gets 57.
  for (int i = 0; i < 300; ++i) fish[static_cast<std::size_t>(i)]->sortingOrder = (i * 7919) % 300;
  expectSameAsWalk(kept, t.world, "all shuffled");
  // Two changes within one build: the list shrinks to 299 items while fish 6, at 1000, passes all
  // the others to the end.
  fish[5]->gameObject().setActive(false);
  fish[6]->sortingOrder = 1000;
  expectSameAsWalk(kept, t.world, "one fewer and one moved");
}

TEST(DrawListKept, AnotherWorldAtTheSameAddressIsWalkedAfresh) {
  // The optional builds its Scene in its own storage, so the second one takes the place of the
  // first, while the kept list outlives the objects it listed.
  std::optional<Scene> scene;
  scene.emplace();
  eng::DrawList kept;
  expectSameAsWalk(kept, scene->t.world, "first world");
  // The same scene made again the same way: as many changes to its tree, perhaps at the
  // same address, but other objects.
  scene.reset();
  scene.emplace();
  // Fish a stood at 10 in the first scene, so a list carried over from there would differ from the
  // walk even if the new objects landed at the old addresses.
  scene->fishA->transform().localPosition().x = 77;
  expectSameAsWalk(kept, scene->t.world, "second world");
}

}  // namespace
