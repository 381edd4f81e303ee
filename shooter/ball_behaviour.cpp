// Balls on screen: their pictures and the ways they leave the field.
#include "shooter/ball_behaviour.h"

#include "bubbles/view_space.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"

namespace bub {
namespace {

// Builds ball objects, dresses them from a board bubble or a catapult ball, and plays their three
// ways out: falling, being pushed out and popping. Each way out sets its own flag and then calls
// leaveField, which retags the object, forgets its cell and moves it under the effects root before
// the animation starts. The flags exclude one another, because each exit returns at once when
// leaving() is already true. The object is destroyed only after its animation has had time to end.
constexpr float kMarkSize = 46;
constexpr float kPopParticlesSeconds = 0.45f;  // particles outlive the pop frames

eng::GameObject* effectsRoot(eng::World& world) { return eng::find(world, kEffectsObject); }

// The picture that tells a ball's power: the bomb and the fireball are the lamp art.
const char* powerMark(Power power) {
  switch (power) {
    case Power::Bomb: return "Shooter/booster/1";
    case Power::Line: return "Shooter/booster/4";
    case Power::ColorBlast: return "Effects/sparkle";
    case Power::None: break;
  }
  return nullptr;
}

eng::GameObject* makeBase(eng::World& world, eng::GameObject* parent, eng::Vec3 worldPos) {
  eng::GameObject* o = eng::create(world, "Ball", parent);
  o->setTag(kBallTag);
  o->transform().setPosition(worldPos);
  o->transform().size = {view::kBallSize, view::kBallSize};
  auto* sr = o->add<eng::SpriteRenderer>();
  sr->sortingLayer = view::kLayerField;
  sr->sortingOrder = 2;
  return o;
}

}  // namespace

eng::GameObject* makeBallObject(eng::World& world, eng::GameObject* parent, eng::Vec3 worldPos, Bubble bubble) {
  eng::GameObject* o = makeBase(world, parent, worldPos);
  o->add<BallBehaviour>()->show(bubble);
  return o;
}

eng::GameObject* makeBallObject(eng::World& world, eng::GameObject* parent, eng::Vec3 worldPos, const Ball& ball) {
  eng::GameObject* o = makeBase(world, parent, worldPos);
  o->add<BallBehaviour>()->show(ball);
  return o;
}

void BallBehaviour::setMark(const char* sprite, float size) {
  // The mark is a child made on first need and then reused; a null sprite only hides it, so a
  // later power can show it again.
  eng::GameObject* mark = gameObject().find("Mark");
  if (!sprite) {
    if (mark) mark->setActive(false);
    return;
  }
  if (!mark) {
    mark = eng::create(world(), "Mark", &gameObject());
    auto* sr = mark->add<eng::SpriteRenderer>();
    sr->sortingLayer = view::kLayerField;
    sr->sortingOrder = 3;
  }
  mark->setActive(true);
  mark->transform().size = {size, size};
  auto* sr = mark->get<eng::SpriteRenderer>();
  sr->sprite = sprite;
  // The mark copies the ball's layer and sits one order above it, so a ball at order 2 has its
  // mark at 3.
  if (auto* own = gameObject().get<eng::SpriteRenderer>()) {
    sr->sortingLayer = own->sortingLayer;
    sr->sortingOrder = own->sortingOrder + 1;
  }
}

void BallBehaviour::show(Bubble bubble) {
  bubble_ = bubble;
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) {
    sr->sprite = bubbleSprite(bubble);
    sr->color = bubbleTint(bubble);
  }
  setMark(bubble.kind == BubbleKind::Fish ? "Fish/1" : nullptr, kMarkSize);
}

void BallBehaviour::show(const Ball& ball) {
  // Even a wild ball is recorded as a plain one of its own colour. BallField::sync compares this
  // record with the board after the shot and repaints the ball if the two differ.
  bubble_ = Bubble::plain(ball.color);
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) {
    // The colour booster's rainbow disc is the wild ball: it matches any colour.
    sr->sprite = ball.wild ? "Shooter/booster/2" : ballSprite(ball.color);
    // White clears a tint that the board form of show may have left.
    sr->color = eng::Color::white();
  }
  setMark(powerMark(ball.power), kMarkSize);
}

void BallBehaviour::leaveField() {
  gameObject().setTag(kDestroyTag);
  cell_.reset();
  if (eng::GameObject* effects = effectsRoot(world())) gameObject().setParent(effects, true);
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) sr->sortingLayer = view::kLayerEffects;
  if (eng::GameObject* mark = gameObject().find("Mark"))
    if (auto* msr = mark->get<eng::SpriteRenderer>()) msr->sortingLayer = view::kLayerEffects;
  // Ends a slide still under way, which would fight the exit's motion. The exits start their own
  // tweens after this call, since it would stop those too.
  tweens().stop(object());
}

void BallBehaviour::StartFall() {
  if (leaving()) return;
  falling_ = true;
  leaveField();
  const eng::Vec3 at = transform().position();
  const float drift = random().range(-140.0f, 140.0f);
  tweens().moveWorld(object(), {at.x + drift, view::kBelowScreenY, 0}, view::kFallSeconds).setEase(eng::Ease::InQuad);
  // The extra 0.05 s lets the tween reach its end before the object goes.
  eng::destroy(world(), &gameObject(), view::kFallSeconds + 0.05f);
}

void BallBehaviour::PushOut() {
  if (leaving()) return;
  pushed_ = true;
  leaveField();
  // Unlike the drift of a fall, this x is a place in the world and not an offset from where the
  // ball was.
  const float x = random().range(-420.0f, 420.0f);
  tweens().moveWorld(object(), {x, view::kAboveScreenY, 0}, view::kPushOutSeconds).setEase(eng::Ease::InQuad);
  eng::destroy(world(), &gameObject(), view::kPushOutSeconds + 0.05f);
}

void BallBehaviour::Pop(float delay) {
  if (leaving()) return;
  popping_ = true;
  leaveField();
  StartCoroutine(PopLater(delay));
}

eng::Routine BallBehaviour::PopLater(float delay) {
  if (delay > 0) co_await eng::wait(delay);
  auto* anim = gameObject().add<eng::Animator>();
  // Three pictures at 3 / kPopSeconds per second fill the pop time exactly once.
  anim->states["pop"] = {{"Bubbles/pop0", "Bubbles/pop1", "Bubbles/pop2"}, 3 / view::kPopSeconds, false};
  anim->play("pop");
  tweens().scale(object(), {1.35f, 1.35f, 1}, view::kPopSeconds);
  eng::GameObject* burst = eng::create(world(), "Burst", &gameObject());
  auto* ps = burst->add<eng::ParticleSystem>();
  ps->sprite = "Effects/bubble";
  ps->color = ballColor(bubble_.color);
  ps->sortingLayer = view::kLayerEffects;
  ps->sortingOrder = 5;
  ps->burst = 8;
  ps->rate = 0;
  ps->duration = 0.05f;
  ps->lifetime = 0.6f;
  ps->speedRange = {140, 340};
  ps->sizeRange = {12, 24};
  ps->spreadDegrees = 180;
  ps->gravity = -500;
  ps->Play();
  co_await eng::wait(view::kPopSeconds);
  // The ball is made invisible but kept, because the burst is its child and would vanish with it.
  // The destroy below waits for the particles.
  if (auto* sr = gameObject().get<eng::SpriteRenderer>()) sr->color.a = 0;
  if (eng::GameObject* mark = gameObject().find("Mark")) mark->setActive(false);
  anim->setEnabled(false);
  eng::destroy(world(), &gameObject(), kPopParticlesSeconds);
}

}  // namespace bub
