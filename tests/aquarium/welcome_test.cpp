// The player's side of the aquarium: the welcome back after 12 hours, once per process;
// the play clock across level round trips; the name field; the "while you were away"
// panel and its figures after a day away.
#include <gtest/gtest.h>

#include <algorithm>

#include "aquarium/away_panel.h"
#include "aquarium/play_clock.h"
#include "aquarium/welcome_back.h"
#include "engine/ui.h"
#include "progression/hint_queue.h"
#include "tests/aquarium/tank_fixture.h"

namespace {
using namespace aquariumtest;
namespace key = gf::key;

// Puts saved times in the past, launches the aquarium and reads the panels, the stored keys and
// the shared ItemHintState that the player's next moments depend on. A test opens the save first,
// writes its keys and only then launches, because the scene acts on those keys as it starts.
// Running moves game time in frames, while waiting moves only the wall clock. The away tests build
// on the greeting tests' helpers, since the greeting comes before the away panel and both hold
// back the item hints.
constexpr const char* kWelcome = "Canvas/Panels/Welcome";
constexpr const char* kNameField = "Canvas/Panels/Welcome/NameField/Field";
constexpr const char* kAwayPanel = "Canvas/Panels/Away/AwayPanel";
constexpr double kMinute = 60;

class WelcomeTest : public TankTest {
 protected:
  // The greeting variant on screen, or -1.
  int shownVariant() {
    eng::GameObject* root = eng::find(world(), kWelcome);
    // The name field hangs under the same root, so the three variants must be its first three
    // children. The index also serves as the suffix of the variant's object name when a test taps
    // its OkBtn.
    for (int n = 0; n < 3; ++n)
      if (root->child(n)->activeSelf()) return n;
    return -1;
  }
  std::string variantText(int n) { return eng::find(world(), kWelcome)->child(n)->find("Text")->get<eng::Text>()->text; }
  bool shown(const char* path) { return eng::find(world(), path)->activeInHierarchy(); }
  // The path must exist, because the result of find is dereferenced before the assertion looks at
  // the tap. A failed assertion leaves only this helper, and the test carries on after it.
  void tap(const std::string& path) { ASSERT_TRUE(eng::tapObject(world(), *eng::find(world(), path))) << path; }
  // A level round trip: the shooter scene, then the aquarium built again.
  void levelRoundTrip(double secondsInLevel) {
    eng::loadScene(world(), gf::kShooterScene);
    run(secondsInLevel);
    eng::loadScene(world(), gf::kFishScene);
    // This half second in the rebuilt aquarium is play time as well, and the play clock test
    // counts it in its sum.
    run(0.5);
  }
};

TEST_F(WelcomeTest, GreetsAfterTwelveHoursOnlyAndRenewsTheCheck) {
  struct Case {
    double minutesAway;
    bool greets;
  };
  // 719 minutes stays under the limit even after the half second of running, while 720 meets it
  // exactly, so the limit itself already earns a greeting.
  for (const Case c : {Case{11 * 60 + 59, false}, Case{12 * 60, true}, Case{3 * 24 * 60, true}}) {
    SCOPED_TRACE(c.minutesAway);
    open();
    store().setString(key::welcomeback, minutesAgo(c.minutesAway));
    launch(0.5);
    EXPECT_EQ(shownVariant() >= 0, c.greets);
    EXPECT_EQ(eng::context<gf::ItemHintState>(world()).isblock, c.greets) << "the greeting holds the item hints";
    // Checked for the 719-minute case as well: the stored time is renewed whether or not a
    // greeting appears.
    EXPECT_LT(minutesSince(store().getString(key::welcomeback)), 1) << "the check renews the clock";
    // Each case needs a new process, as a process greets only once. The save folder stays the
    // same, so every pass overwrites the key that the last one renewed.
    quit();
  }
}

TEST_F(WelcomeTest, TheGreetingCarriesTheNameOrUserAndComesOncePerProcess) {
  open();
  store().setString(key::welcomeback, minutesAgo(13 * 60));
  launch(0.5);
  const int n = shownVariant();
  ASSERT_GE(n, 0);
  // No name has been stored in this scratch save yet, so the text falls back to USER.
  EXPECT_EQ(variantText(n), "WELCOME BACK USER!\nYour Fish were MISSING you!");
  EXPECT_TRUE(shown("Canvas/Panels/Welcome/NameField"));
  tap(kNameField);
  eng::InputField* field = eng::focusedInputField(world());
  ASSERT_NE(field, nullptr) << "a tap starts the edit";
  // The typing alone is not what the test relies on; the stored name is read only after endEdit.
  field->type("Nemo");
  field->endEdit();
  EXPECT_EQ(store().getString(key::playerName), "Nemo");
  tap(std::string(kWelcome) + "/Welcome" + std::to_string(n) + "/OkBtn");
  EXPECT_EQ(shownVariant(), -1);
  EXPECT_FALSE(eng::context<gf::ItemHintState>(world()).isblock) << "closing ends it like a hint of type none";

  // Back from a level with the clock pushed back again: no second greeting.
  store().setString(key::welcomeback, minutesAgo(13 * 60));
  levelRoundTrip(2);
  EXPECT_EQ(shownVariant(), -1);
  EXPECT_LT(minutesSince(store().getString(key::welcomeback)), 1) << "only renewed";

  // The next process greets by name (on clean glass: the fungus effect would hold it).
  quit();
  // The level round trip has just renewed the stored time, so the twelve hours are added to the
  // half second run since then and the limit is reached.
  wait(12 * 3600);
  open();
  store().setString(key::fungusLife, now());
  launch(0.5);
  ASSERT_GE(shownVariant(), 0);
  EXPECT_EQ(variantText(shownVariant()), "WELCOME BACK Nemo!\nYour Fish were MISSING you!");
}

TEST_F(WelcomeTest, TheFungusEffectKeepsTheGreetingAndTheOldClockForTheNextProcess) {
  open();
  const std::string old = minutesAgo(13 * 60);
  store().setString(key::welcomeback, old);
  // Only 0.1 seconds run here, so that the effect can be switched on before the greeting appears.
  // With the 0.4 seconds below the total is the half second after which the other tests already
  // see a greeting.
  launch(0.1);
  eng::GameObject* effect = eng::findByName(world(), "visualEffect");
  ASSERT_NE(effect, nullptr);
  effect->setActive(true);
  run(0.4);
  EXPECT_EQ(shownVariant(), -1);
  // The old time must survive. If it were renewed here, the next process would find a fresh clock
  // and the greeting would be lost, not just put off.
  EXPECT_EQ(store().getString(key::welcomeback), old);
}

TEST_F(WelcomeTest, TheNameFieldKeepsANonEmptyNameAndDimsWhenDone) {
  open();
  store().setString(key::playerName, "Dory");
  // Thirteen hours away bring up the greeting, which carries the name field this test taps.
  store().setString(key::welcomeback, minutesAgo(13 * 60));
  launch(0.5);
  eng::GameObject* fieldObject = eng::find(world(), kNameField);
  auto* field = fieldObject->get<eng::InputField>();
  eng::Text* shownText = fieldObject->find("Text")->get<eng::Text>();
  EXPECT_EQ(shownText->text, "Dory") << "the field starts with the stored name";
  tap(kNameField);
  EXPECT_EQ(shownText->color.a, 1.0f) << "editing: opaque";
  EXPECT_EQ(shownText->text, "Dory|") << "the caret after the name";
  // One erase for each letter of Dory, which leaves only the caret on screen.
  for (int i = 0; i < 4; ++i) field->erase();
  EXPECT_EQ(shownText->text, "|");
  field->endEdit();
  EXPECT_EQ(store().getString(key::playerName), "Dory") << "an empty name changes nothing";
  // Alpha 128 of 255 is about 0.502, so the text goes from opaque while editing to half
  // transparent when done.
  EXPECT_NEAR(shownText->color.a, 128.0f / 255.0f, 1e-6);
  tap(kNameField);
  field->type("A very long name for a fish keeper");
  // The text starts with the typed letters and not with Dory, so the field itself stayed empty
  // after the refused edit, although the store kept the name.
  EXPECT_EQ(field->text, "A very long name") << "cut at 16 characters";
  field->erase();
  field->endEdit();
  // One erase takes the 16 characters down to 15, and that shorter name is stored.
  EXPECT_EQ(store().getString(key::playerName), "A very long nam");
}

TEST_F(WelcomeTest, ThePlayClockCountsEachMinuteOnceAcrossLevelRoundTrips) {
  open();
  store().setInt(key::timeCorvan, 100);
  launch(0.5);
  run(1.5 * kMinute);
  for (int trip = 0; trip < 3; ++trip) levelRoundTrip(kMinute);
  run(kMinute);
  // 0.5 + 90 + 3 x (60 + 0.5) + 60 = 332 seconds of play: 5 whole minutes.
  EXPECT_EQ(store().getInt(key::timeCorvan), 105);
  // Every rebuild of the aquarium could leave one more clock behind, and two clocks would count
  // each minute twice. The whole world is searched, so a clock outside the HUD is found as well.
  int clocks = 0;
  eng::forEachObject(world(), [&](eng::GameObject& o) { clocks += o.get<gf::InGameTime>() ? 1 : 0; });
  EXPECT_EQ(clocks, 1);
  eng::GameObject* timer = eng::find(world(), "Canvas/HUD/PlayClock/Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->get<eng::Text>()->text, "105") << "the rebuilt aquarium shows the running clock";
  // A new process starts a new clock on the stored count; time closed does not count.
  quit();
  wait(3600);
  launch(0.5);
  run(kMinute);
  // The 60.5 seconds played since the launch add one whole minute to 105. Had the closed hour
  // counted, it would have added 60 more.
  EXPECT_EQ(store().getInt(key::timeCorvan), 106);
}

// Adds a prepared absence to the greeting helpers. A test calls prepareDayAway before launch and
// may then change single keys to vary the story.
class AwayTest : public WelcomeTest {
 protected:
  // A tank saved a day ago: a baby about to grow up, a sick fish near its end, a
  // healthy fish fed an hour before the save, and a snail whose time runs out.
  void prepareDayAway() {
    open();
    // In minutes, the unit of the StoredFish fields. A value of day + 60 therefore means an hour
    // before the save and 1500 minutes before now.
    const double day = 24 * 60;
    storeFish(1, {.type = 1, .bornMinutesAgo = day + 100, .lifeMinutesAgo = day + 100, .fedMinutesAgo = day + 100,
                  .isBaby = true});
    storeFish(2, {.type = 1, .bornMinutesAgo = day + 3000, .lifeMinutesAgo = 600, .fedMinutesAgo = day + 60,
                  .lifeNumber = 20, .starving = true, .diseased = true, .firstTime = true});
    storeFish(3, {.type = 1, .bornMinutesAgo = day + 3000, .lifeMinutesAgo = day + 3000, .fedMinutesAgo = day + 60});
    // The starting balance, from which the test works out the earnings the report must show.
    store().setInt(key::Gems, 40);
    store().setInt(key::Once, 1);
    // Fungus this young leaves the glass clean, so its effect does not hold back the greeting.
    store().setString(key::fungusLife, minutesAgo(1));
    store().setInt(key::SnailExist, 1);
    // The snail's time began 47 hours before the save, which makes 71 hours by the launch.
    store().setString(key::SnailLife, minutesAgo(day + 47 * 60));
    // Two separate clocks: the away panel follows dateopen, and the greeting follows welcomeback.
    // Both are set so that the test can see their order.
    store().setString(key::dateopen, minutesAgo(day));
    store().setString(key::welcomeback, minutesAgo(day));
  }
};

TEST_F(AwayTest, ADayAwayIsToldAfterTheGreetingWithTheCatchUpsFigures) {
  prepareDayAway();
  launch(2);
  ASSERT_GE(shownVariant(), 0) << "the greeting first";
  EXPECT_FALSE(shown(kAwayPanel));
  // Closing the greeting is what lets the away panel through, so this tap has to come before the
  // wait for it.
  tap(std::string(kWelcome) + "/Welcome" + std::to_string(shownVariant()) + "/OkBtn");
  run(1);
  ASSERT_TRUE(shown(kAwayPanel));
  EXPECT_TRUE(eng::context<gf::ItemHintState>(world()).isblock) << "no hint over the panel";

  const gf::AwayReport& r = eng::find(world(), "Canvas/Panels/Away")->get<gf::AwayPanel>()->report();
  // The reported figure must match what the store really gained, so coins paid but not reported,
  // or reported but not paid, fail here.
  EXPECT_EQ(r.coinsEarned, store().getInt(key::Gems) - 40);
  EXPECT_GT(r.coinsEarned, 0);
  EXPECT_EQ(r.grewUp, 1);
  EXPECT_TRUE(fish(2).isDead);
  EXPECT_EQ(r.died, 1);
  ASSERT_EQ(r.suppliesRanOut.size(), 1u);
  const std::string words = eng::find(world(), kAwayPanel)->find("Body")->get<eng::Text>()->text;
  EXPECT_NE(words.find("You were away 1 day."), std::string::npos) << words;
  EXPECT_NE(words.find("Your fish earned " + std::to_string(r.coinsEarned) + " coins."), std::string::npos) << words;
  EXPECT_NE(words.find("1 baby fish grew up."), std::string::npos) << words;
  EXPECT_NE(words.find("1 fish died."), std::string::npos) << words;
  EXPECT_NE(words.find("The time of the snail ran out."), std::string::npos) << words;

  auto& hints = eng::context<gf::ItemHintState>(world());
  auto pendingHints = [&] { return std::count(hints.pending.begin(), hints.pending.end(), true); };
  // Counted while the panel still holds the queue, to compare with the count after it closes.
  const auto waiting = pendingHints();
  EXPECT_GT(waiting, 0) << "the hungry fish's hint waits behind the panel";
  tap(std::string(kAwayPanel) + "/CloseBtn");
  EXPECT_FALSE(shown(kAwayPanel));
  run(1);
  EXPECT_LT(pendingHints(), waiting) << "the queue goes on once the panel is closed";
  // Back from a level: no second report.
  levelRoundTrip(2);
  run(2);
  EXPECT_FALSE(shown(kAwayPanel));
}

TEST_F(AwayTest, AShortAbsenceIsNotReported) {
  // One absence on each side of the limit. The expected result is worked out from kAwayMinutes,
  // and the two seconds of running leave the second absence at 31 whole minutes.
  for (const double minutes : {29.0, 31.0}) {
    SCOPED_TRACE(minutes);
    open();
    store().setString(key::dateopen, minutesAgo(minutes));
    launch(2);
    EXPECT_EQ(shown(kAwayPanel), minutes >= gf::kAwayMinutes);
    if (minutes >= gf::kAwayMinutes) {
      const std::string words = eng::find(world(), kAwayPanel)->find("Body")->get<eng::Text>()->text;
      // No fish or supplies were stored, so nothing happened that could be listed and the calm
      // line stands alone under the duration.
      EXPECT_EQ(words, "You were away 31 minutes.\nAll was calm in the tank.");
    }
    quit();
  }
}

TEST_F(AwayTest, TheCatchUpsHintsWaitUntilThePlayerHasReadWhatHappened) {
  prepareDayAway();
  store().setString(key::fungusLife, minutesAgo(24 * 60));  // fungus grew: no greeting today
  store().setInt(key::SnailExist, 0);
  launch(2);
  EXPECT_EQ(shownVariant(), -1);
  ASSERT_TRUE(shown(kAwayPanel)) << "the panel first";
  // The pending flags are indexed by hint type, so the enum value has to be turned into an index.
  const auto fungus = static_cast<std::size_t>(gf::TutorialType::fungus);
  auto& hints = eng::context<gf::ItemHintState>(world());
  EXPECT_TRUE(hints.pending[fungus]) << "the fungus hint waits";
  const auto waiting = std::count(hints.pending.begin(), hints.pending.end(), true);
  tap(std::string(kAwayPanel) + "/CloseBtn");
  run(1.5);
  EXPECT_EQ(std::count(hints.pending.begin(), hints.pending.end(), true), waiting - 1)
      << "the hints follow the panel, one at a time";
  // The hint that has just left the queue blocks the next one, which is why the count fell by
  // exactly one.
  EXPECT_TRUE(hints.isblock);
}

}  // namespace
