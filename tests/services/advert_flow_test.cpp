// Adverts in a whole game: the aquarium's free-coins video paid once and only when
// watched to the end, across a restart; the level's one interstitial from level 6; the
// house cards' close buttons; the volume after an advert; the settings file at start.
#include <gtest/gtest.h>

#include <fstream>

#include "core/wallet.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world_calls.h"
#include "game/assembly.h"
#include "services/house_ads.h"
#include "services/services_process.h"
#include "tests/support/run_frames.h"
#include "tests/support/scratch_save.h"
#include "ui/sound_switch_state.h"
#include "ui/toast.h"

namespace {

// Plays adverts through complete games built on a scratch save folder and a manual clock. launch()
// creates a game, prepares its store and opens a scene; tests then tap objects by path, advance
// time with run() and read coins, volume and advert cards from the world. The save folder and
// clock belong to the fixture, so quit() followed by launch() is a restart that finds the earlier
// data.
class AdvertFlowTest : public ::testing::Test {
 protected:
  void launch(const char* scene, int levelShowNo = 1) {
    gf::GameConfig config;
    config.saveDir = save_.dir();
    config.wallClock = &clock_;
    std::string why;
    // Call quit() before launching again: the new game is created before the assignment destroys
    // an old one, and both would then use the same save folder.
    game_ = gf::createGame(config, &why);
    ASSERT_NE(game_, nullptr) << why;
    eng::storeOf(world()).setInt("privacy", 1);
    // Stored before the scene is launched, so the scene already finds the privacy question
    // accepted and the wanted level number.
    eng::storeOf(world()).setInt("levelShowNo", levelShowNo);
    ASSERT_TRUE(game_->launch(scene));
    run(1);
  }
  void quit() {
    game_->quit();
    game_.reset();
  }
  void run(double seconds) { testsupport::runFrames(*game_, clock_, seconds); }
  eng::World& world() { return game_->world(); }
  eng::GameObject* find(const std::string& path) { return eng::find(world(), path); }
  bool tap(const std::string& path) {
    eng::GameObject* o = find(path);
    // A missing or inactive object gives false instead of a crash, which lets a test use a failed
    // tap to show that a button is not offered yet.
    return o && o->activeInHierarchy() && eng::tapObject(world(), *o);
  }
  int coins() { return gf::coinBalance(eng::storeOf(world())); }

  testsupport::ScratchSave save_{"gf-adverts"};
  eng::ManualWallClock clock_{1'766'491'200'000'000};
  std::unique_ptr<gf::Game> game_;
};

TEST_F(AdvertFlowTest, TheFreeCoinsVideoPaysOnceWhenWatchedToTheEnd) {
  launch("fishscene");
  const int before = coins();
  ASSERT_TRUE(tap("Canvas/HUD/VideoCoinsBtn"));
  ASSERT_NE(find("Adverts/RewardedVideo"), nullptr) << "the house network shows its card";
  EXPECT_EQ(eng::audioVolume(world()), 0.0f) << "the game is silent during the video";
  run(3);
  EXPECT_EQ(coins(), before) << "nothing before the end";
  // Seven seconds after the tap in all: the video's end, and with it the payment of 50, must fall
  // between the third and the seventh second.
  run(4);
  EXPECT_EQ(coins(), before + 50);
  EXPECT_EQ(find("Adverts/RewardedVideo"), nullptr);
  EXPECT_EQ(eng::audioVolume(world()), 1.0f);
  run(5);
  EXPECT_EQ(coins(), before + 50) << "paid once";
  // A new game on the same folder must read the coins back from disk, not from memory.
  quit();
  launch("fishscene");
  EXPECT_EQ(coins(), before + 50) << "the payment was saved with the coins";

  // Closed early: nothing, and the player's switched-off sound stays off.
  eng::context<gf::SoundSwitchState>(world()).val = 0;
  eng::audioVolume(world()) = 0;
  ASSERT_TRUE(tap("Canvas/HUD/VideoCoinsBtn"));
  run(1);
  ASSERT_TRUE(tap("Adverts/RewardedVideo/CloseBtn"));
  // Longer than the seven seconds in which the watched video paid, so a payment left running after
  // the early close would be caught.
  run(8);
  EXPECT_EQ(coins(), before + 50);
  EXPECT_EQ(eng::audioVolume(world()), 0.0f) << "the sound switch's volume, not full volume";
}

TEST_F(AdvertFlowTest, ALevelShowsOneInterstitialFromLevelSixWithACloseButtonAfterItsTime) {
  for (const int level : {5, 6}) {
    SCOPED_TRACE(level);
    launch("fishscene", level);  // the aquarium starts the house network's loads
    // Adverts need a load before they can show, so the level is opened from the aquarium and not
    // launched directly.
    eng::loadScene(world(), "game");
    run(1);
    eng::GameObject* card = find("Adverts/Interstitial");
    if (level < 6) {
      EXPECT_EQ(card, nullptr);
      quit();
      continue;
    }
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(tap("Adverts/Interstitial/CloseBtn")) << "no close button at first";
    run(3);
    EXPECT_TRUE(tap("Adverts/Interstitial/CloseBtn"));
    // A few frames for the close to take effect. The card is looked up again by path afterwards,
    // because the earlier pointer may no longer be valid.
    run(0.2);
    EXPECT_EQ(find("Adverts/Interstitial"), nullptr);
    EXPECT_EQ(eng::audioVolume(world()), 1.0f);
    run(5);
    EXPECT_EQ(find("Adverts/Interstitial"), nullptr) << "once per level";
    quit();
  }
}

TEST_F(AdvertFlowTest, ABadSettingsFileIsReportedAndTheGameGoesOn) {
  // The file must be in place before launch, and the stream does not create missing folders. The
  // stream is a temporary, so the text is flushed and closed at the end of its statement.
  std::filesystem::create_directories(save_.dir());
  std::ofstream(save_.dir() / "settings.json") << R"({"storePage": 3, "online": false})";
  // Started before launch, since the report is written while the game starts.
  eng::LogCapture log;
  launch("fishscene");
  EXPECT_TRUE(log.contains("settings.json: at \"storePage\": expected a text")) << log.text();
  EXPECT_FALSE(gf::services(world()).settings.online) << "the good part is kept";
  const int before = coins();
  ASSERT_TRUE(tap("Canvas/HUD/VideoCoinsBtn"));
  // Follows from the kept "online": false. One entry of the wrong type must not throw away the
  // valid one beside it.
  EXPECT_EQ(eng::context<gf::ToastLog>(world()).last(), "No Network Available");
  run(8);
  EXPECT_EQ(coins(), before);
  EXPECT_EQ(eng::audioVolume(world()), 1.0f);
}

}  // namespace
