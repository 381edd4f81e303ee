// The field's ball objects, kept in step with the board.
#include "shooter/ball_field.h"

#include <string>

#include "bubbles/view_space.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world_calls.h"
#include "shooter/ball_behaviour.h"

namespace bub {
namespace {
// Keeps one object reference for each board cell, in an array indexed by cellIndex. build fills it
// from a board, applyShot plays out one settled shot, and sync then compares the array with the
// board and repairs what differs. A slot is emptied as soon as its ball pops or falls, while the
// object itself plays on under the effects root, so the array describes the settled field and not
// what is still moving.
constexpr float kPopStagger = 0.035f;  // seconds between the pops of one group, so a chain reads

std::string cellName(Cell c) { return "Ball " + std::to_string(c.row) + "," + std::to_string(c.col); }
}  // namespace

eng::GameObject* BallField::place(Cell cell, Bubble bubble) {
  eng::GameObject* o = makeBallObject(world(), &gameObject(), cellWorld(cell), bubble);
  o->setName(cellName(cell));
  auto* b = o->get<BallBehaviour>();
  b->setCell(cell);
  b->setEnabled(false);  // fixed in the field
  // Overwrites the slot without destroying what it held, so callers must first make sure it is
  // empty or its object is already on its way out.
  cells_[static_cast<std::size_t>(cellIndex(cell))] = o->ref();
  return o;
}

void BallField::build(const Board& board) {
  for (auto& r : cells_) {
    if (eng::GameObject* o = r.get()) eng::destroy(world(), o);
    r = {};
  }
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < rowWidth(row); ++col)
      if (board.occupied({row, col})) place({row, col}, board.at({row, col}));
}

eng::Vec3 BallField::applyShot(const ShotReport& report, eng::ObjRef flownBall) {
  const Settle& settle = report.shot.settle;
  // The point of contact stands as the landing place unless the ball was given a cell.
  eng::Vec3 landed = toWorld(report.shot.flight.contact);
  if (eng::GameObject* ball = flownBall.get()) {
    if (settle.placed) {
      const Cell cell = *settle.placed;
      landed = cellWorld(cell);
      ball->setParent(&gameObject(), true);
      ball->transform().setPosition(landed);
      ball->setName(cellName(cell));
      auto* b = ball->get<BallBehaviour>();
      b->setCell(cell);
      b->setEnabled(false);
      // This must come before the pop loop: the flown ball may belong to the popped group, and the
      // loop finds balls only through their slots.
      cells_[static_cast<std::size_t>(cellIndex(cell))] = flownBall;
    } else if (auto* b = ball->get<BallBehaviour>()) {
      b->StartFall();  // no room where it touched: the ball is lost
    }
  }
  float delay = 0;
  for (const Removed& r : settle.popped) {
    eng::ObjRef& slot = cells_[static_cast<std::size_t>(cellIndex(r.cell))];
    if (eng::GameObject* o = slot.get())
      if (auto* b = o->get<BallBehaviour>()) b->Pop(delay);
    slot = {};
    // The first ball pops at 0 s, the second at 0.035 s, the third at 0.07 s. Dropped balls get no
    // such delay.
    delay += kPopStagger;
  }
  for (const Removed& r : settle.dropped) {
    eng::ObjRef& slot = cells_[static_cast<std::size_t>(cellIndex(r.cell))];
    if (eng::GameObject* o = slot.get())
      if (auto* b = o->get<BallBehaviour>()) b->StartFall();
    slot = {};
  }
  return landed;
}

int BallField::sync(const Board& board) {
  int fixes = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < rowWidth(row); ++col) {
      const Cell cell{row, col};
      eng::ObjRef& slot = cells_[static_cast<std::size_t>(cellIndex(cell))];
      eng::GameObject* o = slot.get();
      const Bubble bubble = board.at(cell);
      if (bubble.empty()) {
        if (o) {
          eng::destroy(world(), o);
          slot = {};
          ++fixes;
        }
        continue;
      }
      // A reference can still lead to an object that is about to be destroyed, so such a ball
      // counts as missing.
      if (!o || o->destroyPending()) {
        place(cell, bubble);
        ++fixes;
        continue;
      }
      // A repaint is not counted as a fix, since a settled wild ball is expected to need one.
      auto* b = o->get<BallBehaviour>();
      // A wild ball takes the colour of the bubble it hit; show the colour it settled as.
      if (b && !(b->bubble() == bubble)) b->show(bubble);
    }
  }
  if (fixes > 0) eng::logDebug("bubbles", "field repaired in " + std::to_string(fixes) + " cell(s)");
  return fixes;
}

eng::ObjRef BallField::ballAt(Cell cell) const {
  // An off-board cell must not reach cellIndex, whose result is used as an array index.
  if (!isOnBoard(cell)) return {};
  return cells_[static_cast<std::size_t>(cellIndex(cell))];
}

int BallField::ballCount() const {
  int n = 0;
  for (const auto& r : cells_)
    if (r.get()) ++n;
  return n;
}

}  // namespace bub
