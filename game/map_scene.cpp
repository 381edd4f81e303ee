// The level map scene "map": a backdrop, twenty level nodes a page, page buttons and the
// way back to the aquarium.
#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/modules.h"
#include "game/shooter_scene.h"
#include "services/ad_placements.h"
#include "shooter/level_library.h"
#include "shooter/level_map.h"
#include "shooter/ui_parts.h"

namespace bub {
namespace {

constexpr int kColumns = 4;
constexpr float kNodeSize = 150;

// A winding path from the bottom up: rows go left to right, then right to left.
eng::Vec3 nodePosition(int indexOnPage) {
  const int row = indexOnPage / kColumns;
  int col = indexOnPage % kColumns;
  if (row % 2 == 1) col = kColumns - 1 - col;
  return {-345.0f + 230 * col, -560.0f + 265 * row, 0};
}

}  // namespace

void buildLevelMapScene(eng::World& world) {
  world.sortingLayers = {"Default", "UI"};
  eng::GameObject* canvas = ui::object(world, nullptr, "Canvas", {}, {1080, 1920});
  canvas->add<eng::Canvas>()->sortingLayer = "UI";
  canvas->add<eng::CanvasScaler>();
  // The house banner between the page buttons (no card here: the level opened from the
  // map shows its own, once).
  canvas->add<gf::bannerController>();
  const eng::ObjRef c = canvas->ref();
  ui::image(world, canvas, "Backdrop", "Shooter/map", {}, {1080, 1920}, eng::Color::white(), true);
  ui::text(world, canvas, "Title", "LEVELS", {0, 840, 0}, {700, 100}, {64, eng::Color::white(), true});
  ui::button(world, canvas, "BackBtn", "", {-440, 840, 0}, c, "Back", {}, {"Icons/back", {120, 120}, 40});

  eng::GameObject* levels = ui::object(world, canvas, "Levels");
  const int count = levelCount(world);
  for (int n = 1; n <= count; ++n) {
    eng::Image* img = ui::image(world, levels, "Level" + std::to_string(n), "Shooter/level_node_locked",
                                nodePosition((n - 1) % kLevelsPerPage), {kNodeSize, kNodeSize}, eng::Color::white(), true);
    eng::GameObject* node = &img->gameObject();
    node->add<LevelNode>()->level = n;
    // The highlight sits behind the node's number: made first, drawn first.
    eng::GameObject* next = &ui::image(world, node, "Next", "UI/highlight", {}, {200, 200}, eng::Color::white(0.8f))->gameObject();
    next->setActive(false);
    ui::text(world, node, "Number", std::to_string(n), {0, 4, 0}, {kNodeSize, 80}, {56, eng::Color::white(), true});
    for (int s = 0; s < 3; ++s)
      ui::image(world, node, "Star" + std::to_string(s + 1), "Icons/star_empty", {-46.0f + 46 * s, -96, 0}, {44, 44});
  }
  ui::button(world, canvas, "PrevBtn", "", {-380, -830, 0}, c, "PrevPage", {}, {"Icons/back", {130, 130}, 40});
  ui::button(world, canvas, "NextBtn", "", {380, -830, 0}, c, "NextPage", {}, {"Icons/next", {130, 130}, 40});

  eng::GameObject* congrats = ui::modal(world, canvas, "Congratulations", "CONGRATULATIONS!");
  ui::text(world, congrats, "Text", "You have played every level!", {0, 40, 0}, {800, 200}, {46});
  ui::button(world, congrats, "OkBtn", "OK", {0, -300, 0}, c, "CloseCongratulations");

  canvas->add<LevelMap>();
}

}  // namespace bub

namespace gf {
void buildMapScene(eng::World& world) { bub::buildLevelMapScene(world); }
}  // namespace gf
