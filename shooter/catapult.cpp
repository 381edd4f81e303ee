// The catapult: the queue of balls on screen, aiming, shots in flight and the win's
// bonus shots.
#include "shooter/catapult.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bubbles/bot.h"
#include "bubbles/score.h"
#include "bubbles/view_space.h"
#include "core/quest_counters.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "shooter/aim_view.h"
#include "shooter/ball_behaviour.h"
#include "shooter/ball_field.h"
#include "shooter/effects.h"
#include "shooter/shooter_level.h"
#include "shooter/shooter_sounds.h"
#include "shooter/shooter_status.h"

namespace bub {
namespace {

// Keeps the balls on screen matched to the session's queue and turns pointer and key input into
// swaps and shots. The session works out a shot at once in Shoot; the Flight coroutine then plays
// its path, hands the report to the ball field, waits for the animations and tells the level that
// the shot has settled. flying_ covers that whole time and makes canAct refuse, while inFlight_
// ends when the ball lands. Changes to the session's queue are followed by refreshQueue, which
// brings the objects into line.
constexpr float kTapSlop = 40;          // as the engine's tap: a press that moves less is a tap
constexpr float kCancelMargin = 30;     // releasing this far above the catapult still counts as below it
constexpr double kKeyTurnSpeed = 80;    // degrees per second while an arrow key is held
constexpr float kSlideSeconds = 0.15f;  // a ball moving between slots
constexpr float kWaitingScale = 0.8f;   // balls behind the loaded one are drawn smaller

Vec2 slotPosition(std::size_t index) {
  switch (index) {
    case 0: return layout::kCatapult;
    case 1: return layout::kWaitingSlot;
    // Index 2 and above share one slot.
    default: return view::kExtraSlot;
  }
}

eng::Vec3 catapultWorld() { return toWorld(layout::kCatapult); }

}  // namespace

Catapult* findCatapult(eng::World& world) {
  eng::GameObject* o = eng::find(world, kCatapultObject);
  return o ? o->get<Catapult>() : nullptr;
}

bool Catapult::canAct() const {
  return !flying_ && shooterLevel(world()) && currentState(world()) == GameState::Playing;
}

void Catapult::AutoShot() {
  ShooterLevel* level = shooterLevel(world());
  if (!level || !canAct()) {
    Shoot(90);  // refused with the reason logged
    return;
  }
  // The angle is chosen for the ball that will be loaded after the swap, so the swap has to come
  // first.
  const BotMove move = chooseMove(level->session());
  if (move.swap) Swap();
  Shoot(static_cast<float>(move.angle));
}

void Catapult::Shoot(float degrees) {
  ShooterLevel* level = shooterLevel(world());
  if (!level) {
    eng::logWarn("bubbles", "shot refused: no level is being played");
    return;
  }
  if (!canAct()) {
    eng::logInfo("bubbles", std::string("shot refused: ") +
                                (flying_ ? "a shot is under way" : "the level is not in play (state " +
                                                                       std::string(gameStateName(currentState(world()))) + ")"));
    return;
  }
  // The session's queue and board change here, before the ball has moved on screen, and the report
  // already says what will pop and drop.
  ShotReport report = level->session().shoot(degrees);
  if (!report.fired) return;
  angle_ = clampAngle(degrees);
  hideAim();
  // The ball must leave queue_ before refreshQueue runs, or it would be taken for the next loaded
  // ball. If there was none, the field's sync adds the missing ball when the shot lands.
  eng::ObjRef ball = queue_.empty() ? eng::ObjRef{} : queue_.front();
  if (!queue_.empty()) queue_.erase(queue_.begin());
  flying_ = true;
  inFlight_ = true;
  level->shotFired();
  if (hasStore()) gf::questlog::shotFired(store());
  refreshQueue();
  StartCoroutine(Flight(std::move(report), ball));
}

// Both parameters are taken by value so that the coroutine owns them; Shoot's locals are gone
// while it waits.
eng::Routine Catapult::Flight(ShotReport report, eng::ObjRef ballRef) {
  if (eng::GameObject* ball = ballRef.get()) {
    if (eng::GameObject* flying = eng::find(world(), kFlyingObject)) ball->setParent(flying, true);
    // A shot can follow a refill within the slide time, so the slide is stopped and the full scale
    // set by hand.
    tweens().stop(ballRef);
    ball->transform().localScale = {1, 1, 1};
    if (auto* sr = ball->get<eng::SpriteRenderer>()) sr->sortingOrder = 4;
  }
  const std::vector<Vec2>& path = report.shot.path;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const eng::Vec3 from = toWorld(path[i - 1]);
    const eng::Vec3 to = toWorld(path[i]);
    // Time is distance over speed, so 500 units at a speed of 2000 would take 0.25 s. The floor of
    // 0.01 s covers points that lie almost together.
    const float secs = std::max(0.01f, std::hypot(to.x - from.x, to.y - from.y) / view::kFlightSpeed);
    tweens().moveWorld(ballRef, to, secs).setEase(eng::Ease::Linear);
    co_await eng::wait(secs);
    if (eng::GameObject* ball = ballRef.get()) {
      // The wait may end a little before or after the tween, so the ball is put exactly on the
      // corner before the next leg starts.
      tweens().stop(ballRef);
      ball->transform().setPosition(to);
    }
    // The last point is the landing and makes no bounce: a path of four points sounds twice.
    if (i + 1 < path.size()) playShooterSound(world(), clip::kBounce);
  }
  inFlight_ = false;
  // Looked up only now, because the level may have gone during the waits above.
  ShooterLevel* level = shooterLevel(world());
  eng::GameObject* fieldObject = eng::find(world(), kFieldObject);
  BallField* field = fieldObject ? fieldObject->get<BallField>() : nullptr;
  const Settle& settle = report.shot.settle;
  eng::Vec3 landed = toWorld(report.shot.flight.contact);
  if (field) landed = field->applyShot(report, ballRef);
  if (!settle.popped.empty()) playShooterSound(world(), clip::kPop);
  if (report.points > 0) {
    const int dropped = static_cast<int>(settle.dropped.size());
    std::string text = std::string("+").append(std::to_string(report.points));
    if (dropped > 0 && dropMultiplier(dropped) > 1) text += "  x" + std::to_string(dropMultiplier(dropped));
    spawnScorePopup(world(), landed, text, report.lampsFilled.empty() ? eng::Color::white() : eng::Color::rgba8(255, 230, 90));
  }
  // This has to follow applyShot. Run earlier, it would find popped balls in cells the board
  // already has empty and destroy them without their animation.
  if (field && level) field->sync(level->session().board());
  const bool busy = !settle.popped.empty() || !settle.dropped.empty();
  co_await eng::wait(busy ? 0.3 : 0.08);
  // Cleared before shotSettled, so that whatever the level does next is not refused because of
  // this shot.
  flying_ = false;
  if (ShooterLevel* l = shooterLevel(world())) l->shotSettled(report);
}

