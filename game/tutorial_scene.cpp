// The tutorial scene "Tutorail". The staged walk-through is not in the game yet: the
// scene marks the tutorial as done ("tt" = 1, as the walk-through does when it sends the
// player to the shooter) and goes on to the aquarium, so a player coming back from a
// level on a new save reaches the tank rather than an empty screen.
#include "core/game.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "game/modules.h"

namespace gf {
namespace {

class TutorialPassThrough : public eng::ComponentT<TutorialPassThrough> {
 public:
  static constexpr const char* kTypeName = "TutorialPassThrough";
  void Start() override {
    if (hasStore()) store().setInt("tt", 1);
    eng::logInfo("tutorial", "no walk-through yet: on to the aquarium");
    world().loadScene(kFishScene);
  }
};

}  // namespace

void buildTutorialScene(eng::World& world) { world.create("TutorialManager")->add<TutorialPassThrough>(); }

}  // namespace gf
