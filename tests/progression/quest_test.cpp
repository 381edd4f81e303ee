// The quest chain: which quest each level shows, how its checks judge the stored
// counters into marks, bars and done flags, and that a task's reward is paid once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/keys.h"
#include "engine/clock.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "game/assembly.h"
#include "progression/quest_levels.h"
#include "progression/quest_manager.h"
#include "progression/quest_panel.h"
#include "tests/support/run_frames.h"
#include "tests/support/scratch_save.h"

namespace {

using gf::QuestCheckKind;

// Dispatching needs no running game: the digits are derived from the level, and the level, the
// stored `leveler1` and those digits together choose the quest and the kind of check.
TEST(QuestDispatchTest, EachLevelRunsTheCheckOfItsQuest) {
  struct Case {
    int level;
    int leveler1;
    int quest;
    QuestCheckKind kind;
    // The value the dispatch hands back for storing in `leveler1`; -1 means it leaves the stored
    // value alone.
    int writesLeveler1;
  };
  constexpr auto R = QuestCheckKind::Running;
  constexpr auto C = QuestCheckKind::Closing;
  // The closing rows all sit on multiples of ten, but not every multiple closes. Level 100 closes
  // quest 2 and writes 1 only while `leveler1` is 0; with 1 or 2 stored the same level runs quest
  // 3, so the closing is not repeated.
  const Case cases[] = {
      {1, 0, 1, R, -1},    {9, 0, 1, R, -1},    {10, 0, 1, C, -1},   {11, 0, 3, R, -1},  {19, 0, 3, R, -1},
      {20, 0, 4, C, 2},    {21, 0, 4, R, -1},   {30, 0, 1, C, 2},    {40, 2, 6, C, 2},   {55, 0, 5, R, -1},
      {85, 0, 5, R, -1},   {95, 0, 5, R, -1},   {99, 2, 5, R, -1},   {100, 0, 2, C, 1},  {100, 2, 3, R, -1},
      {100, 1, 3, R, -1},  {101, 1, 2, R, -1},  {105, 1, 2, R, -1},  {150, 2, 7, C, 2},  {170, 2, 3, C, 2},
      {1000, 2, 3, R, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", leveler1 " + std::to_string(c.leveler1));
    // Fresh digits for each row, because levels below ten keep whatever digits were there before
    // and would otherwise inherit them from the previous case.
    gf::QuestDigits d;
    gf::updateQuestDigits(d, c.level);
    const gf::QuestDispatch got = gf::dispatchQuest(c.level, c.leveler1, d);
    EXPECT_EQ(got.quest, c.quest);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.leveler1, c.writesLeveler1);
  }
}

TEST(QuestDispatchTest, LevelDigitsStayBelowTenAndFollowTheLevelFromTen) {
  gf::QuestDigits d;
  gf::updateQuestDigits(d, 7);
  EXPECT_EQ(d.digits, 1);
  EXPECT_EQ(d.tasker, 1);
  EXPECT_EQ(d.leveler, 1);
  // `tasker` takes the tens digit and `leveler` the ones: 47 gives 4 and 7, and 258 further down
  // gives 5 and 8, with the hundreds left out.
  gf::updateQuestDigits(d, 47);
  EXPECT_EQ(d.tasker, 4);
  EXPECT_EQ(d.leveler, 7);
  gf::updateQuestDigits(d, 3);  // below ten: the last digits stay
  EXPECT_EQ(d.tasker, 4);
  gf::updateQuestDigits(d, 258);
  EXPECT_EQ(d.digits, 2);
  EXPECT_EQ(d.tasker, 5);
  EXPECT_EQ(d.leveler, 8);
  gf::updateQuestDigits(d, 1000);
  EXPECT_EQ(d.digits, 3);
}

