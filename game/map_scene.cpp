// The level map scene "map": a backdrop, twenty level nodes a page, page buttons and the
// way back to the aquarium.
#include <string>

#include "bubbles/map_road.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/modules.h"
#include "game/shooter_scene.h"
#include "services/ad_placements.h"
#include "shooter/level_library.h"
#include "shooter/level_map.h"
#include "ui/widgets.h"

namespace bub {
namespace {

namespace ui = gf::ui;

constexpr float kNodeSize = 150;
static_assert(maproad::kButtonsPerPage == kLevelsPerPage, "a page's buttons fill the drawn road");

// On the road the map's picture draws (bubbles/map_road.h): bottom left first.
eng::Vec3 nodePosition(int indexOnPage) {
  const maproad::Point p = maproad::buttonCentre(indexOnPage);
  return {p.x, p.y, 0};
}

}  // namespace

void buildLevelMapScene(eng::World& world) {
  eng::sortingLayers(world) = {"Default", "UI"};
  eng::GameObject* canvas = ui::object(world, nullptr, {.name = "Canvas", .size = {1080, 1920}});
  canvas->add<eng::Canvas>()->sortingLayer = "UI";
  canvas->add<eng::CanvasScaler>();
  // The house banner between the page buttons (no card here: the level opened from the
  // map shows its own, once).
  canvas->add<gf::bannerController>();
  const eng::ObjRef c = canvas->ref();
  ui::image(world, canvas, {.name = "Backdrop", .size = {1080, 1920}, .sprite = "Shooter/map", .takesTaps = true});
  ui::text(world, canvas,
           {.name = "Title", .pos = {0, 840, 0}, .size = {700, 100}, .text = "LEVELS", .fontSize = 64, .bold = true});
  ui::button(world, canvas,
             {.name = "BackBtn",
              .pos = {-440, 840, 0},
              .size = {120, 120},
              .sprite = "Icons/back",
              .target = c,
              .op = "Back"});

  eng::GameObject* levels = ui::object(world, canvas, {.name = "Levels"});
  const int count = levelCount(world);
  for (int n = 1; n <= count; ++n) {
    eng::Image* img = ui::image(world, levels,
                                {.name = "Level" + std::to_string(n),
                                 .pos = nodePosition((n - 1) % kLevelsPerPage),
                                 .size = {kNodeSize, kNodeSize},
                                 .sprite = "Shooter/level_node_locked",
                                 .takesTaps = true});
    eng::GameObject* node = &img->gameObject();
    node->add<LevelNode>()->level = n;
    // The highlight sits behind the node's number: made first, drawn first.
    eng::GameObject* next =
        &ui::image(world, node,
                   {.name = "Next", .size = {200, 200}, .sprite = "UI/highlight", .color = eng::Color::white(0.8f)})
             ->gameObject();
    next->setActive(false);
    ui::text(world, node,
             {.name = "Number",
              .pos = {0, 4, 0},
              .size = {kNodeSize, 80},
              .text = std::to_string(n),
              .fontSize = 56,
              .bold = true});
    for (int s = 0; s < 3; ++s)
      ui::image(world, node,
                {.name = "Star" + std::to_string(s + 1),
                 .pos = {-46.0f + 46 * s, -96, 0},
                 .size = {44, 44},
                 .sprite = "Icons/star_empty"});
  }
  ui::button(world, canvas,
             {.name = "PrevBtn",
              .pos = {-380, -830, 0},
              .size = {130, 130},
              .sprite = "Icons/back",
              .target = c,
              .op = "PrevPage"});
  ui::button(world, canvas,
             {.name = "NextBtn",
              .pos = {380, -830, 0},
              .size = {130, 130},
              .sprite = "Icons/next",
              .target = c,
              .op = "NextPage"});

  eng::GameObject* congrats = ui::panel(world, canvas, {.name = "Congratulations", .title = "CONGRATULATIONS!"}).root;
  ui::text(
      world, congrats,
      {.name = "Text", .pos = {0, 40, 0}, .size = {800, 200}, .text = "You have played every level!", .fontSize = 46});
  ui::button(world, congrats,
             {.name = "OkBtn", .pos = {0, -300, 0}, .target = c, .op = "CloseCongratulations", .label = "OK"});

  canvas->add<LevelMap>();
}

}  // namespace bub

namespace gf {
void buildMapScene(eng::World& world) { bub::buildLevelMapScene(world); }
}  // namespace gf
