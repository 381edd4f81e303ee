// The splash scene: the title picture (it carries the game's name) and a loading bar,
// then the aquarium.
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/modules.h"
#include "ui/scene_switch.h"
#include "ui/widgets.h"

namespace gf {

// Lays out a 1080 by 1920 canvas on the "UI" sorting layer with a full-size picture and a loading
// bar that starts empty and carries a loadingAnim. The move to the next scene sits on a separate
// SceneSwitch object with its own time of 2; nothing here links that time to the bar's fill.
void buildSplashScene(eng::World& world) {
  eng::sortingLayers(world) = {"Default", "UI"};
  eng::GameObject* canvas = eng::create(world, "Canvas");
  canvas->add<eng::Canvas>()->sortingLayer = "UI";
  canvas->add<eng::CanvasScaler>();
  canvas->transform().size = {1080, 1920};

  ui::image(world, canvas, {.name = "Background", .size = {1080, 1920}, .sprite = "UI/splash"});
  eng::GameObject* barBack = &ui::image(world, canvas,
                                        {.name = "LoadingBack",
                                         .pos = {0, -700, 0},
                                         .size = {700, 44},
                                         .sprite = "UI/loading_bar_back",
                                         .color = {1, 1, 1, 0.35f}})
                                  ->gameObject();
  // A child of the back, so it is placed from the back's centre: 680 by 30 within 700 by 44 leaves
  // a rim of 10 at each end and 7 above and below.
  eng::GameObject* bar = &ui::image(world, barBack,
                                    {.name = "LoadingBar",
                                     .size = {680, 30},
                                     .sprite = "UI/loading_bar_fill",
                                     .fill = eng::FillMethod::Horizontal,
                                     .fillAmount = 0})
                              ->gameObject();
  bar->add<loadingAnim>();

  eng::create(world, "SceneSwitch")->add<SceneSwitch>()->time = 2;
}

}  // namespace gf