void Catapult::Swap() {
  ShooterLevel* level = shooterLevel(world());
  if (!canAct() || !level) {
    eng::logInfo("bubbles", "swap refused: the level is not in play");
    return;
  }
  if (queue_.size() < 2) return;
  level->session().swapBalls();
  // Balls A, B, C become B, C, A; with two balls this is a plain exchange. refreshQueue then
  // repaints each one from the session's queue.
  std::rotate(queue_.begin(), queue_.begin() + 1, queue_.end());
  playShooterSound(world(), clip::kClick);
  refreshQueue();
  // The line is drawn with the loaded ball's colour and aim, both of which may have changed.
  if (aimShown_) showAim();
}

void Catapult::Aim(float degrees) {
  angle_ = clampAngle(degrees);
  if (shooterLevel(world())) showAim();
}

eng::ObjRef Catapult::takeBonusShot() {
  ShooterLevel* level = shooterLevel(world());
  if (!level) return {};
  if (!level->session().takeBonusShot()) return {};
  eng::ObjRef ball;
  // The waiting ball is the one sent out, and the loaded ball stays in place. With fewer than two
  // balls the result is an empty reference.
  if (queue_.size() >= 2) {
    ball = queue_[1];
    queue_.erase(queue_.begin() + 1);
  }
  if (eng::GameObject* o = ball.get()) {
    if (eng::GameObject* flying = eng::find(world(), kFlyingObject)) o->setParent(flying, true);
    o->setTag(kBallTag);
    if (auto* b = o->get<BallBehaviour>()) b->PushOut();
    spawnScorePopup(world(), o->transform().position(), std::string("+").append(std::to_string(kBonusShotPoints)),
                    eng::Color::rgba8(255, 230, 90));
  }
  refreshQueue();
  return ball;
}

bool Catapult::loadedHasPower() const {
  const ShooterLevel* level = shooterLevel(world());
  return level && level->session().current().power != Power::None;
}

bool Catapult::loadedIsWild() const {
  const ShooterLevel* level = shooterLevel(world());
  return level && level->session().current().wild;
}

bool Catapult::applyPower(int color, int powerNumber) {
  ShooterLevel* level = shooterLevel(world());
  // Unlike canAct, this does not ask for the Playing state.
  if (!level || flying_) return false;
  if (!level->session().fireLamp(color, powerNumber)) return false;
  refreshQueue();
  return true;
}

