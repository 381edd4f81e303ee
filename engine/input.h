// Input as the world sees it: pointer (mouse or touch) and keys, fed by a driver (the
// window frontend or the headless runner) and routed through the engine's hit test.
#pragma once
#include <cstdint>
#include <set>

#include "engine/handle.h"
#include "engine/math.h"

namespace eng {

enum class Key { Back, Left, Right, Up, Down, Space, Enter };

class Input {
 public:
  // Keys: pressed this frame / held.
  void keyDown(Key key) { held_.insert(key); pressed_.insert(key); }
  void keyUp(Key key) { held_.erase(key); }
  [[nodiscard]] bool keyPressed(Key key) const { return pressed_.count(key) != 0; }
  [[nodiscard]] bool keyHeld(Key key) const { return held_.count(key) != 0; }
  // The back key was pressed this frame and nobody has used that press yet.
  [[nodiscard]] bool backPressed() const { return keyPressed(Key::Back) && !backUsed_; }
  // Marks this frame's back press as handled, so it acts once.
  void useBack() { backUsed_ = true; }

  // Pointer position in world units (the 1080x1920 canvas, origin at the centre, y up).
  [[nodiscard]] Vec2 pointer() const { return pointer_; }
  [[nodiscard]] bool pointerHeld() const { return pointerHeld_; }
  // The held pointer has moved far enough from where it went down to be a drag, not a tap.
  [[nodiscard]] bool dragging() const { return dragging_; }

  // The user interface's current selection: the object whose press was last used by a
  // tap (a button), kept until another one is used or it is gone.
  [[nodiscard]] ObjRef currentSelection() const { return selected_; }
  void select(ObjRef object) { selected_ = object; }

  // Called by World::step after the frame.
  void endFrame() { pressed_.clear(); backUsed_ = false; }

 private:
  friend class World;
  friend class PointerRouter;
  std::set<Key> held_, pressed_;
  bool backUsed_ = false;
  Vec2 pointer_;
  bool pointerHeld_ = false;
  ObjRef pressedObject_;
  ObjRef selected_;
  Vec2 pressStart_;
  bool dragging_ = false;
};

}  // namespace eng
