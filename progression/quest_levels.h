// Which quest the chain shows for the player's level: the level digits and the dispatch.
// Plain functions, so every boundary of the chain can be checked without a scene.
#pragma once

namespace gf {

// `QuestManager.digits`, `tasker` and `leveler`: process-wide, 1 at process start.
struct QuestDigits {
  int digits = 1;   // decimal digits of the level minus one (1 for 10..99, 2 for 100..999)
  int tasker = 1;   // the tens digit
  int leveler = 1;  // the units digit
};

// From level 10 on, the digits of `level`; below 10 they are left as they are.
void updateQuestDigits(QuestDigits& d, int level);

enum class QuestCheckKind { Running, Closing };

// What one enabling of the chain runs. A closing check of quest 1 or 2 starts the next
// quest's running check 0.5 s later by itself.
struct QuestDispatch {
  int quest = 1;  // 1..8
  QuestCheckKind kind = QuestCheckKind::Running;
  int leveler1 = -1;  // the value to store under "leveler1" first; -1: leave it
};

// The dispatch for level `level` ("levelShowNo", default 1), the stored "leveler1" and
// the digits already updated for that level.
[[nodiscard]] QuestDispatch dispatchQuest(int level, int leveler1, const QuestDigits& d);

}  // namespace gf
