// Loading and checking the item hints.
#include "progression/item_tutorials_content.h"

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "core/game.h"

namespace gf {
namespace {

// Turns hints.json into `ItemHintContent`, stopping at the first entry that breaks a rule.
// `installItemHints` loads the file and stores the parsed result in the world's context, where the
// scene builder reads it, so it must run before the scene is built.
float nonNegative(const ContentReader& r) {
  const float v = r.number();
  if (!(v >= 0)) r.fail("a number of seconds, 0 or more");
  return v;
}

// The test is negated so that NaN fails too, as in `nonNegative`; here 0 is also refused.
float positive(const ContentReader& r) {
  const float v = r.number();
  if (!(v > 0)) r.fail("a scale above 0");
  return v;
}

}  // namespace

ItemHintContent parseItemHints(const nlohmann::json& doc, const std::string& fileName) {
  ContentReader list = ContentReader(doc, fileName).at("hints");
  ItemHintContent content;
  std::array<bool, kItemHintCount> seen{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    ContentReader entry = list.at(i);
    ContentReader number = entry.at("hint");
    const int n = number.integer();
    if (n < 0 || n >= kItemHintCount) number.fail("a hint number from 0 to 9");
    // Entries are stored by hint number, not by place in the file, so the file may list them in
    // any order.
    const auto index = static_cast<std::size_t>(n);
    if (seen[index]) number.fail("each hint number only once");
    seen[index] = true;
    OneTimeHintDef& d = content.hints[index];
    d.type = static_cast<TutorialType>(n);
    d.name = entry.at("name").text();
    if (d.name.empty() || d.name.find('/') != std::string::npos) entry.at("name").fail("an object name without '/'");
    ContentReader keyField = entry.at("key");
    d.key = keyField.text();
    // An empty expected key means the hint is free to use any key except an empty one.
    const std::string expected = kItemHintKeys[index];
    if (d.key.empty() || (!expected.empty() && d.key != expected))
      keyField.fail(expected.empty() ? std::string("a key") : "the key \"" + expected + "\" that its feature checks");
    d.text = entry.at("text").text();
    if (d.text.empty()) entry.at("text").fail("a text");
    d.image1 = entry.at("image1").text();
    d.image2 = entry.at("image2").text();
    d.delay1 = nonNegative(entry.at("delay1"));
    d.delay2 = nonNegative(entry.at("delay2"));
    d.zoom1 = positive(entry.at("zoom1"));
    d.zoom2 = positive(entry.at("zoom2"));
    const std::vector<float> exit = entry.at("exit").numbers(2);
    d.turtleExit = {exit[0], exit[1]};
    d.exitSeconds = nonNegative(entry.at("exitSeconds"));
  }
  // Range and duplicates are already checked, so only gaps remain to be found here.
  for (int n = 0; n < kItemHintCount; ++n)
    if (!seen[static_cast<std::size_t>(n)]) list.fail("an entry for hint " + std::to_string(n));
  content.loaded = true;
  return content;
}

void installItemHints(Game& game) {
  const auto file = game.config().contentDir / kItemHintsFile;
  // Parsing finishes before the assignment, so a file that fails leaves the earlier content
  // untouched.
  eng::context<ItemHintContent>(game.world()) = parseItemHints(loadJsonFile(file), file.string());
}

}  // namespace gf
