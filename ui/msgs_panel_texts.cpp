// Loading and checking the message texts.
#include "ui/msgs_panel_texts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "core/game.h"
#include "engine/context.h"

namespace gf {

// Turns the parsed message file into a table in the order of kMessageNames, whatever order the
// file has, and puts it in the world's context. Each entry is matched to its slot by name and
// checked as it is read; a last pass finds the names that never came.
MessageTexts parseMessageTexts(const nlohmann::json& doc, const std::string& fileName) {
  ContentReader list = ContentReader(doc, fileName).at("messages");
  std::vector<MessageText> found(kMessageNames.size());
  std::vector<bool> seen(kMessageNames.size(), false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    ContentReader entry = list.at(i);
    ContentReader nameField = entry.at("name");
    const std::string name = nameField.text();
    const auto it = std::find(kMessageNames.begin(), kMessageNames.end(), name);
    if (it == kMessageNames.end()) nameField.fail("one of the message names (noCoins, noGems, ...)");
    // The place in kMessageNames is the slot: "fishGot" goes to `found[2]` even if it comes first
    // in the file.
    const auto index = static_cast<std::size_t>(it - kMessageNames.begin());
    if (seen[index]) nameField.fail("a message named only once");
    seen[index] = true;
    MessageText& m = found[index];
    m.name = name;
    m.title = entry.at("title").text();
    m.text = entry.at("text").text();
    if (m.title.empty()) entry.at("title").fail("a title");
    if (m.text.empty()) entry.at("text").fail("a text");
    // The field is optional, so `has` is asked first; without it there is no shop button.
    m.shopButton = entry.has("shopButton") && entry.at("shopButton").boolean();
  }
  for (std::size_t i = 0; i < kMessageNames.size(); ++i)
    if (!seen[i]) list.fail(std::string("a message named ") + kMessageNames[i]);
  return MessageTexts{std::move(found)};
}

void installMessageTexts(Game& game) {
  const auto file = game.config().contentDir / kMessageTextsFile;
  // If loading or parsing throws, the assignment is not reached and the earlier texts stay.
  eng::context<MessageTexts>(game.world()) = parseMessageTexts(loadJsonFile(file), file.string());
}

}  // namespace gf