void Catapult::refreshQueue() {
  ShooterLevel* level = shooterLevel(world());
  if (!level) return;
  const std::vector<Ball>& balls = level->session().queue();
  // After this pass each reference left leads to a live ball with its behaviour, which the last
  // loop relies on when it uses them untested.
  std::erase_if(queue_, [](const eng::ObjRef& r) {
    eng::GameObject* o = r.get();
    return !o || o->destroyPending() || !o->get<BallBehaviour>() || o->get<BallBehaviour>()->leaving();
  });
  // Surplus balls go from the back, so the loaded one is the last to be touched.
  while (queue_.size() > balls.size()) {
    eng::destroy(world(), queue_.back());
    queue_.pop_back();
  }
  while (queue_.size() < balls.size()) {
    const std::size_t index = queue_.size();
    eng::GameObject* o = makeBallObject(world(), &gameObject(), toWorld(slotPosition(index)), balls[index]);
    // A new ball starts at no size and grows in its slot through the scale tween below.
    o->transform().localScale = {0, 0, 1};
    queue_.push_back(o->ref());
  }
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    eng::GameObject* o = queue_[i].get();
    o->setName(i == 0 ? "Loaded" : i == 1 ? "Waiting" : "Extra");
    // Repainted on each refresh, since a swap or a lamp can change a ball without changing the
    // number of balls.
    o->get<BallBehaviour>()->show(balls[i]);
    const float scale = i == 0 ? 1.0f : kWaitingScale;
    tweens().stop(queue_[i]);
    tweens().moveWorld(queue_[i], toWorld(slotPosition(i)), kSlideSeconds);
    tweens().scale(queue_[i], {scale, scale, 1}, kSlideSeconds);
  }
}

void Catapult::showAim() {
  ShooterLevel* level = shooterLevel(world());
  eng::GameObject* lineObject = eng::find(world(), kAimLineObject);
  AimLineView* line = lineObject ? lineObject->get<AimLineView>() : nullptr;
  if (!level || !line) return;
  line->show(level->session().aim(angle_), level->session().current().color);
  aimShown_ = true;
}

void Catapult::hideAim() {
  if (eng::GameObject* lineObject = eng::find(world(), kAimLineObject))
    if (auto* line = lineObject->get<AimLineView>()) line->hide();
  aimShown_ = false;
}

void Catapult::aimAt(eng::Vec2 point) {
  // pointerReleased makes the same test, so letting go where the line is hidden fires nothing.
  if (point.y < catapultWorld().y + kCancelMargin) {
    hideAim();  // below the catapult: the player is taking the shot back
    return;
  }
  angle_ = aimAngleToward(layout::kCatapult, toBoard(point));
  showAim();
}

bool Catapult::pointerPressed(eng::Vec2 point, bool fromField) {
  if (!canAct()) return false;
  pressing_ = true;
  pressFromField_ = fromField;
  // A press on the field aims at once; one on the catapult may still be a tap and aims only after
  // moving more than kTapSlop.
  pressAimed_ = fromField;
  pressStart_ = point;
  if (fromField) aimAt(point);
  return true;
}

void Catapult::pointerDragged(eng::Vec2 point) {
  if (!pressing_) return;
  // Once set, this holds until release: a drag of 50 units that returns to its start is still no
  // tap.
  if ((point - pressStart_).length() > kTapSlop) pressAimed_ = true;
  if (pressAimed_ && canAct()) aimAt(point);
}

void Catapult::pointerReleased(eng::Vec2 point) {
  if (!pressing_) return;
  pressing_ = false;
  if ((point - pressStart_).length() > kTapSlop) pressAimed_ = true;
  // The engine sends the click (if any) right after the release, in the same frame.
  releasedDragFrame_ = pressAimed_ ? clock().frameCount : -1;
  if (!pressAimed_) return;  // a tap on the catapult: the click swaps
  if (!canAct() || point.y < catapultWorld().y + kCancelMargin) {
    hideAim();
    return;
  }
  Shoot(static_cast<float>(aimAngleToward(layout::kCatapult, toBoard(point))));
}

bool Catapult::OnPointerClick() {
  if (releasedDragFrame_ == clock().frameCount) return true;  // a drag that aimed, not a tap
  Swap();
  return true;
}

void Catapult::Update() {
  if (!canAct()) return;
  const eng::Input& in = input();
  const double turn = kKeyTurnSpeed * clock().deltaTime;
  const bool left = in.keyHeld(eng::Key::Left), right = in.keyHeld(eng::Key::Right);
  // Holding both arrows turns nothing.
  if (left != right) {
    // Left adds to the angle, as 90 is straight up and larger angles lean left. At 60 frames a
    // second one frame turns about 1.33 degrees.
    angle_ = std::clamp(angle_ + (left ? turn : -turn), kMinAngle, kMaxAngle);
    showAim();
  }
  // Down is handled before Space, so pressing both in one frame fires the ball just swapped in.
  if (in.keyPressed(eng::Key::Down)) Swap();
  if (in.keyPressed(eng::Key::Space)) ShootAimed();
}

}  // namespace bub
