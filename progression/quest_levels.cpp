// The level digits and the dispatch table of the quest chain.
#include "progression/quest_levels.h"

#include <array>
#include <string>

namespace gf {
namespace {

// Running check by the tens digit, for levels not ending in 0.
constexpr std::array<int, 10> kRunningByTasker{2, 3, 4, 5, 6, 5, 7, 8, 5, 5};
// Closing check by the tens digit, for levels ending in 0 (the tens digit 0 is special).
constexpr std::array<int, 10> kClosingByTasker{0, 2, 4, 1, 6, 7, 8, 3, 3, 3};

}  // namespace

void updateQuestDigits(QuestDigits& d, int level) {
  if (level < 10) return;
  const std::string text = std::to_string(level);
  d.tasker = text[text.size() - 2] - '0';
  d.leveler = text.back() - '0';
  d.digits = static_cast<int>(text.size()) - 1;
}

QuestDispatch dispatchQuest(int level, int leveler1, const QuestDigits& d) {
  if (level <= 9) return {1, QuestCheckKind::Running};
  if (level == 10) return {1, QuestCheckKind::Closing};
  const auto tasker = static_cast<std::size_t>(d.tasker % 10);
  if (d.leveler != 0) return {kRunningByTasker[tasker], QuestCheckKind::Running};
  if (tasker == 0) {
    if (leveler1 == 0) return {2, QuestCheckKind::Closing, 1};
    return {3, QuestCheckKind::Running};
  }
  return {kClosingByTasker[tasker], QuestCheckKind::Closing, 2};
}

}  // namespace gf