// A game on a scratch save whose aquarium starts with prepared counters.
class QuestChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.emplace("gf-quests");
    clock_.set(1'740'823'200'000'000);
  }
  void TearDown() override {
    // The game goes before the scratch save because it works in that directory.
    game_.reset();
    scratch_.reset();
  }
  eng::Store& open() {
    gf::GameConfig config;
    config.saveDir = scratch_->dir();
    config.wallClock = &clock_;
    std::string error;
    game_ = gf::createGame(config, &error);
    EXPECT_TRUE(game_) << error;
    // Only a new save is seeded. Without this guard every reopening would set the coins back to 0
    // and the restart tests could not tell whether a reward was kept or paid twice.
    if (!game_->store().hasKey(gf::key::Lauched1)) {  // a new save: no first fish, no coins
      game_->store().setInt(gf::key::Lauched1, 1);
      game_->store().setInt(gf::key::Gems, 0);
    }
    return game_->store();
  }
  // Opens the aquarium with these counters and lets the checks and bars finish.
  void launch(const std::map<std::string, int>& counters) {
    if (!game_) open();
    // Counters go in before the launch because the checks judge them as the aquarium starts. Keys
    // not named keep their stored value, so `launch({})` after a restart replays the save as it
    // was left.
    for (const auto& [k, v] : counters) game_->store().setInt(k, v);
    ASSERT_TRUE(game_->launch(gf::kFishScene));
    run(2.5);
  }
  void openPanel() {
    gf::openQuestPanel(game_->world());
    run(1.5);
  }
  void run(double seconds) { testsupport::runFrames(*game_, clock_, seconds); }
  // An orderly end, unlike a bare `game_.reset()`, which drops the game without quitting and
  // stands for a crash. After either one the next `launch` opens a new game on the same save.
  void quit() {
    game_->quit();
    game_.reset();
  }
  eng::Store& store() { return game_->store(); }
  gf::QuestManager& chain() { return *gf::questManager(game_->world()); }
  // `task` counts from 0 while the scene's objects count from 1, so `row(1, 2)` is Quest1/Task3.
  // Quests count from 1 in both.
  eng::GameObject& row(int quest, int task) {
    const std::string path = "Canvas/Panels/QuestPanel/Body/Quest" + std::to_string(quest) + "/Task" +
                             std::to_string(task + 1);
    eng::GameObject* o = eng::find(game_->world(), path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // "tick", "wrong" or "" (hidden).
  std::string mark(int quest, int task) {
    eng::GameObject* m = row(quest, task).find("Mark");
    if (!m || !m->activeSelf()) return "";
    const std::string sprite = m->get<eng::Image>()->sprite;
    // An unexpected sprite is returned by its own name, so a failing comparison prints what was
    // really shown.
    return sprite == "Icons/tick" ? "tick" : sprite == "Icons/wrong" ? "wrong" : sprite;
  }
  float bar(int quest, int task) { return row(quest, task).find("Bar")->get<eng::Image>()->fillAmount(); }
  bool bodyShown() { return chain().bodyShown(); }

  std::optional<testsupport::ScratchSave> scratch_;
  // The game holds a pointer to this clock, so it is declared before `game_` and outlives it.
  eng::ManualWallClock clock_;
  std::unique_ptr<gf::Game> game_;
};

TEST_F(QuestChainTest, AFirstStartFollowsQuestOneWithItsLevelTasksOpen) {
  launch({});
  EXPECT_EQ(store().getInt("task"), 1);
  EXPECT_FALSE(bodyShown());
  // No mark is different from "wrong": a running check leaves an unmet level task open, and only
  // the tick or the cross shows a verdict.
  EXPECT_EQ(mark(1, 2), "");
  EXPECT_EQ(mark(1, 3), "");
  openPanel();
  EXPECT_FLOAT_EQ(bar(1, 2), 0);
  EXPECT_EQ(store().getInt(gf::key::Gems), 0);
}

TEST_F(QuestChainTest, TheLevelBarsStepUpToTheFirstStepPastTheirShare) {
  launch({{"OpenLevel", 1}});
  openPanel();
  EXPECT_NEAR(bar(1, 2), 0.20f, 1e-4);
  EXPECT_NEAR(bar(1, 3), 0.15f, 1e-4);
  EXPECT_NEAR(bar(1, 4), 0.15f, 1e-4);
}

TEST_F(QuestChainTest, AFirstGiveOpensThePanelAndPaysOnceAcrossRestarts) {
  launch({{"levelShowNo", 5}, {"OpenLevel", 5}});
  EXPECT_TRUE(bodyShown());
  EXPECT_EQ(store().getInt("GetReward1"), 1);
  EXPECT_EQ(mark(1, 2), "tick");
  // 30 coins is the reward of this one task, the third of quest 1. The other level tasks are still
  // open at level 5 and add nothing.
  EXPECT_EQ(store().getInt(gf::key::Gems), 30);
  // The reward reached the disk with its mark: a crash now keeps both.
  game_.reset();
  // No counters are passed, so the task passes again from the stored level alone. The tick must
  // return, but with the reward already marked as paid the panel stays closed and the coins stay
  // at 30.
  launch({});
  EXPECT_FALSE(bodyShown());
  EXPECT_EQ(mark(1, 2), "tick");
  EXPECT_EQ(store().getInt(gf::key::Gems), 30);
  quit();
  launch({});
  EXPECT_EQ(store().getInt(gf::key::Gems), 30);
}

TEST_F(QuestChainTest, LevelTenClosesQuestOneThenFollowsQuestTwo) {
  // These counters make all five tasks of quest 1 pass: the levels reached cover the level tasks,
  // the other three keys the rest.
  launch({{"levelShowNo", 10}, {"OpenLevel", 10}, {"fb", 1}, {"decoPur", 1}, {"2starMission", 1}});
  EXPECT_EQ(store().getInt("task"), 2);
  // Closing a quest removes the counters it was judged by, so they cannot count towards a later
  // quest.
  for (const char* gone : {"fb", "decoPur", "2starMission"}) EXPECT_FALSE(store().hasKey(gone)) << gone;
  EXPECT_EQ(chain().shownPage(), 1);
  // Quest 1 paid every task once: 20 + 20 + 30 + 40 + 50.
  EXPECT_EQ(store().getInt(gf::key::Gems), 160);
  // The closing check runs again at the next start of level 10; nothing is paid twice.
  quit();
  // The closing removed these counters, so they are put back to make every task pass again. Only
  // the stored payment marks can now keep the coins at 160.
  launch({{"fb", 1}, {"decoPur", 1}, {"2starMission", 1}});
  EXPECT_EQ(store().getInt(gf::key::Gems), 160);
}

TEST_F(QuestChainTest, ClosingChecksTakeWhatDidNotPassAndALaterPassPaysNothing) {
  // Level 20 closes quest 4 with none of its counters stored, so every task is taken. The dispatch
  // also writes 2 to `leveler1`, as in the table of the first test.
  launch({{"levelShowNo", 20}});
  EXPECT_EQ(store().getInt("leveler1"), 2);
  openPanel();  // the body shown: the checks run again with the marks in view
  for (int t = 0; t < 5; ++t) EXPECT_EQ(mark(4, t), "wrong") << t;
  quit();
  // One level on, quest 4 is followed again, and `booster` now satisfies its third task. The
  // earlier take has settled the reward: mark and bar change to passed, but the coins stay at 0.
  launch({{"levelShowNo", 21}, {"booster", 1}});
  EXPECT_EQ(store().getInt("task"), 4);
  EXPECT_FALSE(bodyShown());  // a give after a take opens nothing
  openPanel();
  EXPECT_EQ(mark(4, 2), "tick");
  EXPECT_FLOAT_EQ(bar(4, 2), 1);
  EXPECT_EQ(store().getInt(gf::key::Gems), 0);
}

TEST_F(QuestChainTest, CountersAreComparedAsTheTasksSay) {
  struct Case {
    int level;
    const char* key;
    int value;
    int quest, task;
    bool passes;
  };
  // Most keys come in pairs on both sides of a limit. "3star" is an upper limit, where 6 passes
  // and 7 fails; "starss" is a lower one, where 24 fails and 25 passes. The "move" rows expect
  // quest 2 at level 10 because quest 1 closes there first.
  const Case cases[] = {
      {35, "3star", 7, 5, 4, false},     {35, "3star", 6, 5, 4, true},      {150, "salerare", 1, 7, 0, false},
      {150, "salerare", 2, 7, 0, true},  {13, "starss", 24, 3, 3, false},   {13, "starss", 25, 3, 3, true},
      {22, "deco", 1, 4, 1, false},      {22, "deco", 2, 4, 1, true},       {10, "move", 49, 2, 4, false},
      {10, "move", 50, 2, 4, true},      {75, "bootserDown", 9, 8, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value) + " at level " + std::to_string(c.level));
    // A new save for each row, since marks and payments stored by one case would change the
    // verdict of the next. The game is dropped before its directory is replaced.
    game_.reset();
    scratch_.reset();
    scratch_.emplace("gf-quests");
    launch({{"levelShowNo", c.level}, {c.key, c.value}, {"OpenLevel", c.level}});
    openPanel();
    run(1.0);  // the next quest's running check after a closing check
    // Comparing with "tick" lets a failed row end either hidden or "wrong", depending on whether a
    // running or a closing check judged it.
    EXPECT_EQ(mark(c.quest, c.task) == "tick", c.passes);
  }
}

