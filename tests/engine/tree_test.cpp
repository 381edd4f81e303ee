// Object tree: paths, sibling order, handles after destroy, copies with remapped handles,
// and taps through the hit test.
#include <gtest/gtest.h>

#include "engine/ui.h"
#include "tests/engine/test_world.h"

using enginetest::TestWorld;

namespace {
// Hands both of its handles to the visitor, so the copy test can tell a handle that must follow
// the copy from one that must stay as it is.
struct Holder : eng::ComponentT<Holder> {
  static constexpr const char* kTypeName = "Holder";
  eng::ObjRef mark;     // points inside the copied subtree
  eng::ObjRef outside;  // points elsewhere
  void visitRefs(const eng::RefVisitor& v) override {
    v(mark);
    v(outside);
  }
};
}  // namespace

TEST(Tree, PathsOrderAndHandles) {
  TestWorld t;
  auto* canvas = t.world.create("Canvas");
  auto* shop = t.world.create("Shop", canvas);
  auto* buy = t.world.create("BuyBtn", shop);
  auto* other = t.world.create("Other", canvas);
  EXPECT_EQ(t.world.find("Canvas/Shop/BuyBtn"), buy);
  EXPECT_EQ(buy->path(), "Canvas/Shop/BuyBtn");
  EXPECT_EQ(t.world.find("Canvas/Nope"), nullptr);
  // Other was created after Shop, so it only becomes child 0 if the reorder works.
  other->setSiblingIndex(0);
  EXPECT_EQ(canvas->child(0), other);
  shop->setActive(false);
  EXPECT_EQ(t.world.find("Canvas/Shop/BuyBtn"), buy) << "inactive objects are found by path";

  // Taken on the grandchild while it is alive: destroying Shop must also invalidate handles to
  // objects below it.
  eng::ObjRef ref = buy->ref();
  // Destruction is deferred: Canvas keeps two children until the next step ends, then only Other
  // is left.
  t.world.destroy(shop);
  EXPECT_EQ(canvas->childCount(), 2) << "still a child until the end of the frame";
  t.frames(1);
  EXPECT_EQ(canvas->childCount(), 1);
  EXPECT_FALSE(ref);
  auto* reuse = t.world.create("new");  // may reuse the slot
  // Even if the new object lands in the freed slot, the old handle must not resolve to it.
  EXPECT_NE(ref.get(), reuse);
}

TEST(Tree, InstantiateCopiesSubtreeAndRemapsInnerHandles) {
  TestWorld t;
  auto* scene = t.world.create("scene");
  auto* tmpl = t.world.create("FishToInst", scene);
  auto* mark = t.world.create("selection", tmpl);
  mark->setActive(false);
  auto* h = tmpl->add<Holder>();
  h->mark = mark->ref();
  h->outside = scene->ref();
  tmpl->transform().localScale = {2, 2, 1};

  auto* copy = t.world.instantiate(*tmpl, scene);
  auto* ch = copy->get<Holder>();
  // Stops the test here if the component was not copied, since the lines below dereference it.
  ASSERT_NE(ch, nullptr);
  // The copy's only child is the counterpart of mark, so the inner handle must lead there and not
  // back into the template.
  EXPECT_EQ(ch->mark.get(), copy->child(0));
  EXPECT_NE(ch->mark.get(), mark);
  EXPECT_EQ(ch->outside.get(), scene);
  EXPECT_FALSE(copy->child(0)->activeSelf());
  EXPECT_EQ(copy->transform().localScale, (eng::Vec3{2, 2, 1}));
  // The template and its copy, side by side under scene.
  EXPECT_EQ(scene->childCount(), 2);
}

TEST(Tree, TapHitsTopmostAndBubblesToParent) {
  TestWorld t;
  auto* canvas = t.world.create("Canvas");
  canvas->add<eng::Canvas>();
  auto* fishBtn = t.world.create("fish", canvas);
  fishBtn->transform().size = {200, 100};
  fishBtn->add<eng::Image>();
  int fishTaps = 0, panelTaps = 0;
  fishBtn->add<eng::Button>()->addHandler([&] { ++fishTaps; });
  auto* panel = t.world.create("panel", canvas);  // later sibling: drawn above
  panel->transform().localPosition() = {150, 0, 0};
  panel->transform().size = {200, 200};
  panel->add<eng::Image>();
  panel->add<eng::Button>()->addHandler([&] { ++panelTaps; });
  auto* label = t.world.create("label", panel);
  label->transform().size = {100, 50};
  label->add<eng::Image>();  // hit, has no handler: bubbles to panel

  // With rectangles centred on their positions, fish spans x -100 to 100, panel 50 to 250 and
  // label 100 to 200. So -80 meets only fish, 150 lands on label and bubbles to panel, and 60 lies
  // where fish and panel overlap.
  EXPECT_TRUE(t.world.tapAt({-80, 0}));
  EXPECT_TRUE(t.world.tapAt({150, 0}));
  EXPECT_TRUE(t.world.tapAt({60, 0})) << "overlap goes to the panel on top";
  EXPECT_FALSE(t.world.tapAt({900, 900}));
  EXPECT_EQ(fishTaps, 1);
  // One tap bubbled up from label at 150, one came from the overlap at 60.
  EXPECT_EQ(panelTaps, 2);
  // An inactive panel no longer takes hits, so the same point now reaches fish beneath it.
  panel->setActive(false);
  EXPECT_TRUE(t.world.tapAt({60, 0}));
  EXPECT_EQ(fishTaps, 2);
}
