// The shop covers the tank: a fish bought while it is up waits, and swims once it closes;
// the music pauses meanwhile (and then goes on where it was) and the view goes home.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "aquarium/fish_anim.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "sim/runner.h"

namespace {
namespace fs = std::filesystem;

// Runs one aquarium session in a scratch save directory and compares the tank before, during and
// after the shop is open. The fish is bought while the shop is up, so its object already exists
// but its animation stays off until the shop closes. The music is checked by its paused and
// playing flags and by its play serial.
TEST(CoveringPanel, BoughtFishSwimOnceTheShopCloses) {
  eng::setLogToStderr(false);
  // The process id keeps runs at the same time apart; the directory is cleared first because an id
  // can come round again.
  const fs::path dir = fs::temp_directory_path() / ("gf-covering-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::ostringstream out, err;
  gf::sim::RunnerConfig config;
  config.saveDir = dir;
  gf::sim::Runner r(config, out, err);
  int n = 0;
  // A failed ASSERT leaves only this lambda, so the test is marked failed but carries on with the
  // next line.
  auto line = [&](const std::string& text) { ASSERT_EQ(r.runLine(text, ++n), gf::sim::Outcome::Ok) << text << err.str(); };
  line("launch fishscene");
  line("run 2s");
  eng::World& w = r.game()->world();
  // Moved off centre first, otherwise the later check for 0 would pass without the shop doing
  // anything.
  eng::find(w, "Tank/BgForMovement")->transform().localPosition().x = 700;
  line("tap Canvas/HUD/ShopButton");
  line("run 0.5s");
  auto* music = eng::find(w, "BgMusic")->get<eng::AudioSource>();
  const unsigned played = music->playSerial();
  EXPECT_TRUE(music->isPaused()) << "the music rests while the shop is up";
  EXPECT_TRUE(music->isPlaying()) << "held where it is, not stopped";
  EXPECT_FLOAT_EQ(eng::find(w, "Tank/BgForMovement")->transform().localPosition().x, 0);
  line("call Canvas/Panels/Shop/Pages/Fish/Catalogue PreviewImageData 1");
  line("call Canvas/Panels/Shop/Pages/Fish/Catalogue BuyFish");
  line("run 1s");
  eng::GameObject* bought = eng::find(w, "Tank/BgForMovement/fishInstiator/Type1Amnt2");
  ASSERT_NE(bought, nullptr) << err.str();
  EXPECT_FALSE(bought->get<gf::FishAnim>()->enabled());
  line("tap Canvas/Panels/Shop/Close");
  line("run 1s");
  EXPECT_TRUE(bought->get<gf::FishAnim>()->enabled());
  EXPECT_TRUE(bought->get<eng::AudioSource>()->enabled());
  EXPECT_FALSE(music->isPaused());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->playSerial(), played) << "the music goes on where it stopped, not from its start";
  EXPECT_FALSE(eng::find(w, "Canvas/Panels/Shop")->activeSelf());
  // Finished before its save directory is deleted.
  r.finish();
  fs::remove_all(dir);
}
}  // namespace
