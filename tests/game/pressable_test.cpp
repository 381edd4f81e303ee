// Every control a player can press shows what it is: a picture or a caption. A button
// with handlers but neither is a blank patch of screen that does something.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "sim/runner.h"

namespace {
namespace fs = std::filesystem;

std::string pathOf(const eng::GameObject& o) {
  std::string path = o.name();
  for (const eng::GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// A caption: a text with words on the object or below it.
bool hasCaption(const eng::GameObject& o) {
  if (const auto* t = o.get<eng::Text>(); t && !t->text.empty()) return true;
  for (const eng::GameObject* c : o.children())
    if (hasCaption(*c)) return true;
  return false;
}

bool hasPicture(const eng::GameObject& o) {
  const auto* img = o.get<eng::Image>();
  return img && !img->sprite.empty();
}

TEST(PressableControls, EveryButtonOfTheAquariumAndALevelHasAPictureOrACaption) {
  eng::setLogToStderr(false);
  const fs::path dir = fs::temp_directory_path() / ("gf-pressable-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const char* scene : {"fishscene", "game", "map"}) {
    SCOPED_TRACE(scene);
    std::ostringstream out, err;
    gf::sim::RunnerConfig config;
    config.saveDir = dir;
    gf::sim::Runner r(config, out, err);
    ASSERT_EQ(r.runLine(std::string("launch ") + scene, 1), gf::sim::Outcome::Ok) << err.str();
    ASSERT_EQ(r.runLine("run 2s", 2), gf::sim::Outcome::Ok) << err.str();
    std::vector<std::string> blank;
    eng::forEachObject(r.game()->world(), [&](eng::GameObject& o) {
      const auto* b = o.get<eng::Button>();
      if (!b || b->onClick.empty()) return;  // a tap blocker presses nothing
      if (!hasPicture(o) && !hasCaption(o)) blank.push_back(pathOf(o));
    });
    for (const std::string& path : blank) ADD_FAILURE() << path << ": pressable, with no picture and no caption";
    r.finish();
  }
  fs::remove_all(dir);
}

}  // namespace
