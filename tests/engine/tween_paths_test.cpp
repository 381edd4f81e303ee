// The frame's step takes short ways for the commonest tweens (one that ends at its
// first step, a move that reaches its end). Two worlds run the same random script of
// tweens of every kind, one with the short ways and one with every tween on the general
// step: every value, every callback and its order, and every answer about the tweens
// must be the same, bit for bit, after every frame.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"
#include "tests/engine/test_world.h"

using enginetest::TestWorld;
using eng::Ease;
using eng::Vec3;

namespace {

struct Case {
  const char* name;
  unsigned seed;
  std::vector<float> steps;  // the step lengths, repeated
  float madePerFrame;        // tweens made a frame, on average
  bool extras;               // delays, loops, eases, pauses, stops, destroys, hand moves
  int lookEvery;             // frames between looks at the values (a look works out resting moves)
};

// One world and what its tweens left in it.
struct Side {
  TestWorld t;
  std::vector<eng::GameObject*> objects;
  std::vector<std::string> journal;  // completions and setter values, in order
  int made = 0;
};

class Script {
 public:
  explicit Script(const Case& c) : c_(c), rng_(c.seed) {}

  // One frame of the script, done alike on both sides (same draws for each).
  void frame(Side& a, Side& b, int f) {
    const float dt = c_.steps[static_cast<std::size_t>(f) % c_.steps.size()];
    const std::mt19937 at = rng_;
    rng_ = at;
    act(a, dt);
    rng_ = at;
    act(b, dt);
    a.t.world.step(dt);
    b.t.world.step(dt);
  }

 private:
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(float p) { return uniform(0, 1) < p; }

  void act(Side& s, float dt) {
    auto& w = s.t.world;
    auto& tw = w.tweens();
    while (s.objects.size() < 8) {
      // Some objects have a parent, so world moves differ from local ones.
      eng::GameObject* parent = !s.objects.empty() && chance(0.3f) ? s.objects[static_cast<std::size_t>(pick(static_cast<int>(s.objects.size())))] : nullptr;
      auto* o = w.create("o", parent);
      o->transform().localPosition() = {uniform(-50, 50), uniform(-50, 50), 0};
      s.objects.push_back(o);
    }
    const float durations[] = {0, -1, dt / 2, dt, dt * 1.0001f, dt * 2, 0.35f, 1.0f, 2.3f, 7.3f};
    const Ease eases[] = {Ease::Linear, Ease::Linear, Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack};
    int n = 0;
    for (float left = c_.madePerFrame; left > 0; left -= 1)
      if (chance(std::min(left, 1.0f))) ++n;
    for (int i = 0; i < n; ++i) {
      eng::GameObject* o = s.objects[static_cast<std::size_t>(pick(static_cast<int>(s.objects.size())))];
      const float d = durations[pick(10)];
      const Vec3 to{uniform(-400, 400), uniform(-400, 400), uniform(-2, 2)};
      eng::TweenRef r;
      switch (pick(9)) {
        case 0: r = tw.moveLocal(o->ref(), to, d); break;
        case 1: r = tw.moveLocalX(o->ref(), to.x, d); break;
        case 2: r = tw.moveLocalY(o->ref(), to.y, d); break;
        case 3: r = tw.moveWorld(o->ref(), to, d, pick(2) ? eng::AxisAll : eng::AxisX); break;
        case 4: r = tw.scale(o->ref(), to * 0.01f, d); break;
        case 5: r = tw.scaleX(o->ref(), pick(2) ? -1.0f : 1.0f, d); break;
        case 6: r = tw.rotate(o->ref(), to, d); break;
        case 7: r = tw.punchScale(o->ref(), {0.2f, 0.2f, 0}, d, 1 + pick(8), uniform(0, 1)); break;
        default: {
          const int tag = s.made;
          r = tw.value(o->ref(), uniform(-5, 5), uniform(-5, 5), d, [&s, tag](float v) {
            s.journal.push_back("v" + std::to_string(tag) + "=" + std::to_string(std::bit_cast<std::uint32_t>(v)));
          });
        }
      }
      r.setEase(eases[pick(c_.extras ? 6 : 3)]);
      if (c_.extras) {
        if (chance(0.2f)) r.setDelay(pick(2) ? dt * static_cast<float>(pick(4)) : uniform(0, 1));
        if (chance(0.2f)) r.setLoops(pick(2) ? -1 : 1 + pick(3), pick(2) ? eng::LoopType::PingPong : eng::LoopType::Restart);
        if (chance(0.1f)) r.from({uniform(-9, 9), uniform(-9, 9), 0});
      }
      const int tag = s.made++;
      if (chance(0.5f)) r.onComplete([&s, tag] { s.journal.push_back("c" + std::to_string(tag)); });
    }
    // Reads mid-rest: a resting move is worked out when its position is looked at.
    if (chance(0.3f)) (void)s.objects[static_cast<std::size_t>(pick(static_cast<int>(s.objects.size())))]->transform().localPosition();
    if (!c_.extras) return;
    const auto target = [&] { return s.objects[static_cast<std::size_t>(pick(static_cast<int>(s.objects.size())))]; };
    if (chance(0.05f)) tw.pause(target()->ref());
    if (chance(0.05f)) tw.resume(target()->ref());
    if (chance(0.03f)) tw.stop(target()->ref());
    if (chance(0.03f)) tw.complete(target()->ref());
    if (chance(0.04f)) target()->transform().localPosition().x = uniform(-20, 20);
    if (chance(0.03f)) {
      const std::size_t i = static_cast<std::size_t>(pick(static_cast<int>(s.objects.size())));
      eng::GameObject* gone = s.objects[i];
      w.destroy(gone);  // its children go too: drop every object below it
      std::vector<eng::GameObject*> kept;
      for (auto* o : s.objects) {
        bool below = false;
        for (const eng::GameObject* p = o; p; p = p->parent()) below = below || p == gone;
        if (!below) kept.push_back(o);
      }
      s.objects = kept;
    }
  }

