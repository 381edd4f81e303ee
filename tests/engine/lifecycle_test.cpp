// Lifecycle order: awake, enable, start before the first update, disable and destroy.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene.h"
#include "engine/ui.h"
#include "tests/engine/test_world.h"

using enginetest::Recorder;
using enginetest::TestWorld;

namespace {
// Drives a TestWorld frame by frame and compares the callbacks that components journal with the
// expected order. Recorder and Actor write to a vector owned by the test through a raw pointer, so
// it must stay alive while frames run; Fixed keeps a count instead. Clearing the journal between
// phases limits a comparison to the steps since then. Changes to the tree are asked for between
// frames, or from inside an Update by Spawner and Actor.
struct Spawner : eng::ComponentT<Spawner> {
  static constexpr const char* kTypeName = "Spawner";
  std::vector<std::string>* j = nullptr;
  bool done = false;
  void Update() override {
    if (done) return;
    // Set before the object is made, so later Updates of this spawner return early and a single
    // "late" exists.
    done = true;
    world().create("late")->add<Recorder>(j, "late");
  }
};

struct Fixed : eng::ComponentT<Fixed> {
  static constexpr const char* kTypeName = "Fixed";
  int count = 0;
  void FixedUpdate() override { ++count; }
};

// Notes its Update, then runs a one-off action (showing or hiding another object).
struct Actor : eng::ComponentT<Actor> {
  static constexpr const char* kTypeName = "Actor";
  std::vector<std::string>* j = nullptr;
  std::string name;
  std::function<void()> action;
  void Update() override {
    j->push_back(name);
    // The name is noted before the action runs, so the actor stands ahead of whatever its action
    // reveals. The action is moved into a local first, so the callback may replace the member
    // while running; an empty one tests false and is skipped.
    if (auto a = std::move(action)) a();
  }
};

// Drops entries by substring, so "Update" removes "a:LateUpdate" as well as "a:Update", while
// "LateUpdate" leaves "a:Update" in place.
std::vector<std::string> without(const std::vector<std::string>& j, const std::string& event) {
  std::vector<std::string> out;
  for (auto& e : j)
    if (e.find(event) == std::string::npos) out.push_back(e);
  return out;
}
}  // namespace

