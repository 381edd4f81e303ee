// The win menu's entrance timelines.
#include "shooter/win_celebration.h"

#include <initializer_list>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/tween_helpers.h"

namespace gf {
namespace {

void show(eng::ObjRef o, bool shown = true) {
  if (eng::GameObject* g = o.get()) g->setActive(shown);
}

void stopParticles(eng::ObjRef o) {
  if (eng::GameObject* g = o.get())
    if (auto* p = g->get<eng::ParticleSystem>()) p->Stop();
}

void disableAnimation(eng::GameObject* g) {
  if (auto* a = g ? g->get<eng::Animator>() : nullptr) a->setEnabled(false);
}

// An unset object gives the origin, so callers check the place first; otherwise the thing moved
// would fly to 0, 0, 0.
eng::Vec3 worldPos(eng::ObjRef o) {
  eng::GameObject* g = o.get();
  return g ? g->transform().position() : eng::Vec3{};
}

// Sets local x, keeping y and z, over `seconds`.
void moveLocalX(eng::World& w, eng::ObjRef o, float x, float seconds, eng::Ease ease = eng::Ease::Linear) {
  if (o.get()) eng::tweensOf(w).moveLocalX(o, x, seconds).setEase(ease);
}

float localX(eng::ObjRef o) {
  eng::GameObject* g = o.get();
  return g ? g->transform().localPosition().x : 0;
}

}  // namespace

void WinCelebration::Start() {
  for (eng::ObjRef m : {mask, mask1})
    if (eng::GameObject* g = m.get())
      if (auto* slide = g->get<AnimDownObj>()) slide->setEnabled(true);
  StartCoroutine(Entrance());
}

// The times noted at the waits are running sums from the start of this routine. Stars() is started
// at 2.0 s and runs beside it, with its own clock from 0. Every reference is looked up again after
// a wait, because an object may have gone in the meantime.
eng::Routine WinCelebration::Entrance() {
  eng::TweenSystem& tweens = this->tweens();
  co_await eng::wait(1.2);
  for (eng::ObjRef o : {lft, lft1, rght, pnlbble, pnlbble1}) show(o);
  co_await eng::wait(0.8);  // 2.0 s
  StartCoroutine(Stars());
  co_await eng::wait(0.3);  // 2.3 s: the bubble wobbles before it pops
  // The wobble loops without end; only the stop further down finishes it.
  if (panel.get()) tweens.scale(panel, {0.05f, 0.05f, 1}, 0.15f, eng::AxisX | eng::AxisY).setEase(eng::Ease::Linear).setLoops(-1, eng::LoopType::PingPong);
  co_await eng::wait(0.3);  // 2.6 s: the panel springs out of it
  show(bble, false);
  show(bubblepop);
  if (eng::GameObject* p = panel.get()) {
    // The endless wobble has to stop before the spring to full size starts, or both would set the
    // panel's scale.
    tweens.stop(panel);
    tweens.rotate(panel, {0, 0, 0}, 0.2f).setEase(eng::Ease::Linear);
    // The animator sits on the panel's parent. It is switched off so that it does not work against
    // the tweens that now place the panel.
    disableAnimation(p->parent());
    if (panelPos.get()) tweens.moveWorld(panel, worldPos(panelPos), 0.15f).setEase(eng::Ease::Linear);
    tweens.scale(panel, {1, 1, 1}, 1.0f, eng::AxisX | eng::AxisY).setEase(eng::Ease::OutBack);
  }
  stopParticles(panelLeft);
  stopParticles(panelRight);
  moveLocalX(world(), panelLeft, -300.9f, 0.7f);
  moveLocalX(world(), panelRight, 100, 0.7f);
  // Ends at about 4.1 s. done() then turns true by the clock alone: star flights are ordered at
  // about 3.4 s and, with their 0.2 s delay and up to 1.1 s of travel, can last until about 4.7 s.
  co_await eng::wait(1.5);
  done_ = true;
}

eng::Routine WinCelebration::Stars() {
  eng::TweenSystem& tweens = this->tweens();
  const eng::ObjRef stars[3] = {star1, star2, star3};
  // The row is found through star1, so without star1 it is neither shown nor scaled, while the
  // other stars still play their steps.
  eng::GameObject* row = star1.get() ? star1.get()->parent() : nullptr;
  show(NextBle);
  show(btns);
  if (row) {
    row->setActive(true);
    tweens.scale(row->ref(), {1, 1, 1}, 0.3f).setEase(eng::Ease::OutBack);
  }
  co_await eng::wait(0.4);
  stopParticles(rightbble);
  stopParticles(leftbble);
  co_await eng::wait(0.1);  // 0.5 s: the stars pulse
  for (eng::ObjRef s : stars)
    if (s.get()) tweens.scale(s, {0.65f, 0.65f, 1}, 0.15f, eng::AxisX | eng::AxisY).setEase(eng::Ease::Linear).setLoops(-1, eng::LoopType::PingPong);
  co_await eng::wait(0.4);  // 0.9 s
  for (eng::ObjRef s : stars) tweens.stop(s);
  show(splashstar);
  show(bblestar, false);
  co_await eng::wait(0.1);  // 1.0 s: they scatter around the third star
  // The row's animator goes off before the stars are moved one by one, so that the tweens alone
  // place them.
  disableAnimation(row);
  moveLocalX(world(), leftbble, -300.9f, 0.45f);
  moveLocalX(world(), rightbble, 100, 0.45f);
  const eng::GameObject* third = star3.get();
  // Read once before any star moves, since the third star scatters too. All three then spread
  // around the same point, or around the local origin when star3 is unset.
  const eng::Vec3 centre = third ? third->transform().localPosition() : eng::Vec3{};
  eng::Random& rng = random();
  for (eng::ObjRef s : stars) {
    if (!s.get()) continue;
    // Up to 250 to either side and up to 200 above the centre, not below it. For a centre at x 100
    // the star lands between -150 and 350.
    const float x = centre.x + rng.range(-250.0f, 250.0f);
    const float y = centre.y + rng.range(0.0f, 200.0f);
    tweens.moveLocal(s, {x, y, s.get()->transform().localPosition().z}, 0.3f).setEase(eng::Ease::Linear);
  }
  // The scatter takes 0.3 s, so it is over before the flights below are ordered.
  co_await eng::wait(0.4);  // 1.4 s: and fly to their places
  if (eng::GameObject* s = star1.get())
    if (auto* sound = s->get<eng::AudioSource>()) sound->Play();
  for (eng::ObjRef s : stars)
    if (s.get()) tweens.scale(s, {1, 1, 1}, 0.3f, eng::AxisX | eng::AxisY).setEase(eng::Ease::Linear);
  const struct {
    eng::ObjRef star, place;
    float low, high;
  } flights[3] = {{star3, star3pos, 0.5f, 1.0f}, {star1, star1pos, 0.5f, 0.9f}, {star2, star2pos, 0.5f, 1.1f}};
  // Each flight draws its own duration, so the stars do not land together. The 0.2 s delay lets
  // most of the 0.3 s growth to full size happen in place.
  for (const auto& f : flights)
    if (f.star.get() && f.place.get())
      tweens.moveWorld(f.star, worldPos(f.place), rng.range(f.low, f.high)).setDelay(0.2f).setEase(eng::Ease::Linear);
  show(textesOn);
  co_await eng::wait(0.25);  // 1.65 s
  // A turn over 0 seconds sets the stars upright at once. This comes 0.25 s after the flights were
  // ordered, just after their 0.2 s delay has run out.
  for (eng::ObjRef s : stars)
    if (s.get()) tweens.rotate(s, {0, 0, 0}, 0).setEase(eng::Ease::Linear);
}

void btnsWinCelebration::Start() { StartCoroutine(Entrance()); }

// The notes at the waits count from this routine's start. login and share are handled alike and go
// to the same place, btn1Pos; for the second button it is the first child of btn2 that moves, not
// btn2 itself.
eng::Routine btnsWinCelebration::Entrance() {
  eng::TweenSystem& tweens = this->tweens();
  const eng::GameObject* b2 = btn2.get();
  // Found once, before the waits, and kept as a reference. It is empty when btn2 is unset or has
  // no child, and the later steps are then skipped.
  const eng::ObjRef btn2Button = b2 && b2->childCount() > 0 ? b2->child(0)->ref() : eng::ObjRef{};
  show(btn1);
  co_await eng::wait(0.1);
  show(btn2);
  co_await eng::wait(1.0);  // 1.1 s: the buttons breathe in their bubbles
  for (eng::ObjRef o : {login, share}) {
    if (!o.get()) continue;
    tweens.stop(o);
    tweens.rotate(o, {0, 0, 0}, 0.2f).setEase(eng::Ease::Linear);
    tweens.scale(o, {0.25f, 0.25f, 1}, 0.2f, eng::AxisX | eng::AxisY).setEase(eng::Ease::Linear).setLoops(-1, eng::LoopType::PingPong);
  }
  if (btn2Button.get()) {
    tweens.stop(btn2Button);
    tweens.rotate(btn2Button, {0, 0, 0}, 0.2f).setEase(eng::Ease::Linear);
    tweens.scale(btn2Button, {0.4f, 0.45f, 1}, 0.3f, eng::AxisX | eng::AxisY).setEase(eng::Ease::Linear).setLoops(-1, eng::LoopType::PingPong);
  }
  co_await eng::wait(1.0);  // 2.1 s: the bubbles pop and the buttons come out
  show(bble1, false);
  show(bbl2, false);
  show(pop1);
  show(pop2);
  stopParticles(left);
  stopParticles(right);
  // The bubbles move by 300 from where they are now: a left one at x 50 goes to -250.
  if (left.get()) tweens.moveLocalX(left, localX(left) - 300, 0.4f);
  if (right.get()) tweens.moveLocalX(right, localX(right) + 300, 0.4f);
  disableAnimation(btn1.get());
  for (eng::ObjRef o : {login, share}) {
    if (!o.get()) continue;
    // Ends the endless breathing started above, which would otherwise go on changing the scale
    // during the spring to full size.
    tweens.stop(o);
    tweens.rotate(o, {0, 0, 0}, 0.2f).setEase(eng::Ease::Linear);
    if (btn1Pos.get()) tweens.moveWorld(o, worldPos(btn1Pos), 0.2f).setEase(eng::Ease::Linear);
    tweens.scale(o, {1, 1, 1}, 1.0f, eng::AxisX | eng::AxisY).setEase(eng::Ease::OutBack);
  }
  disableAnimation(btn2.get());
  if (btn2Button.get()) {
    tweens.stop(btn2Button);
    tweens.rotate(btn2Button, {0, 0, 0}, 0.2f).setEase(eng::Ease::Linear);
    if (btn2Pos.get()) tweens.moveWorld(btn2Button, worldPos(btn2Pos), 0.15f).setEase(eng::Ease::Linear);
    tweens.scale(btn2Button, {1, 1, 1}, 1.0f, eng::AxisX | eng::AxisY).setEase(eng::Ease::OutBack);
  }
  co_await eng::wait(0.2);  // 2.3 s: the pointer starts
  for (eng::ObjRef o : {bblem, bblel, bbler}) stopParticles(o);
  // The pointer's children are used by position: child 2 is shown and child 0 has its sound
  // switched off. Reordering them in the scene changes what happens here. The text is shown with
  // or without the pointer.
  if (eng::GameObject* m = moveup.get()) {
    disableAnimation(m);
    show(textCall);
    if (auto* move = m->get<TweenMoveHelper>()) move->setEnabled(true);
    if (m->childCount() > 2) m->child(2)->setActive(true);
    if (auto* scale = m->get<TweenScaleHelperSplash>()) scale->setEnabled(true);
    if (m->childCount() > 0)
      if (auto* sound = m->child(0)->get<eng::AudioSource>()) sound->setEnabled(false);
  } else {
    show(textCall);
  }
  // The circle follows at about 4.3 s and btns at about 4.6 s.
  co_await eng::wait(2.0);
  show(crcle);
  co_await eng::wait(0.3);
  show(btns);
}

}  // namespace gf
