// Splash timer and loading bar.
#include "ui/scene_switch.h"

#include "core/game.h"
#include "core/keys.h"
#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"

namespace gf {

void SceneSwitch::Start() {
  if (hasStore()) {
    store().setInt("sounds", 1);
    seedNewGame(store());
  }
  Invoke("LoadNext", static_cast<float>(time));
}

const char* firstScene(const eng::Store& store) {
  // A tank that was already set up (a save from before the walk-through) goes straight on.
  const bool newPlayer = store.getInt(key::tt) == 0 && store.getInt(key::Lauched1) == 0;
  return newPlayer ? kTutorialScene : kFishScene;
}

void SceneSwitch::LoadNext() {
  if (hasStore()) eng::loadScene(world(), firstScene(store()));
  else eng::loadScene(world(), 1);
}

eng::Routine loadingAnim::Fill() {
  int steps = 0;
  for (;;) {
    auto* img = gameObject().get<eng::Image>();
    if (!img || img->fillAmount() >= 1) break;
    img->setFillAmount(img->fillAmount() + 0.05f);
    ++steps;
    co_await eng::wait(0.1);
  }
  eng::logDebug("ui", "loading bar full after " + std::to_string(steps) + " steps");
}

}  // namespace gf
