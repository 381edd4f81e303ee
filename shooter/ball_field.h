// `BallField`: the balls fixed in the field, on the scene object "-Ball". Its children
// are exactly the balls held in the board's cells; a ball that pops or falls leaves it
// at once. It follows the level's board: built at level start, then changed shot by shot
// with the pop and drop animations, and checked against the board after every shot.
#pragma once
#include <array>

#include "bubbles/board.h"
#include "bubbles/session.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace bub {

class BallField : public eng::ComponentT<BallField> {
 public:
  static constexpr const char* kTypeName = "BallField";

  // Makes a ball object for every bubble of the board (replacing any there were).
  void build(const Board& board);
  // Shows a settled shot: the flown ball takes its cell (or falls when it found no
  // room), popped balls pop one after another, loose ones fall. Returns the world
  // position the shot landed at, for the score pop-up.
  eng::Vec3 applyShot(const ShotReport& report, eng::ObjRef flownBall);
  // Makes the objects agree with the board: adds missing balls, removes stray ones and
  // repaints changed ones. Returns how many cells needed a fix (0 when all agreed).
  int sync(const Board& board);

  [[nodiscard]] eng::ObjRef ballAt(Cell cell) const;
  [[nodiscard]] int ballCount() const;
  void visitRefs(const eng::RefVisitor& v) override {
    for (auto& r : cells_) v(r);
  }

 private:
  eng::GameObject* place(Cell cell, Bubble bubble);
  std::array<eng::ObjRef, kCellCount> cells_{};
};

}  // namespace bub
