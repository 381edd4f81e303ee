// The fortune wheel's table, checked at load.
#include "engine/object.h"
#include "progression/wheel_content.h"

#include "core/content.h"
#include "core/game.h"

namespace gf {

// Turns the wheel's JSON into a checked prize table and puts it in the world's context. A bad
// entry throws before installWheel assigns anything, so the context never receives a half-filled
// table.
WheelContent parseWheel(const nlohmann::json& doc, const std::string& fileName) {
  ContentReader root(doc, fileName);
  WheelContent c;
  const std::vector<int> values = root.at("values").integers(kWheelSectors);
  const std::vector<std::string> labels = root.at("labels").strings(kWheelSectors);
  const std::vector<std::string> icons = root.at("icons").strings(kWheelSectors);
  for (std::size_t i = 0; i < kWheelSectors; ++i) {
    if (values[i] < 0) root.at("values").at(i).fail("a prize amount of 0 or more");
    if (labels[i].empty()) root.at("labels").at(i).fail("a text for the sector");
    c.values[i] = values[i];
    c.labels[i] = labels[i];
    c.icons[i] = icons[i];
  }
  // The loop accepts 0 as an amount, but sector 1's value is a supply number, which starts at 1.
  if (c.values[1] < 1) root.at("values").at(1).fail("the supply number sector 1 pays, 1 or more");
  c.loaded = true;
  return c;
}

void installWheel(Game& game) {
  const auto file = game.config().contentDir / kWheelFile;
  eng::context<WheelContent>(game.world()) = parseWheel(loadJsonFile(file), file.string());
}

}  // namespace gf
