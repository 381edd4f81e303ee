// The music and sound switches are kept in the save and heard (or not) from the first
// frame of the next process; the shop button's badge blinks while it is shown.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "shop_fixture.h"
#include "ui/sound_switch_state.h"
#include "ui/sound_switches.h"
#include "ui/sprite_on_off.h"

namespace {

using shoptest::ShopGameTest;

constexpr const char* kMusic = "Canvas/HUD/MusicSwitch";
constexpr const char* kSound = "Canvas/HUD/SoundSwitch";

class SwitchesTest : public ShopGameTest {
 protected:
  bool musicMutedNow() { return object("BgMusic").get<eng::AudioSource>()->mute; }
};

TEST_F(SwitchesTest, SwitchedOffStaysOffInTheNextProcessFromItsFirstFrame) {
  launch();
  EXPECT_TRUE(shown(std::string(kMusic) + "/On"));
  EXPECT_FALSE(musicMutedNow());
  EXPECT_FLOAT_EQ(eng::audioVolume(world()), 1);
  tap(std::string(kMusic) + "/On");
  EXPECT_TRUE(musicMutedNow());
  EXPECT_TRUE(shown(std::string(kMusic) + "/Off"));
  tap(std::string(kSound) + "/On");
  EXPECT_FLOAT_EQ(eng::audioVolume(world()), 0);
  quit();

  open();
  EXPECT_FLOAT_EQ(eng::audioVolume(world()), 0) << "silent before the first scene starts";
  ASSERT_TRUE(game_->launch(gf::kFishScene));
  game_->frame(0.02f);
  EXPECT_TRUE(musicMutedNow()) << "the music never starts audible";
  EXPECT_TRUE(shown(std::string(kMusic) + "/Off"));
  EXPECT_TRUE(shown(std::string(kSound) + "/Off"));

  tap(std::string(kSound) + "/Off");
  tap(std::string(kMusic) + "/Off");
  EXPECT_FLOAT_EQ(eng::audioVolume(world()), 1);
  EXPECT_FALSE(musicMutedNow());
  quit();
  open();
  EXPECT_FLOAT_EQ(eng::audioVolume(world()), 1);
}

TEST_F(SwitchesTest, ADamagedSwitchReadsAsOn) {
  eng::LogCapture log;
  open(1, 0, 0, [](eng::Store& s) {
    s.setInt(gf::kMusicSwitchKey, 7);
    s.setInt(gf::kSoundSwitchKey, -1);
  });
  quit();  // the switches are read when a process starts
  open();
  EXPECT_FLOAT_EQ(eng::audioVolume(world()), 1);
  EXPECT_FALSE(gf::musicMuted(world()));
  EXPECT_TRUE(log.contains("musicOnOff holds 7"));
}

TEST_F(SwitchesTest, TheShopBadgeBlinksWhileShown) {
  launch(2);  // something new at level 2: the badge is up
  ASSERT_TRUE(shown(shoptest::kBlink));
  auto* blink = object(shoptest::kBlink).get<gf::SpriteOnOff>();
  ASSERT_TRUE(blink);
  int changes = 0;
  bool last = blink->visible();
  double visibleFor = 0;
  for (int i = 0; i < 300; ++i) {  // 6 s
    run(0.02, 0.02);
    if (blink->visible()) visibleFor += 0.02;
    if (blink->visible() != last) ++changes;
    last = blink->visible();
  }
  EXPECT_GE(changes, 6);
  // Visible 0.3 s in every cycle of 0.8 to 1.4 s.
  EXPECT_GT(visibleFor, 6 * 0.3 / 1.4 - 0.2);
  EXPECT_LT(visibleFor, 6 * 0.3 / 0.8 + 0.3);
  tap(shoptest::kShopButton);
  EXPECT_TRUE(blink->visible()) << "hidden with its button state left visible";
}

}  // namespace
