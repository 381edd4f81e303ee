// Loading and checking the quest texts and rewards.
#include "engine/object.h"
#include "progression/quest_content.h"

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "core/game.h"

namespace gf {
namespace {
constexpr const char* kQuestFile = "texts/quests.json";
}

// Reads strictly: exactly eight quests of exactly five tasks, no empty title or text, and a reward
// from 0 to 100000 inclusive. List order is array order, so entry 0 holds the texts and coins of
// page 0.
QuestContent parseQuests(const nlohmann::json& doc, const std::string& fileName) {
  ContentReader list = ContentReader(doc, fileName).at("quests");
  if (list.size() != kQuestCount) list.fail("a list of " + std::to_string(kQuestCount) + " quests");
  QuestContent content;
  for (std::size_t q = 0; q < kQuestCount; ++q) {
    ContentReader quest = list.at(q);
    QuestText& out = content.quests[q];
    out.title = quest.at("title").text();
    if (out.title.empty()) quest.at("title").fail("a title");
    ContentReader tasks = quest.at("tasks");
    if (tasks.size() != kQuestTaskCount) tasks.fail("a list of " + std::to_string(kQuestTaskCount) + " tasks");
    for (std::size_t t = 0; t < kQuestTaskCount; ++t) {
      ContentReader task = tasks.at(t);
      out.tasks[t].text = task.at("text").text();
      if (out.tasks[t].text.empty()) task.at("text").fail("a task text");
      // This reader stays at the reward's place in the document, which the range check below needs
      // for its message once the number is out.
      ContentReader reward = task.at("reward");
      out.tasks[t].reward = reward.integer();
      if (out.tasks[t].reward < 0 || out.tasks[t].reward > kMaxQuestReward)
        reward.fail("coins from 0 to " + std::to_string(kMaxQuestReward));
    }
  }
  content.loaded = true;
  return content;
}

void installQuests(Game& game) {
  const auto file = game.config().contentDir / kQuestFile;
  // Parsing finishes before the assignment, so a document that throws leaves the content already
  // in the context as it was.
  eng::context<QuestContent>(game.world()) = parseQuests(loadJsonFile(file), file.filename().string());
}

}  // namespace gf