TEST_F(QuestChainTest, LosingALifeTakesTheNoLossTasksOfQuestThree) {
  launch({{"levelShowNo", 15}, {"lifelost", 1}});
  // Level 15 only runs quest 3, yet a lost life settles the no-loss tasks at once: no later level
  // can make up for it, so they need not wait for the closing check.
  EXPECT_EQ(mark(3, 2), "wrong");
  EXPECT_EQ(mark(3, 4), "wrong");
  // Fails only when `lifelost` is still stored although the chain has moved to a quest other than
  // 3.
  EXPECT_FALSE(store().hasKey("lifelost") && store().getInt("task") != 3);
  quit();
  launch({{"levelShowNo", 70}});  // quest 3 closes: the no-loss tasks stay taken
  EXPECT_EQ(mark(3, 2), "wrong");
}

}  // namespace

namespace {

struct Box {
  float left, right, bottom, top;
  [[nodiscard]] bool overlaps(const Box& o) const {
    // Strict comparisons, so boxes that only share an edge do not overlap: 0 to 10 and 10 to 20
    // are clear of each other.
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

// An object's rectangle in the coordinates of `under` (an ancestor; no scales between).
Box boxIn(const eng::GameObject& o, const eng::GameObject& under) {
  eng::Vec3 at{};
  // Adds up local positions from the object to just below `under`. The sum is taken as the centre
  // of the rectangle, which holds only while nothing on the way is scaled.
  for (const eng::GameObject* p = &o; p && p != &under; p = p->parent()) at = at + p->transform().localPosition();
  const eng::Vec2 size = o.transform().size;
  return {at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
}

TEST_F(QuestChainTest, ARewardsCoinBurstStartsOnItsRowsCoinAndCoversNoWordsOrBar) {
  launch({});
  openPanel();
  eng::GameObject& body = *eng::find(game_->world(), "Canvas/Panels/QuestPanel/Body");
  eng::GameObject& burst = *body.find("CoinBurst");
  auto* page = body.find("Quest1")->get<gf::FillerValue>();
  const Box panel = boxIn(*body.find("Panel"), body);
  for (int t = 0; t < gf::kQuestTaskCount; ++t) {
    SCOPED_TRACE("task " + std::to_string(t + 1));
    // Called on the page directly, so each row's burst can be looked at without making its task
    // pass. No frame runs before the checks, so they see the coins where the burst starts.
    page->GetCoinReward(t);
    ASSERT_TRUE(burst.activeSelf());
    const Box coin = boxIn(*row(1, t).find("Coin"), body);
    const eng::Vec3 at = burst.transform().localPosition();
    EXPECT_TRUE(at.x > coin.left && at.x < coin.right && at.y > coin.bottom && at.y < coin.top)
        << "the burst starts on the reward's coin";
    // The words of this row and of the rows around it, and this row's bar.
    std::vector<Box> keepClear;
    // The range is clamped at both ends: the first task looks at rows 0 and 1, the last at itself
    // and the row above.
    for (int r = std::max(0, t - 1); r <= std::min(gf::kQuestTaskCount - 1, t + 1); ++r)
      for (const char* part : {"Text", "Reward", "Progress"}) keepClear.push_back(boxIn(*row(1, r).find(part), body));
    keepClear.push_back(boxIn(*row(1, t).find("BarBack"), body));
    keepClear.push_back(boxIn(*body.find("Quest1/Title"), body));
    for (int c = 0; c < burst.childCount(); ++c) {
      const Box b = boxIn(*burst.child(c), body);
      for (const Box& k : keepClear) EXPECT_FALSE(b.overlaps(k)) << burst.child(c)->name();
      EXPECT_TRUE(b.left >= panel.left && b.right <= panel.right) << burst.child(c)->name() << " inside the panel";
    }
  }
}

}  // namespace
