// `BallBehaviour`: one ball on screen, fixed in the field, waiting in the catapult or in
// flight. Every ball in play is tagged "Ball". Falling, being pushed out or popping
// retags it "Destroy" at once, so a loop waiting for "no ball in play" always ends, and
// the object goes a little later when its animation is over.
//
// The behaviour is enabled while the ball is live (loaded, waiting or flying) and
// disabled once the ball is fixed in the field.
#pragma once
#include <optional>

#include "bubbles/ball.h"
#include "bubbles/board.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace bub {

inline constexpr const char* kBallTag = "Ball";
inline constexpr const char* kDestroyTag = "Destroy";
// Roots of the level scene that hold balls.
inline constexpr const char* kFieldObject = "-Ball";          // the balls fixed in the field
inline constexpr const char* kFlyingObject = "FlyingBalls";   // balls in flight
inline constexpr const char* kEffectsObject = "Effects";      // falling and popping balls, pop-ups

class BallBehaviour : public eng::ComponentT<BallBehaviour> {
 public:
  static constexpr const char* kTypeName = "BallBehaviour";

  [[nodiscard]] bool falling() const { return falling_; }
  [[nodiscard]] bool leaving() const { return falling_ || pushed_ || popping_; }
  [[nodiscard]] const Bubble& bubble() const { return bubble_; }
  [[nodiscard]] std::optional<Cell> cell() const { return cell_; }
  void setCell(std::optional<Cell> cell) { cell_ = cell; }

  // Shows a board bubble (plain, fish or stone) or a ball of the catapult (with its
  // colour booster or power marks).
  void show(Bubble bubble);
  void show(const Ball& ball);

  // Drops the ball off the bottom of the screen; retags it "Destroy" at once.
  void StartFall();
  // Shoots the ball out of the top of the field (a win's bonus shot); retags at once.
  void PushOut();
  // Pops the ball after `delay` seconds (the pop of a matching group); retags at once.
  void Pop(float delay);
  static void registerOps(eng::OpBuilder<BallBehaviour>& b) {
    b.op("StartFall", &BallBehaviour::StartFall).op("PushOut", &BallBehaviour::PushOut);
  }

 private:
  void leaveField();
  void setMark(const char* sprite, float size);
  eng::Routine PopLater(float delay);

  Bubble bubble_;
  std::optional<Cell> cell_;
  bool falling_ = false;
  bool pushed_ = false;
  bool popping_ = false;
};

// Makes a ball object (tagged "Ball", drawn in the field layer) under `parent` at a
// world position.
eng::GameObject* makeBallObject(eng::World& world, eng::GameObject* parent, eng::Vec3 worldPos, Bubble bubble);
eng::GameObject* makeBallObject(eng::World& world, eng::GameObject* parent, eng::Vec3 worldPos, const Ball& ball);

}  // namespace bub
