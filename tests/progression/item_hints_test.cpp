// The item hints in the running aquarium: one at a time, the lowest number first, never
// offered again once seen; what holds the queue back; hints that go away unended; the
// hint texts' checks.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "core/sound_bank.h"
#include "progression/daily_reward.h"
#include "progression/hint_queue.h"
#include "progression/item_tutorials.h"
#include "progression/item_tutorials_content.h"
#include "progression/one_time_hint.h"
#include "tests/aquarium/supplies_fixture.h"
#include "ui/msgs_panel.h"

namespace {
using namespace caretest;

// Replaces the world's daily reward feature with one whose answer is a plain field. The test keeps
// its own shared pointer, so flipping `ready` later changes what the hint queue sees without
// installing it again.
struct ReadyReward final : gf::DailyRewardFeature {
  bool ready = true;
  [[nodiscard]] bool rewardReady() const override { return ready; }
};

class ItemHintsTest : public CareGameTest {
 protected:
  std::string hint(const std::string& name) { return std::string(kHints) + "/" + name; }
  // Returned by reference from the world's context, so a test that sets `isblock` here changes the
  // very flag the queue works with.
  gf::ItemHintState& state() { return eng::context<gf::ItemHintState>(world()); }
  int key(const char* k) { return store().getInt(k); }
};

TEST_F(ItemHintsTest, HintsShowOneAtATimeLowestFirstAndAreNeverOfferedAgain) {
  launch(1);
  gf::raiseItemHint(world(), 4, "feds", -1);  // marked, waits for the next check
  // The 0.5 s delay asks for a check, unlike the -1 above. Hint 4 was marked first, yet that check
  // has to pick 1, the lower number.
  gf::raiseItemHint(world(), 1, "disead", 0.5f);
  run(0.4);
  EXPECT_FALSE(shown(hint("sick"))) << "0.5 s after the check";
  run(0.2);
  ASSERT_TRUE(shown(hint("sick")));
  EXPECT_FALSE(shown(hint("autofeeder")));
  EXPECT_TRUE(shown(hint("sick") + "/Turtle"));
  EXPECT_FALSE(shown(hint("sick") + "/TextPanel"));
  // The turtle alone does not count as seen. The stored key must still be 0 here, or a game ended
  // before the text appears would lose the hint for good.
  EXPECT_EQ(key("disead"), 0);
  run(2.3);
  EXPECT_TRUE(shown(hint("sick") + "/TextPanel"));
  EXPECT_TRUE(shown(hint("sick") + "/TextPanel/TapToContinue")) << "the hint says it waits for a tap";
  EXPECT_EQ(text(hint("sick") + "/TextPanel/TapToContinue"), gf::kTapToContinue);
  EXPECT_EQ(key("disead"), 1) << "set when the text shows";
  run(0.6);
  EXPECT_TRUE(shown(hint("sick") + "/Image1"));
  EXPECT_FLOAT_EQ(object(hint("sick") + "/Image1").transform().localScale.x, 0.5f);

  tap(hint("sick"));
  EXPECT_FALSE(shown(hint("sick") + "/TextPanel"));
  EXPECT_EQ(gf::soundBank(world())->lastPlayed(), "screenMove");
  // The two runs bracket the one-second exit: after 0.9 s the hint is still up, after 1.1 s it is
  // gone.
  run(0.9);
  EXPECT_TRUE(shown(hint("sick"))) << "the turtle swims off for a second";
  run(0.2);
  EXPECT_FALSE(shown(hint("sick")));
  EXPECT_FALSE(shown(hint("autofeeder"))) << "the next check waits 0.5 s";
  run(0.6);
  ASSERT_TRUE(shown(hint("autofeeder"))) << "the other hint follows";
  run(3.5);
  tap(hint("autofeeder"));
  run(1.6);
  EXPECT_FALSE(state().isblock);
  EXPECT_EQ(key("feds"), 1);

  gf::raiseItemHint(world(), 1, "disead");
  EXPECT_FALSE(state().pending[1]) << "seen: never marked again";
  // The restart uses the same save, so the new world has only the stored keys to tell it that both
  // hints were seen.
  quit();
  launch(1);
  gf::raiseItemHint(world(), 1, "disead");
  gf::raiseItemHint(world(), 4, "feds");
  run(1);
  EXPECT_FALSE(shown(hint("sick")));
  EXPECT_FALSE(shown(hint("autofeeder")));
}

TEST_F(ItemHintsTest, AReadyDailyRewardHoldsTheQueueWithoutClearingAnything) {
  launch(1);
  auto reward = std::make_shared<ReadyReward>();
  gf::setDailyRewardFeature(world(), reward);
  gf::raiseItemHint(world(), 9, "fungus");
  run(1);
  EXPECT_FALSE(shown(hint("fungus")));
  // The check came due during the run and stopped at the ready reward before taking anything. The
  // mark is kept and the queue is not blocked, so a later check can still offer hint 9.
  EXPECT_TRUE(state().pending[9]);
  EXPECT_FALSE(state().isblock);
  reward->ready = false;
  gf::itemTutorials(world())->CheckStatus(0.5f);
  run(0.6);
  EXPECT_TRUE(shown(hint("fungus")));
  gf::setDailyRewardFeature(world(), nullptr);
  EXPECT_FALSE(gf::dailyRewardReady(world())) << "the default has no reward";
}

TEST_F(ItemHintsTest, AHintWaitsWhileAMessageIsOpen) {
  launch(1);
  // The message has to be open before the hint is raised, so that the check finds it in the way.
  ASSERT_TRUE(gf::showMessage(world(), "noCoins"));
  gf::raiseItemHint(world(), 8, "deadtut");
  run(2);
  EXPECT_FALSE(shown(hint("dead"))) << "not over the message";
  // Blocked here means the check has already taken hint 8 and is only waiting for the message to
  // close. That is why 0.1 s after the close is enough, with no fresh 0.5 s wait.
  EXPECT_TRUE(state().isblock);
  tap(std::string(kMsgs) + "/noCoins/Close");
  run(0.1);
  EXPECT_TRUE(shown(hint("dead")));
}

TEST_F(ItemHintsTest, AnEntryWithoutAHintObjectIsSkippedBeforeItBlocksTheQueue) {
  launch(1);
  // Emptying the object reference leaves entry 2 in the table with nothing to show. As the lower
  // number it is tried before hint 3, so the check must log it, drop its mark and go on to 3
  // within the same 0.6 s.
  gf::itemTutorials(world())->data[2].obj = {};
  eng::LogCapture log;
  gf::raiseItemHint(world(), 2, "instagrow", -1);
  gf::raiseItemHint(world(), 3, "isegg");
  run(0.6);
  EXPECT_TRUE(log.contains("item hint 2"));
  EXPECT_FALSE(state().pending[2]);
  EXPECT_TRUE(shown(hint("instahatch")));
}

TEST_F(ItemHintsTest, AOneTimeHintOfTypeNoneEndsTheBlockOfTheWelcomeMessage) {
  launch(1);
  gf::OneTimeHintDef def;
  def.name = "welcome";
  def.key = "welcomeHint";
  def.text = "WELCOME BACK USER!";
  def.exitSeconds = 0.5f;
  eng::GameObject* welcome = gf::makeOneTimeHint(world(), &object("Canvas/Panels"), def);
  // The welcome message blocks the queue while it shows.
  state().isblock = true;
  welcome->setActive(true);
  // A delay of 0 asks for a check at once, but the block set by hand above must keep hint 5
  // waiting through the whole 3 s.
  gf::raiseItemHint(world(), 5, "isinstaval", 0);
  run(3);
  EXPECT_FALSE(shown(hint("instavalue")));
  tap("Canvas/Panels/welcome");
  // 0.6 s covers the 0.5 s exit set in `def`. The check that follows clears the mark first and
  // shows the hint only after its own delay, hence the second run.
  run(0.6);
  EXPECT_FALSE(welcome->activeSelf());
  EXPECT_FALSE(state().pending[5]) << "taken by the check the tap asked for";
  run(0.5);
  EXPECT_TRUE(shown(hint("instavalue")));
}

TEST_F(ItemHintsTest, AHintThatGoesAwayUnendedDoesNotBlockTheNextScene) {
  launch(1);
  gf::raiseItemHint(world(), 1, "disead");
  run(1);
  ASSERT_TRUE(shown(hint("sick")));
  // Loading the scene again removes the hint without a tap, so its normal ending never runs. The
  // block it held must be released all the same, or no later hint could show.
  eng::loadScene(world(), gf::kFishScene);
  run(1);
  EXPECT_FALSE(state().isblock);
  gf::raiseItemHint(world(), 0, "isdeco");
  run(0.6);
  EXPECT_TRUE(shown(hint("decoration")));
  tap(hint("decoration"));
  run(1.1);

  // A check that took a hint and was waiting gives it back.
  gf::raiseItemHint(world(), 9, "fungus");
  // 0.2 s falls inside the 0.5 s wait: the check has taken hint 9 and blocked the queue, but
  // nothing is on screen yet. Leaving now must undo both steps, the block and the cleared mark.
  run(0.2);
  ASSERT_TRUE(state().isblock);
  eng::loadScene(world(), gf::kFishScene);
  run(0.2);
  EXPECT_FALSE(state().isblock);
  EXPECT_TRUE(state().pending[9]);
  gf::itemTutorials(world())->CheckStatus(0.5f);
  run(0.6);
  EXPECT_TRUE(shown(hint("fungus")));
}

TEST(ItemHintContentTest, TheHintFileIsCheckedWhenTheGameStarts) {
  // The cases start from the game's own hint file, which must parse cleanly first. Each failure
  // below can then come only from the one field that was damaged.
  const nlohmann::json good = gf::loadJsonFile(std::filesystem::path(GF_CONTENT_DIR) / gf::kItemHintsFile);
  const gf::ItemHintContent content = gf::parseItemHints(good, "hints.json");
  EXPECT_EQ(content.hints[9].key, "fungus");
  EXPECT_EQ(content.hints[1].name, "sick");
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* message;
  };
  // Each row breaks one rule and names a fragment of the expected message. Giving entry 3 the
  // number 2, for example, makes hint 2 appear twice and leaves 3 without an entry; the duplicate
  // is what must be reported.
  const Case cases[] = {
      {"a key its feature does not read", [](nlohmann::json& d) { d["hints"][1]["key"] = "sick"; }, "disead"},
      {"a hint missing", [](nlohmann::json& d) { d["hints"].erase(4); }, "an entry for hint 4"},
      {"a hint twice", [](nlohmann::json& d) { d["hints"][3]["hint"] = 2; }, "only once"},
      {"a number out of range", [](nlohmann::json& d) { d["hints"][0]["hint"] = 10; }, "from 0 to 9"},
      {"a negative delay", [](nlohmann::json& d) { d["hints"][2]["delay1"] = -1; }, "0 or more"},
      {"a zero scale", [](nlohmann::json& d) { d["hints"][2]["zoom2"] = 0; }, "above 0"},
      {"an exit of one number", [](nlohmann::json& d) { d["hints"][2]["exit"] = {1}; }, "exit"},
      {"a name with a slash", [](nlohmann::json& d) { d["hints"][5]["name"] = "a/b"; }, "without '/'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json doc = good;
    c.damage(doc);
    // Parsed twice because each call looks for one fragment: first the rule that was broken, then
    // the file name that tells the author where to look.
    expectContentError([&] { (void)gf::parseItemHints(doc, "hints.json"); }, c.message);
    expectContentError([&] { (void)gf::parseItemHints(doc, "hints.json"); }, "hints.json");
  }
}

}  // namespace
