// The world's working parts, private to the engine's own files: what one world holds
// beside its object slots, one concept per member.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/context.h"
#include "engine/destroy_queue.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/invoke_queue.h"
#include "engine/lifecycle.h"
#include "engine/random.h"
#include "engine/routine_scheduler.h"
#include "engine/scene_table.h"
#include "engine/sprites.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace eng {

struct World::Parts {
  explicit Parts(WorldConfig c) : config(c), random(c.seed) {}

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint32_t generation = 1;
  };

  WorldConfig config;
  FrameClock clock;
  Random random;
  TweenSystem tweens;
  Input input;
  SpriteLibrary sprites;
  SceneTable scenes;
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::vector<GameObject*> roots;
  Lifecycle lifecycle;
  DestroyQueue destroys;
  InvokeQueue invokes;
  RoutineScheduler routines{clock};
  ContextTable context;
  std::vector<AudioSource*> audioSources;  // live ones, in the order they were added
  // Starts at a number of its own per world, so that a reader keeping what it found in
  // one world never takes another world at the same address for it.
  std::uint64_t treeVersion = 1;
  DrawList hits;  // the taps' view of the frame, kept between taps
  bool inFrame = false;
  double fixedAccumulator = 0;
  ObjRef dragTarget;
};

}  // namespace eng
