// The quest chain's dispatch, its running and closing checks, and the page operations.
#include "progression/quest_manager.h"

#include <algorithm>
#include <string>

#include "core/wallet.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "progression/feedback_anims.h"

namespace gf {
namespace {

// One per world, in its context. OnEnable fills both fields; the checks read the digits from here
// later, also when Invoke starts them after the delay. Below level 10 the digits keep their
// earlier values.
struct QuestProcess {
  QuestDigits digits;
  eng::CompRef<QuestManager> instance;
};

// Counters are divided as integers: a bar of count / 25 is empty until the count is 25.
float whole(int count, int target) { return target > 0 ? static_cast<float>(count / target) : 0.0f; }
// Level numbers and true fractions are divided as real numbers.
float real(int count, int target) { return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0.0f; }

// Both numbers count from 0: page 2, task 3 gives "get2chld3". The flag says that a verdict,
// passed or failed, was already given. Quests 1 and 2 use named flags of their own instead.
std::string doneFlag(int page, int task) {
  return "get" + std::to_string(page) + "chld" + std::to_string(task);
}

// Puts the burst on the paid task's coin icon, at the row's end, so that its coins cover
// neither the task's words nor the bar (the burst's coins sit around its centre). The
// burst and the page share a parent, so the icon's place is the sum of the local places
// up to that parent.
void placeBurst(eng::GameObject& burst, eng::GameObject* coin) {
  // Only positions are added, so scale or rotation between the coin and the shared parent does not
  // enter. Without a coin the burst stays where it is, and its depth is left alone in either case.
  eng::Vec3 at{};
  for (eng::GameObject* o = coin; o && o != burst.parent(); o = o->parent()) at = at + o->transform().localPosition();
  if (coin) burst.transform().localPosition() = {at.x, at.y, burst.transform().localPosition().z};
}

}  // namespace

// A mark apart from the done flags: ResetRewarder clears those, but this one stays, so a task
// judged again does not pay again.
std::string questPaidKey(int page, int task) { return "questPaid" + std::to_string(page) + "_" + std::to_string(task); }

// Answers with the chain that was enabled last in this world, as OnEnable overwrites the
// reference.
QuestManager* questManager(eng::World& world) { return eng::context<QuestProcess>(world).instance.get(); }

// ---- the page ----

void FillerValue::GetCoinReward(int task) {
  // The one place where quest coins are added. The checks may ask for the same task repeatedly,
  // and some do so without setting their own flag; the stored paid mark is what makes the second
  // request end early.
  eng::logInfo("quests", "Add COins");
  if (task < 0 || task >= kQuestTaskCount || page < 0 || page >= kQuestCount || !hasStore()) return;
  eng::Store& store = this->store();
  const std::string paid = questPaidKey(page, task);
  if (store.getInt(paid) == 1) return;  // a reward is paid once, whatever check asks again
  const QuestContent& content = context<QuestContent>();
  // installQuests has to have run before this point, since without loaded content the amount is 0.
  const int coins = content.loaded ? content.quests[static_cast<std::size_t>(page)].tasks[static_cast<std::size_t>(task)].reward : 0;
  addCoins(world(), coins);
  store.setInt(paid, 1);
  // The coins and the mark that they were paid reach the disk together.
  if (!store.flush()) eng::logWarn("quests", "the quest reward could not be written yet; it is kept in memory");
  eng::logInfo("quests", "quest " + std::to_string(page + 1) + " task " + std::to_string(task + 1) + " pays " +
                             std::to_string(coins) + " coins");
  if (eng::GameObject* burst = coinBurst.get()) {
    const auto t = static_cast<std::size_t>(task);
    // A page with fewer coin icons than tasks passes null, and the burst then plays at its present
    // place.
    placeBurst(*burst, t < rewardCoin.size() ? rewardCoin[t].get() : nullptr);
    // Switching off first makes a burst still active from an earlier reward go through its
    // enabling again.
    burst->setActive(false);
    burst->setActive(true);
  }
}

void FillerValue::SubCoins(int task) {
  // A task taken away pays nothing back and takes nothing.
  eng::logInfo("quests", "quest " + std::to_string(page + 1) + " task " + std::to_string(task + 1) + " failed");
}

// ---- the chain ----

void QuestManager::registerOps(eng::OpBuilder<QuestManager>& b) {
  // "SecondQuest" and "ThirdQuest" are also the strings that the closing checks of quests 1 and 2
  // hand to Invoke, so a renamed op has to be renamed there too.
  b.op("Close", &QuestManager::Close)
      .op("OpenQuestPanel", &QuestManager::OpenQuestPanel)
      .op("ResetRewarder", &QuestManager::ResetRewarder)
      .op("FirstQuest", &QuestManager::FirstQuest)
      .op("SecondQuest", &QuestManager::SecondQuest)
      .op("ThirdQuest", &QuestManager::ThirdQuest)
      .op("FourthQuest", &QuestManager::FourthQuest)
      .op("FifthQuest", &QuestManager::FifthQuest)
      .op("SixthQuest", &QuestManager::SixthQuest)
      .op("SevethQuest", &QuestManager::SevethQuest)
      .op("EightQuest", &QuestManager::EightQuest)
      .op("FirstQuestFailed", &QuestManager::FirstQuestFailed)
      .op("SecondFailer", &QuestManager::SecondFailer)
      .op("ThirdQuestFAiled", &QuestManager::ThirdQuestFAiled)
      .op("FourthFAilure", &QuestManager::FourthFAilure)
      .op("FiveFAilure", &QuestManager::FiveFAilure)
      .op("SixFAilure", &QuestManager::SixFAilure)
      .op("SevethFAilure", &QuestManager::SevethFAilure)
      .op("EightFAilure", &QuestManager::EightFAilure);
}

// Runs one check for the stored level. The digits must be updated before the dispatch, which reads
// them, and before the check, which takes its targets from them. Level 7 runs FirstQuest; level 10
// runs FirstQuestFailed, which brings up quest 2 after the delay. Without a store only the
// instance is recorded.
void QuestManager::OnEnable() {
  QuestProcess& process = context<QuestProcess>();
  process.instance = eng::CompRef<QuestManager>(object());
  if (!hasStore()) return;
  eng::Store& store = this->store();
  const int level = store.getInt("levelShowNo", 1);
  updateQuestDigits(process.digits, level);
  const QuestDispatch d = dispatchQuest(level, store.getInt("leveler1"), process.digits);
  // Stored before the check runs, as it steers the next enabling. At level 100 with a stored 0 the
  // dispatch closes quest 2 and stores 1; enabled again at level 100, it finds the 1 and runs
  // quest 3 instead.
  if (d.leveler1 >= 0) store.setInt("leveler1", d.leveler1);
  if (d.kind == QuestCheckKind::Running) {
    startQuest(d.quest);
    return;
  }
  switch (d.quest) {
    case 1: FirstQuestFailed(); break;
    case 2: SecondFailer(); break;
    case 3: ThirdQuestFAiled(); break;
    case 4: FourthFAilure(); break;
    case 5: FiveFAilure(); break;
    case 6: SixFAilure(); break;
    case 7: SevethFAilure(); break;
    case 8: EightFAilure(); break;
    default: break;
  }
}

void QuestManager::startQuest(int quest) {
  switch (quest) {
    case 1: FirstQuest(); break;
    case 2: SecondQuest(); break;
    case 3: ThirdQuest(); break;
    case 4: FourthQuest(); break;
    case 5: FifthQuest(); break;
    case 6: SixthQuest(); break;
    case 7: SevethQuest(); break;
    case 8: EightQuest(); break;
    default: break;
  }
}

// Leaves at most one page active. Each check calls it first, and a number without a page hides
// them all.
void QuestManager::selectPage(int p) {
  shownPage_ = p;
  for (int i = 0; i < static_cast<int>(parentObj.size()); ++i)
    if (eng::GameObject* o = parentObj[static_cast<std::size_t>(i)].get()) o->setActive(i == p);
}

bool QuestManager::bodyShown() const {
  // The body's own switch: in the chain's enabling its children are not yet marked
  // active in the hierarchy.
  eng::GameObject* body = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
  // Without children this is false, so the checks that ask it stop before animating their bars.
  return body && body->activeSelf();
}

// The first child is the visible panel. Checks open it when there is something new to show;
// otherwise it stays as the player left it.
void QuestManager::showBody() {
  if (gameObject().childCount() > 0) gameObject().child(0)->setActive(true);
}

// Hides the panel only. The manager's own object stays active, so closing does not by itself lead
// to another OnEnable.
void QuestManager::Close() {
  if (gameObject().childCount() > 0) gameObject().child(0)->setActive(false);
}

void QuestManager::OpenQuestPanel() {}

// Null for a number out of range, an empty slot or an object without FillerValue. The mark, bar,
// text and coin helpers all go through here and do nothing on null, so a scene may lack parts of a
// page.
FillerValue* QuestManager::page(int p) const {
  if (p < 0 || p >= static_cast<int>(parentObj.size())) return nullptr;
  eng::GameObject* o = parentObj[static_cast<std::size_t>(p)].get();
  return o ? o->get<FillerValue>() : nullptr;
}

// Without a store every counter reads 0, which the checks take as no progress.
int QuestManager::counter(const char* key) const { return hasStore() ? store().getInt(key) : 0; }

// Needs a store, unlike counter(). Running checks call it before reading their own counters, to
// drop what other quests left behind; it repeats at each enabling, and keys already gone are
// passed over.
void QuestManager::deleteCounters(std::initializer_list<const char*> keys) {
  eng::Store& store = this->store();
  for (const char* k : keys)
    if (store.hasKey(k)) store.deleteKey(k);
}

// The same object serves for both verdicts: a later call swaps its sprite, so the last verdict in
// a check is the one seen.
void QuestManager::showMark(int p, int task, bool passed) {
  FillerValue* pg = page(p);
  if (!pg || task < 0 || task >= static_cast<int>(pg->Status.size())) return;
  eng::GameObject* mark = pg->Status[static_cast<std::size_t>(task)].get();
  if (!mark) return;
  mark->setActive(true);
  if (auto* image = mark->get<eng::Image>()) image->sprite = passed ? right : wrong;
}

// Sets the fill at once, without animation, for bars whose result was already shown or is final.
void QuestManager::setBarFill(int p, int task, float fill) {
  FillerValue* pg = page(p);
  if (!pg || task < 0 || task >= static_cast<int>(pg->task1Filler.size())) return;
  eng::GameObject* bar = pg->task1Filler[static_cast<std::size_t>(task)].get();
  if (auto* image = bar ? bar->get<eng::Image>() : nullptr) image->setFillAmount(fill);
}

// Jumps to `start`, then lets UIFillerAnim run to `value`. A bar without that component stays at
// `start`, so a bar drawn from 0 would remain empty.
void QuestManager::BarFiller(int p, int task, float value, float start) {
  FillerValue* pg = page(p);
  if (!pg || task < 0 || task >= static_cast<int>(pg->task1Filler.size())) return;
  eng::GameObject* bar = pg->task1Filler[static_cast<std::size_t>(task)].get();
  if (!bar) return;
  if (auto* image = bar->get<eng::Image>()) image->setFillAmount(start);
  if (auto* anim = bar->get<UIFillerAnim>()) anim->StartAnim(value);
}

void QuestManager::drawBar(int p, int task, float value) { BarFiller(p, task, value, 0); }

// The text is clamped where the bar's value is not: 30 of 25 reads "25/25". The target must not be
// negative, as std::clamp needs its bounds in order.
void QuestManager::progress(int p, int task, int count, int target) {
  FillerValue* pg = page(p);
  if (!pg || task < 0 || task >= static_cast<int>(pg->progressText.size())) return;
  eng::GameObject* o = pg->progressText[static_cast<std::size_t>(task)].get();
  if (auto* t = o ? o->get<eng::Text>() : nullptr)
    t->text = std::to_string(std::clamp(count, 0, target)) + "/" + std::to_string(target);
}

void QuestManager::reward(int p, int task) {
  if (FillerValue* pg = page(p)) pg->GetCoinReward(task);
}

void QuestManager::penalty(int p, int task) {
  if (FillerValue* pg = page(p)) pg->SubCoins(task);
}

// The first pass opens the panel, pays and animates the bar from 0; later calls only restore the
// full bar and the mark. The flag is shared with TakeReward, so a task first taken and then passed
// gets its mark and full bar but no coins.
void QuestManager::GiveReward(int p, int task) {
  eng::Store& store = this->store();
  const std::string flag = doneFlag(p, task);
  if (store.getInt(flag) == 1) {
    setBarFill(p, task, 1);
  } else {
    showBody();
    store.setInt(flag, 1);
    reward(p, task);
    BarFiller(p, task, 1, 0);
  }
  showMark(p, task, true);
}

// Announces a failure once and redraws the mark each time. Unlike GiveReward it leaves the panel
// closed and the bar untouched.
void QuestManager::TakeReward(int p, int task) {
  eng::Store& store = this->store();
  const std::string flag = doneFlag(p, task);
  if (store.getInt(flag) != 1) {
    store.setInt(flag, 1);
    penalty(p, task);
  }
  showMark(p, task, false);
}

// Forgets the verdicts of one page, so the next check announces them afresh. The paid marks and
// the named flags of quests 1 and 2 are not touched.
void QuestManager::ResetRewarder(int p) {
  for (int t = 0; t < kQuestTaskCount; ++t) store().deleteKey(doneFlag(p, t));
}

void QuestManager::giveOrTake(int p, int task, bool passed) {
  if (passed)
    GiveReward(p, task);
  else
    TakeReward(p, task);
}

// ---- quest 1 ----

void QuestManager::firstGiveOrOpen(int task, const char* flag) {
  // GiveReward's steps with quest 1's own flag names. The number in a flag does not follow the
  // task: "GetReward3" belongs to task 0 and "GetReward1" to task 2.
  eng::Store& store = this->store();
  if (store.getInt(flag) == 1) {
    setBarFill(0, task, 1);
  } else {
    store.setInt(flag, 1);
    showBody();
    BarFiller(0, task, 1, 0);
    reward(0, task);
  }
  showMark(0, task, true);
}

// Running check of quest 1. Tasks 0 and 1 need a flag set elsewhere, tasks 2 and 3 need
// "OpenLevel" at 5 and 9, and task 4 can only fail here; its pass waits for the closing check.
void QuestManager::FirstQuest() {
  selectPage(0);
  eng::Store& store = this->store();
  // Counts from 1, unlike the page index. Closing checks do not write it, so it changes only when
  // a running check starts.
  store.setInt("task", 1);
  if (counter("fb") == 1) firstGiveOrOpen(0, "GetReward3");
  if (counter("decoPur") == 1) firstGiveOrOpen(1, "GetReward4");
  const int open = counter("OpenLevel");
  // With "OpenLevel" at 5 the first entry passes and pays task 2, while the second is skipped. The
  // bars further down then run to 5/5 and 5/9, about 0.56.
  const std::array<std::pair<int, const char*>, 2> levelTasks{{{5, "GetReward1"}, {9, "GetReward2"}}};
  for (int i = 0; i < 2; ++i) {
    const auto [target, flag] = levelTasks[static_cast<std::size_t>(i)];
    if (open < target) continue;
    if (store.getInt(flag) != 1) {
      showBody();
      reward(0, 2 + i);
      store.setInt(flag, 1);
    }
    showMark(0, 2 + i, true);
  }
  // Here 1 means the streak is broken: task 4 gets the wrong mark and its bar is not drawn any
  // more.
  const bool brokeStreak = counter("consetiveSatr") == 1;
  if (brokeStreak) {
    if (store.getInt("GetReward5") != 1) {
      store.setInt("GetReward5", 1);
      penalty(0, 4);
    }
    showMark(0, 4, false);
  }
  progress(0, 2, open, 5);
  progress(0, 3, open, 9);
  // The texts above are set even while the panel is closed; the bar animations start only when it
  // is open, which includes being opened by a reward earlier in this same check.
  if (!bodyShown()) return;
  drawBar(0, 2, real(open, 5));
  drawBar(0, 3, real(open, 9));
  if (!brokeStreak) drawBar(0, 4, real(open, 9));
}

// Closing check of quest 1. Everything it judges must be read now, because SecondQuest deletes
// "fb", "decoPur" and "2starMission" when it starts.
void QuestManager::FirstQuestFailed() {
  selectPage(0);
  eng::Store& store = this->store();
  const int open = counter("OpenLevel");
  // Tasks 2 and 3 (the level tasks): judged by the level reached.
  const std::array<std::pair<int, const char*>, 2> levelTasks{{{5, "GetReward1"}, {9, "GetReward2"}}};
  for (int i = 0; i < 2; ++i) {
    const auto [target, flag] = levelTasks[static_cast<std::size_t>(i)];
    const int task = 2 + i;
    // Full whether the task passed or not; at the close the mark alone tells the result.
    setBarFill(0, task, 1);
    if (open >= target && store.getInt(flag) != 1) {
      showBody();
      reward(0, task);
      store.setInt(flag, 1);
    }
    showMark(0, task, open >= target);
  }
  // Tasks 0 and 1: given or taken; the done flag stays as it is.
  const std::array<std::pair<const char*, const char*>, 2> flagTasks{{{"fb", "GetReward3"}, {"decoPur", "GetReward4"}}};
  for (int task = 0; task < 2; ++task) {
    const auto [key, flag] = flagTasks[static_cast<std::size_t>(task)];
    if (counter(key) == 1) {
      setBarFill(0, task, 1);
      showMark(0, task, true);
      // As the flag is not set here, a repeated closing check asks for the coins again, and the
      // paid mark inside GetCoinReward turns it down.
      if (store.getInt(flag) != 1) reward(0, task);
    } else {
      showMark(0, task, false);
      penalty(0, task);
    }
  }
  // Task 4: the streak.
  if (counter("consetiveSatr") == 1) {
    if (store.getInt("GetReward5") != 1) {
      store.setInt("GetReward5", 1);
      penalty(0, 4);
    }
    showMark(0, 4, false);
  }
  // Comes after the broken streak on purpose of order: when both counters are 1, this right mark
  // replaces the wrong one set above, and the coins are paid.
  if (counter("2starMission") == 1) {
    showMark(0, 4, true);
    setBarFill(0, 4, 1);
    showBody();
    reward(0, 4);
    store.setInt("GetReward5", 1);
  }
  setBarFill(0, 0, 1);
  // The delay leaves the closed page on view for a moment, as SecondQuest switches to page 1 in
  // its first step.
  Invoke("SecondQuest", kNextQuestDelaySeconds);
}

// ---- quest 2 ----

void QuestManager::secondGive(int task, const char* flag, bool animate) {
  // Pays once per flag but does not open the panel, unlike the other quests' giving. `animate` is
  // for task 3, whose bar SecondQuest does not draw itself; the other bars are left to the caller.
  eng::Store& store = this->store();
  if (store.getInt(flag) != 1) {
    store.setInt(flag, 1);
    reward(1, task);
    if (animate) BarFiller(1, task, 1, 0);
  } else if (animate) {
    setBarFill(1, task, 1);
  }
  showMark(1, task, true);
}

// Quest 2's task 4 counts shots fired in levels ("move") and passes at 50 or more, in
// both checks alike.
namespace {
constexpr int kQuest2Shots = 50;
// Used only while "3cons" is not 1: a count of 3 would draw 3/9, a third of the bar.
constexpr int kQuest2Streak = 9;  // the streak bar's scale
}  // namespace

// Running check of quest 2. The catch for task 0 grows with the level's length: one for levels 10
// to 99, two for 100 to 999. Task 2 looks at the units digit alone, so level 108 passes it.
void QuestManager::SecondQuest() {
  selectPage(1);
  deleteCounters({"2starMission", "decoPur", "fb", "checkbst", "checkbstd", "checkbstdd", "bootserDown", "starsd",
                  "rarecommon", "healthbst"});
  store().setInt("task", 2);
  const int digits = context<QuestProcess>().digits.digits;
  const int leveler = context<QuestProcess>().digits.leveler;
  const int bfish = counter("bfish"), streak = counter("3cons"), shots = counter("move");
  if (bfish >= digits) secondGive(0, "Get2Reward1", false);
  if (streak == 1) secondGive(1, "Get2Reward2", false);
  if (leveler >= 8) secondGive(2, "Get2Reward5", false);
  if (counter("booster") == 1) secondGive(3, "Get2Reward4", true);
  if (shots >= kQuest2Shots) secondGive(4, "Get2Reward3", false);
  progress(1, 0, bfish, digits);
  progress(1, 4, shots, kQuest2Shots);
  if (!bodyShown()) return;
  drawBar(1, 0, whole(bfish, digits));
  // The streak is a flag: its bar is drawn from the true fraction, and full once passed.
  drawBar(1, 1, streak == 1 ? 1.0f : real(streak, kQuest2Streak));
  drawBar(1, 2, real(leveler, 8));
  drawBar(1, 4, whole(shots, kQuest2Shots));
}

void QuestManager::SecondFailer() {
  selectPage(1);
  const int digits = context<QuestProcess>().digits.digits;
  // Entry 2 only holds the place so that the indices match the tasks; the loop below skips it. The
  // chain closes at levels ending in 0, where the units digit can no longer show that 8 was
  // reached.
  const std::array<bool, 5> passed{counter("bfish") >= digits, counter("3cons") == 1, false, counter("booster") == 1,
                                   counter("move") >= kQuest2Shots};
  const std::array<const char*, 5> flags{"Get2Reward1", "Get2Reward2", "Get2Reward5", "Get2Reward4", "Get2Reward3"};
  for (int task : {0, 1, 3, 4}) {
    const auto i = static_cast<std::size_t>(task);
    if (passed[i]) {
      setBarFill(1, task, 1);
      secondGive(task, flags[i], task == 3);
    } else {
      showMark(1, task, false);
      penalty(1, task);
    }
  }
  // Task 2 gets a full bar but no verdict: its mark stays as the running check left it.
  setBarFill(1, 2, 1);
  Invoke("ThirdQuest", kNextQuestDelaySeconds);
}

// ---- quests 3 to 8 ----

void QuestManager::ThirdQuest() {
  selectPage(2);
  // Leaves out the keys that this check reads. It runs again at each enabling, and a key of its
  // own in this list would lose its progress every time.
  deleteCounters({"bfish", "3cons", "booster", "moveq", "move", "balls"});
  store().setInt("task", 3);
  const QuestDigits& d = context<QuestProcess>().digits;
  const bool lostLife = counter("lifelost") == 1;
  // A lost life settles tasks 2 and 4 at once. Their pass is not given here, since a life may
  // still be lost before the quest closes.
  if (lostLife) {
    TakeReward(2, 2);
    TakeReward(2, 4);
  }
  if (counter("snailIntro") == 1) GiveReward(2, 0);
  if (counter("saleItem") >= d.digits) GiveReward(2, 1);
  if (counter("starss") >= 25) GiveReward(2, 3);
  progress(2, 1, counter("saleItem"), d.digits);
  progress(2, 3, counter("starss"), 25);
  if (!bodyShown()) return;
  drawBar(2, 1, whole(counter("saleItem"), d.digits));
  // Progress through the ten levels by the units digit: at level 13 the bar runs to 3/9. After a
  // lost life it is no longer drawn.
  if (!lostLife) drawBar(2, 2, real(d.leveler, 9));
  drawBar(2, 3, whole(counter("starss"), 25));
  if (!lostLife) drawBar(2, 4, real(d.leveler, 9));
}

// Judges all five tasks for good. A task already paid only has its bar and mark restored, and one
// already taken is not announced twice.
void QuestManager::ThirdQuestFAiled() {
  selectPage(2);
  const QuestDigits& d = context<QuestProcess>().digits;
  const bool lostLife = counter("lifelost") == 1;
  // A quest finished without losing a life passes its two no-loss tasks.
  giveOrTake(2, 2, !lostLife);
  giveOrTake(2, 4, !lostLife);
  giveOrTake(2, 0, counter("snailIntro") == 1);
  giveOrTake(2, 1, counter("saleItem") >= d.digits);
  giveOrTake(2, 3, counter("starss") >= 25);
  if (!bodyShown()) return;
  drawBar(2, 1, whole(counter("saleItem"), d.digits));
  drawBar(2, 3, whole(counter("starss"), 25));
}

namespace {
// Gives the running and the closing check the same tests. It is filled by position, so the
// counters must be listed in the order of the fields, and passed() in the order of the tasks.
struct Quest4 {
  int buyRare, deco, booster, cnt, saveMove, digits;
  [[nodiscard]] std::array<bool, 5> passed() const {
    // The first two targets grow with the level: with `digits` 1 they are 1 and 2, with `digits` 2
    // they are 2 and 4.
    return {buyRare >= digits, deco >= 2 * digits, booster == 1, cnt == 1, saveMove >= 80};
  }
};
}  // namespace

void QuestManager::FourthQuest() {
  selectPage(3);
  deleteCounters({"lifelost", "saleItem", "snailIntro", "starss"});
  store().setInt("task", 4);
  const int digits = context<QuestProcess>().digits.digits;
  const Quest4 q{counter("buyRare"), counter("deco"), counter("booster"), counter("cnt"), counter("saveMove"), digits};
  const auto passed = q.passed();
  for (int t = 0; t < kQuestTaskCount; ++t)
    if (passed[static_cast<std::size_t>(t)]) GiveReward(3, t);
  progress(3, 0, q.buyRare, digits);
  progress(3, 1, q.deco, 2 * digits);
  progress(3, 4, q.saveMove, 80);
  if (!bodyShown()) return;
  drawBar(3, 0, whole(q.buyRare, digits));
  drawBar(3, 1, whole(q.deco, 2 * digits));
  drawBar(3, 4, whole(q.saveMove, 80));
}

// The counters are still there because only FifthQuest deletes them. Tasks not passed by now are
// taken.
void QuestManager::FourthFAilure() {
  selectPage(3);
  const int digits = context<QuestProcess>().digits.digits;
  const Quest4 q{counter("buyRare"), counter("deco"), counter("booster"), counter("cnt"), counter("saveMove"), digits};
  const auto passed = q.passed();
  for (int t = 0; t < kQuestTaskCount; ++t) giveOrTake(3, t, passed[static_cast<std::size_t>(t)]);
  if (!bodyShown()) return;
  drawBar(3, 0, whole(q.buyRare, digits));
  drawBar(3, 1, whole(q.deco, 2 * digits));
  drawBar(3, 4, whole(q.saveMove, 80));
}

void QuestManager::FifthQuest() {
  selectPage(4);
  deleteCounters({"cnt", "booster", "deco", "saveMove", "buyRare"});
  store().setInt("task", 5);
  const QuestDigits& d = context<QuestProcess>().digits;
  // The sale target is one more than `digits`: 2 for levels 10 to 99, 3 for 100 to 999. The text
  // and the bar below repeat that sum and have to change with it.
  const std::array<bool, 5> passed{counter("fng") == 1, counter("saleDec") >= d.digits + 1, counter("boost") == 1,
                                   counter("limit") == 1, counter("3star") == 6};
  for (int t = 0; t < kQuestTaskCount; ++t)
    if (passed[static_cast<std::size_t>(t)]) GiveReward(4, t);
  // At a level ending in 5 an unmet task 3 is taken early. Its done flag is then set, so a later
  // pass changes the mark without paying.
  if (!passed[3] && d.leveler == 5) TakeReward(4, 3);
  progress(4, 1, counter("saleDec"), d.digits + 1);
  progress(4, 4, counter("3star"), 6);
  if (!bodyShown()) return;
  drawBar(4, 1, whole(counter("saleDec"), d.digits + 1));
  drawBar(4, 4, whole(counter("3star"), 6));
}

// Repeats FifthQuest's five tests, so a changed target has to be changed in both.
void QuestManager::FiveFAilure() {
  selectPage(4);
  const QuestDigits& d = context<QuestProcess>().digits;
  const std::array<bool, 5> passed{counter("fng") == 1, counter("saleDec") >= d.digits + 1, counter("boost") == 1,
                                   counter("limit") == 1, counter("3star") == 6};
  for (int t = 0; t < kQuestTaskCount; ++t) giveOrTake(4, t, passed[static_cast<std::size_t>(t)]);
  drawBar(4, 1, whole(counter("saleDec"), d.digits + 1));
  drawBar(4, 4, whole(counter("3star"), 6));
}

void QuestManager::SixthQuest() {
  selectPage(5);
  deleteCounters({"3star", "fng", "limit", "boost", "saleDec"});
  store().setInt("task", 6);
  const QuestDigits& d = context<QuestProcess>().digits;
  // "fb" also counts for quest 1; SecondQuest deletes it, so an old 1 does not carry over to here.
  // Task 4 passes from units digit 8 on.
  const std::array<bool, 5> passed{counter("fb") == 1, counter("egg") == 1, counter("value1") == 1,
                                   counter("starss2") >= 25, d.leveler >= 8};
  for (int t = 0; t < kQuestTaskCount; ++t)
    if (passed[static_cast<std::size_t>(t)]) GiveReward(5, t);
  progress(5, 3, counter("starss2"), 25);
  if (!bodyShown()) return;
  drawBar(5, 3, whole(counter("starss2"), 25));
  drawBar(5, 4, real(d.leveler, 9));
}

void QuestManager::SixFAilure() {
  selectPage(5);
  // Four entries only: at a level ending in 0 the units digit says nothing about task 4, so it
  // gets a full bar and no new verdict.
  const std::array<bool, 4> passed{counter("fb") == 1, counter("egg") == 1, counter("value1") == 1,
                                   counter("starss2") >= 25};
  for (int t = 0; t < 4; ++t) giveOrTake(5, t, passed[static_cast<std::size_t>(t)]);
  setBarFill(5, 4, 1);
  if (!bodyShown()) return;
  drawBar(5, 3, whole(counter("starss2"), 25));
}

void QuestManager::SevethQuest() {
  selectPage(6);
  deleteCounters({"value1", "starss2", "fb", "egg"});
  store().setInt("task", 7);
  const QuestDigits& d = context<QuestProcess>().digits;
  const std::array<bool, 5> passed{counter("salerare") >= d.digits, counter("retivefish") >= 2,
                                   counter("coinslevel") == 3, counter("bootserDown") >= 2, counter("savetime") >= 2};
  for (int t = 0; t < kQuestTaskCount; ++t)
    if (passed[static_cast<std::size_t>(t)]) GiveReward(6, t);
  // The early end of task 2, at a level ending in 6, works like that of task 3 in quest 5.
  if (!passed[2] && d.leveler == 6) TakeReward(6, 2);
  progress(6, 0, counter("salerare"), d.digits);
  progress(6, 1, counter("retivefish"), 2);
  progress(6, 3, counter("bootserDown"), 2);
  progress(6, 4, counter("savetime"), 2);
  drawBar(6, 0, whole(counter("salerare"), d.digits));
  // The division drops the remainder, so with one of two the text reads "1/2" while the bar stays
  // empty until the second.
  drawBar(6, 1, whole(counter("retivefish"), 2));
  drawBar(6, 3, whole(counter("bootserDown"), 2));
  drawBar(6, 4, whole(counter("savetime"), 2));
}

// Uses the same tests as SevethQuest, and what is not passed is taken. EightQuest deletes these
// counters later.
void QuestManager::SevethFAilure() {
  selectPage(6);
  const QuestDigits& d = context<QuestProcess>().digits;
  const std::array<bool, 5> passed{counter("salerare") >= d.digits, counter("retivefish") >= 2,
                                   counter("coinslevel") == 3, counter("bootserDown") >= 2, counter("savetime") >= 2};
  for (int t = 0; t < kQuestTaskCount; ++t) giveOrTake(6, t, passed[static_cast<std::size_t>(t)]);
  drawBar(6, 0, whole(counter("salerare"), d.digits));
  drawBar(6, 1, whole(counter("retivefish"), 2));
  drawBar(6, 3, whole(counter("bootserDown"), 2));
  drawBar(6, 4, whole(counter("savetime"), 2));
}

void QuestManager::EightQuest() {
  selectPage(7);
  deleteCounters({"checkbst", "checkbstd", "retivefish", "salerare", "coinslevel", "bootserDown", "savetime"});
  store().setInt("task", 8);
  const QuestDigits& d = context<QuestProcess>().digits;
  // Task 2 passes only at a level ending in 9, the last one before the chain closes the quest; its
  // bar grows by a ninth per level until then.
  const std::array<bool, 5> passed{counter("healthbst") == 1, counter("rarecommon") >= 2, d.leveler == 9,
                                   counter("bootserDown") >= 3, counter("starsd") >= 25};
  for (int t = 0; t < kQuestTaskCount; ++t)
    if (passed[static_cast<std::size_t>(t)]) GiveReward(7, t);
  progress(7, 1, counter("rarecommon"), 2);
  progress(7, 4, counter("starsd"), 25);
  drawBar(7, 1, whole(counter("rarecommon"), 2));
  drawBar(7, 2, real(d.leveler, 9));
  drawBar(7, 3, whole(counter("bootserDown"), 3));
  drawBar(7, 4, whole(counter("starsd"), 25));
}

void QuestManager::EightFAilure() {
  selectPage(7);
  // Task 2 counts as passed outright: the units digit has turned to 0 by the close, so the test
  // for 9 would fail here. Its bar is drawn full to match.
  const std::array<bool, 5> passed{counter("healthbst") == 1, counter("rarecommon") >= 2, true,
                                   counter("bootserDown") >= 3, counter("starsd") >= 25};
  for (int t = 0; t < kQuestTaskCount; ++t) giveOrTake(7, t, passed[static_cast<std::size_t>(t)]);
  drawBar(7, 1, whole(counter("rarecommon"), 2));
  drawBar(7, 2, 1);
  drawBar(7, 3, whole(counter("bootserDown"), 3));
  drawBar(7, 4, whole(counter("starsd"), 25));
}

}  // namespace gf
