// The quest chain's texts and rewards (content/texts/quests.json): eight quests of five
// tasks, each task with its text and the coins it pays the first time it is given.
#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace gf {

class Game;

inline constexpr int kQuestCount = 8;
inline constexpr int kQuestTaskCount = 5;
inline constexpr int kMaxQuestReward = 100000;  // coins; a larger figure is a typing slip

struct QuestTaskText {
  std::string text;
  int reward = 0;  // coins, paid once when the task is first given
};

struct QuestText {
  std::string title;
  std::array<QuestTaskText, kQuestTaskCount> tasks;
};

struct QuestContent {
  std::array<QuestText, kQuestCount> quests;
  bool loaded = false;
};

// Checks and reads the document; throws ContentError naming `fileName` and the place.
[[nodiscard]] QuestContent parseQuests(const nlohmann::json& doc, const std::string& fileName);

// Loads content/texts/quests.json into the world's context.
void installQuests(Game& game);

}  // namespace gf
