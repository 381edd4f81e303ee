// The splash scene: the title picture (it carries the game's name) and a loading bar,
// then the aquarium.
#include "game/modules.h"

#include "engine/ui.h"
#include "engine/world.h"
#include "ui/scene_switch.h"

namespace gf {

void buildSplashScene(eng::World& world) {
  world.sortingLayers = {"Default", "UI"};
  eng::GameObject* canvas = world.create("Canvas");
  canvas->add<eng::Canvas>()->sortingLayer = "UI";
  canvas->add<eng::CanvasScaler>();
  canvas->transform().size = {1080, 1920};

  eng::GameObject* bg = world.create("Background", canvas);
  bg->transform().size = {1080, 1920};
  auto* bgImage = bg->add<eng::Image>();
  bgImage->sprite = "UI/splash";
  bgImage->raycastTarget = false;

  eng::GameObject* barBack = world.create("LoadingBack", canvas);
  barBack->transform().localPosition = {0, -700, 0};
  barBack->transform().size = {700, 44};
  auto* back = barBack->add<eng::Image>();
  back->sprite = "UI/loading_bar_back";
  back->color = eng::Color{1, 1, 1, 0.35f};
  back->raycastTarget = false;

  eng::GameObject* bar = world.create("LoadingBar", barBack);
  bar->transform().size = {680, 30};
  auto* fill = bar->add<eng::Image>();
  fill->sprite = "UI/loading_bar_fill";
  fill->fillMethod = eng::FillMethod::Horizontal;
  fill->setFillAmount(0);
  fill->raycastTarget = false;
  bar->add<loadingAnim>();

  world.create("SceneSwitch")->add<SceneSwitch>()->time = 2;
}

}  // namespace gf
