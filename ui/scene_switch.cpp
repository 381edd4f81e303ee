// Splash timer and loading bar.
#include "ui/scene_switch.h"

#include "engine/log.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace gf {

void SceneSwitch::Start() {
  if (hasStore()) store().setInt("sounds", 1);
  Invoke("LoadNext", static_cast<float>(time));
}

void SceneSwitch::LoadNext() { world().loadScene(1); }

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