  const Case& c_;
  std::mt19937 rng_;
};

std::vector<float> repeat(float dt, int n) { return std::vector<float>(static_cast<std::size_t>(n), dt); }

}  // namespace

TEST(TweenPaths, ShortWaysMatchTheGeneralStep) {
  std::vector<float> mixed = repeat(0.1f, 40);
  mixed.push_back(0.0371f);
  for (float dt : {1 / 60.0f, 0.05f, 0.2f, 0.35f}) mixed.insert(mixed.end(), 20, dt);
  const Case cases[] = {
      {"plain tweens at the runner's step", 1, {0.1f}, 3, false, 1},
      {"plain tweens, looked at now and then", 7, {0.1f}, 3, false, 23},
      {"plain tweens at sixtieth-second frames", 2, {1 / 60.0f}, 2, false, 5},
      {"every kind of change at the runner's step", 3, {0.1f}, 3, true, 1},
      {"every kind of change, looked at now and then", 8, {0.1f}, 3, true, 13},
      {"every kind of change, steps changing", 4, mixed, 3, true, 3},
      {"every kind of change, steps longer than most tweens", 5, {0.5f}, 2, true, 2},
      {"many tweens a frame", 6, {0.1f}, 12, true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Side fast, plain;
    plain.t.world.tweens().usePlainSteps(true);
    Script script(c);
    for (int f = 0; f < 600; ++f) {
      script.frame(fast, plain, f);
      ASSERT_EQ(fast.objects.size(), plain.objects.size());
      auto& a = fast.t.world.tweens();
      auto& b = plain.t.world.tweens();
      ASSERT_EQ(a.count(), b.count()) << "frame " << f;
      ASSERT_EQ(a.resting(), b.resting()) << "frame " << f;
      ASSERT_EQ(fast.journal, plain.journal) << "frame " << f;
      for (std::size_t i = 0; i < fast.objects.size(); ++i) {
        ASSERT_EQ(a.isTweening(fast.objects[i]->ref()), b.isTweening(plain.objects[i]->ref())) << "frame " << f;
        if (f % c.lookEvery != 0) continue;
        const eng::Transform& x = fast.objects[i]->transform();
        const eng::Transform& y = plain.objects[i]->transform();
        SCOPED_TRACE(testing::Message() << "frame " << f << " object " << i);
        // Bit for bit: EXPECT_EQ on floats would let -0 pass for +0.
        const auto bits = [](Vec3 v) {
          return std::vector<std::uint32_t>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y), std::bit_cast<std::uint32_t>(v.z)};
        };
        ASSERT_EQ(bits(x.localPosition()), bits(y.localPosition()));
        ASSERT_EQ(bits(x.localScale), bits(y.localScale));
        ASSERT_EQ(bits(x.localEuler), bits(y.localEuler));
      }
    }
    EXPECT_GT(fast.made, 300) << "the script made too few tweens to compare";
  }
}