TEST(Lifecycle, NormalOrderOfAnObjectOverItsLife) {
  TestWorld t;
  std::vector<std::string> j;
  auto* o = t.world.create("fish");
  o->add<Recorder>(&j, "a");
  EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  t.frames(2);
  EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                                         "a:Update", "a:LateUpdate"}));
  j.clear();
  o->setActive(false);
  t.frames(1);
  o->setActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"a:OnDisable", "a:OnEnable"}));
  j.clear();
  t.world.destroy(o);
  EXPECT_NE(o->ref().get(), nullptr) << "destroy waits for the end of the frame";
  // Taken while o still exists: after the next frame o dangles, but the ref can still be asked and
  // gives null.
  eng::ObjRef ref = o->ref();
  t.frames(1);
  EXPECT_EQ(without(j, "Update"), (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(Lifecycle, InactiveParentDefersAwakeUntilFirstActivation) {
  TestWorld t;
  std::vector<std::string> j;
  auto* parent = t.world.create("panel");
  parent->setActive(false);
  auto* child = t.world.create("button", parent);
  child->add<Recorder>(&j, "b");
  t.frames(1);
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag stays true under a hidden parent, which is why showing the parent alone
  // is enough to wake it.
  EXPECT_TRUE(child->activeSelf());
  parent->setActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
  parent->setActive(false);
  parent->setActive(true);
  t.frames(1);
  EXPECT_EQ(without(j, "Update"), (std::vector<std::string>{"b:Awake", "b:OnEnable", "b:OnDisable", "b:OnEnable",
                                                            "b:Start"}))
      << "Awake and Start run once; OnEnable on every activation";
}

TEST(Lifecycle, BatchWakesWholeSceneTogetherAndObjectsMadeDuringAFrameStartNextFrame) {
  TestWorld t;
  std::vector<std::string> j;
  // Inside a batch, add() does not wake the component; endBatch() then finishes a's Awake and
  // OnEnable before it turns to b.
  t.world.beginBatch();
  t.world.create("a")->add<Recorder>(&j, "a");
  t.world.create("b")->add<Recorder>(&j, "b");
  EXPECT_TRUE(j.empty());
  t.world.endBatch();
  EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));

  // A component made inside another's Update gets Start before its own first Update.
  j.clear();
  // Setting j after add() is early enough, because Spawner first reads it in Update, which waits
  // for a frame.
  t.world.create("spawner")->add<Spawner>()->j = &j;
  t.frames(2);
  // The a and b recorders from the batch write to the same journal, so only entries starting with
  // "late:" are kept.
  auto lateOnly = [&] {
    std::vector<std::string> out;
    for (auto& e : j)
      if (e.rfind("late:", 0) == 0) out.push_back(e);
    return out;
  }();
  // Must stop the test when it fails, since begin() + 4 below would run past the end of a shorter
  // list.
  ASSERT_GE(lateOnly.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lateOnly.begin(), lateOnly.begin() + 4),
            (std::vector<std::string>{"late:Awake", "late:OnEnable", "late:Start", "late:Update"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesButKeepsAwake) {
  TestWorld t;
  std::vector<std::string> j;
  auto* r = t.world.create("x")->add<Recorder>(&j, "x");
  // Disabled before any frame has run, so Start is still owed and comes after the second OnEnable,
  // not before.
  r->setEnabled(false);
  t.frames(2);
  EXPECT_EQ(j, (std::vector<std::string>{"x:Awake", "x:OnEnable", "x:OnDisable"}));
  r->setEnabled(true);
  t.frames(1);
  EXPECT_EQ(without(j, "LateUpdate"),
            (std::vector<std::string>{"x:Awake", "x:OnEnable", "x:OnDisable", "x:OnEnable", "x:Start", "x:Update"}));
}

TEST(Lifecycle, SceneLoadReplacesTreeButKeepsObjectsMarkedToSurvive) {
  TestWorld t;
  std::vector<std::string> j;
  t.world.scenes().add("splash", [&](eng::World& w) { w.create("logo")->add<Recorder>(&j, "logo"); });
  t.world.scenes().add("fishscene", [&](eng::World& w) { w.create("tank")->add<Recorder>(&j, "tank"); });
  t.world.loadScene("splash");
  // Carries out the queued load right away, so "ads" is created after the splash scene has come in
  // and not before it.
  t.world.flushDeferred();
  auto* ads = t.world.create("ads");
  ads->dontDestroyOnLoad();
  t.frames(1);
  // Scenes can also be loaded by number, counted from 0 in the order they were added: 1 is
  // "fishscene".
  t.world.loadScene(1);
  EXPECT_NE(t.world.find("logo"), nullptr) << "the load happens at the end of the frame";
  t.frames(1);
  EXPECT_EQ(t.world.activeSceneName(), "fishscene");
  EXPECT_EQ(t.world.find("logo"), nullptr);
  EXPECT_NE(t.world.find("tank"), nullptr);
  EXPECT_EQ(t.world.find("ads"), ads);
  EXPECT_NE(std::find(j.begin(), j.end(), "logo:OnDestroy"), j.end());
}

TEST(Lifecycle, FixedUpdateRunsAtFiftyHertz) {
  TestWorld t;
  auto* f = t.world.create("f")->add<Fixed>();
  // Each 0.1 s frame holds five fixed steps of 0.02 s, so ten frames give 50.
  t.frames(10, 0.1f);  // one second
  EXPECT_EQ(f->count, 50);
}

TEST(Lifecycle, AudioSourcesAreListedFromTheirAttachUntilTheyGo) {
  TestWorld t;
  auto* tank = t.world.create("tank");
  auto* music = tank->add<eng::AudioSource>();
  eng::GameObject* fish = t.world.create("fish", tank);
  auto* splash = fish->add<eng::AudioSource>();
  fish->add<Recorder>();
  eng::GameObject* copy = t.world.instantiate(*fish, tank);
  copy->setActive(false);
  ASSERT_EQ(t.world.audioSources().size(), 3u) << "copies and inactive objects count too";
  EXPECT_EQ(t.world.audioSources()[0], music);
  EXPECT_EQ(t.world.audioSources()[1], splash);
  EXPECT_EQ(t.world.audioSources()[2], copy->get<eng::AudioSource>());
  // Takes away the source while its object stays; the next line removes one together with its
  // object. Both must be gone from the list after the frame.
  fish->removeComponent(splash);
  t.world.destroy(copy);
  t.frames(1);
  EXPECT_EQ(t.world.audioSources(), (std::vector<eng::AudioSource*>{music}));
  t.world.destroy(tank);
  t.frames(1);
  EXPECT_TRUE(t.world.audioSources().empty());
}

TEST(Lifecycle, HiddenComponentsUpdateAgainInTheirOldPlace) {
  // a, b, c, d update in that order; b and c are hidden for a while, and one of them
  // shows or hides another in its Update: one further on is reached in the same frame,
  // one before it in the next, as if it had never left the list.
  struct Case {
    const char* name;
    std::function<void(std::vector<eng::GameObject*>&)> before;  // between frames
    std::function<void(std::vector<eng::GameObject*>&)> inA;     // during an Update
    std::vector<std::string> frame;                              // the frame after
    std::size_t actor = 0;                                       // whose Update (a)
  };
  // Every case starts with b and c hidden, so a frame without changes would give a, d. In the
  // holder case c is active itself but sits under a hidden parent; showing that parent from a's
  // Update still reaches c between a and d, although the holder was created last.
  const Case cases[] = {
      {"both shown again, c before b", [](auto& o) { o[2]->setActive(true); o[1]->setActive(true); }, {},
       {"a", "b", "c", "d"}},
      {"c shown from a's Update", {}, [](auto& o) { o[2]->setActive(true); }, {"a", "c", "d"}},
      {"b and c shown from a's Update", {}, [](auto& o) { o[2]->setActive(true); o[1]->setActive(true); },
       {"a", "b", "c", "d"}},
      {"d hidden from a's Update", {}, [](auto& o) { o[3]->setActive(false); }, {"a"}},
      {"c's component switched on again from a's Update", [](auto& o) { o[2]->setActive(true); o[2]->template get<Actor>()->setEnabled(false); },
       [](auto& o) { o[2]->template get<Actor>()->setEnabled(true); }, {"a", "c", "d"}},
      {"c moved under a shown parent", [](auto& o) { o[2]->setActive(true); o[4]->setActive(false); o[2]->setParent(o[4]); },
       [](auto& o) { o[4]->setActive(true); }, {"a", "c", "d"}},
      {"b shown from d's Update", {}, [](auto& o) { o[1]->setActive(true); }, {"a", "d"}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld t;
    std::vector<std::string> j;
    std::vector<eng::GameObject*> o;
    for (const char* n : {"a", "b", "c", "d"}) {
      o.push_back(t.world.create(n));
      auto* actor = o.back()->add<Actor>();
      actor->j = &j;
      actor->name = n;
    }
    // o[4] has no Actor, so it never appears in the journal and get<Actor>() gives null for it in
    // the restoring loop below.
    o.push_back(t.world.create("holder"));
    t.frames(1);
    o[1]->setActive(false);
    o[2]->setActive(false);
    t.frames(3);  // long enough to leave the list
    j.clear();
    if (c.before) c.before(o);
    // Set after the warm-up frames, so the action fires in the one frame under test. It refers to
    // c and o, which both outlive that frame.
    if (c.inA) o[c.actor]->get<Actor>()->action = [&] { c.inA(o); };
    t.frames(1);
    EXPECT_EQ(j, c.frame);
    j.clear();
    // Undoes whatever the case did: parent, active flag and component switch, so that all four
    // actors must update again.
    for (auto* x : o) {
      x->setParent(nullptr);
      x->setActive(true);
      if (auto* a = x->get<Actor>()) a->setEnabled(true);
    }
    t.frames(1);
    // Roots re-parented go last among the roots, but the update order is the order the
    // components were added in.
    EXPECT_EQ(j, (std::vector<std::string>{"a", "b", "c", "d"}));
  }
}
