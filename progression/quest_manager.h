// The quest chain (`QuestManager`) and its pages (`FillerValue`). Eight quests of five
// tasks each; the player's level ("levelShowNo") decides which quest is followed
// (running check) or judged for the last time (closing check) each time the chain's
// object is enabled. Tasks are judged from counters in the store that the game's events
// write (see docs/ARCHITECTURE.md, "Quest counters"); the chain writes "task",
// "leveler1" and the done flags, and a task given for the first time pays its reward
// once ("questPaid" + page + "_" + task), saved at once.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "progression/quest_content.h"
#include "progression/quest_levels.h"

namespace gf {

// A quest page: five task bars (objects with an Image fill and a UIFillerAnim) and five
// task marks (Images, hidden until judged). Its reward operation pays the task's coins
// the first time; its penalty operation takes nothing.
class FillerValue : public eng::ComponentT<FillerValue> {
 public:
  static constexpr const char* kTypeName = "FillerValue";

  int page = 0;                         // 0..7: quest 1..8
  std::vector<eng::ObjRef> task1Filler;  // 5 bars
  std::vector<eng::ObjRef> Status;       // 5 marks
  std::vector<eng::ObjRef> progressText;  // 5 texts "count/target" beside the bars (may be empty)
  std::vector<eng::ObjRef> rewardCoin;   // 5 coin icons beside the rewards (may be empty)
  eng::ObjRef coinBurst;                 // shown when a reward is paid (a `coinsEffect`), may be empty

  void GetCoinReward(int task);
  void SubCoins(int task);

  static void registerOps(eng::OpBuilder<FillerValue>& b) {
    b.op("GetCoinReward", &FillerValue::GetCoinReward).op("SubCoins", &FillerValue::SubCoins);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    for (auto& r : task1Filler) v(r);
    for (auto& r : Status) v(r);
    for (auto& r : progressText) v(r);
    for (auto& r : rewardCoin) v(r);
    v(coinBurst);
  }
};

// The key that records a task's reward as paid.
[[nodiscard]] std::string questPaidKey(int page, int task);

class QuestManager : public eng::ComponentT<QuestManager> {
 public:
  static constexpr const char* kTypeName = "QuestManager";
  static constexpr float kNextQuestDelaySeconds = 0.5f;

  std::vector<eng::ObjRef> parentObj;  // the eight pages (FillerValue), quest order
  std::string wrong = "Icons/wrong";   // the failed mark's sprite
  std::string right = "Icons/tick";    // the passed mark's sprite

  // Publishes the instance, updates the level digits, runs the dispatch.
  void OnEnable() override;

  void Close();           // hides the panel body
  void OpenQuestPanel();  // does nothing: the panel opens by enabling the chain's object
  void GiveReward(int page, int task);
  void TakeReward(int page, int task);
  void ResetRewarder(int page);
  // Sets the bar to `start`, then animates it up to `value` in steps.
  void BarFiller(int page, int task, float value, float start);

  void FirstQuest();
  void SecondQuest();
  void ThirdQuest();
  void FourthQuest();
  void FifthQuest();
  void SixthQuest();
  void SevethQuest();
  void EightQuest();
  void FirstQuestFailed();
  void SecondFailer();
  void ThirdQuestFAiled();
  void FourthFAilure();
  void FiveFAilure();
  void SixFAilure();
  void SevethFAilure();
  void EightFAilure();

  // The page the last check worked on (0..7), shown by the panel.
  [[nodiscard]] int shownPage() const { return shownPage_; }
  [[nodiscard]] bool bodyShown() const;

  static void registerOps(eng::OpBuilder<QuestManager>& b);
  void visitRefs(const eng::RefVisitor& v) override {
    for (auto& r : parentObj) v(r);
  }

 private:
  FillerValue* page(int p) const;
  int counter(const char* key) const;
  void deleteCounters(std::initializer_list<const char*> keys);
  void startQuest(int quest);
  // Shows page `p` alone: the page the check works on.
  void selectPage(int p);
  void showBody();
  void showMark(int p, int task, bool passed);
  void setBarFill(int p, int task, float fill);
  void drawBar(int p, int task, float value);
  void progress(int p, int task, int count, int target);
  void reward(int p, int task);
  void penalty(int p, int task);
  // Quest 1's own steps (its done flags are "GetReward1".."GetReward5").
  void firstGiveOrOpen(int task, const char* flag);
  // The steps of quest 2's checks for one passed task.
  void secondGive(int task, const char* flag, bool animate);
  void giveOrTake(int p, int task, bool passed);
  int shownPage_ = 0;
};

// The process's last enabled chain, or null.
[[nodiscard]] QuestManager* questManager(eng::World& world);

}  // namespace gf
