// The window game's flags, and the small translations the frontend makes (keys,
// clip files, the resident-memory line, the texture resolution).
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/audio.h"
#include "app/input.h"
#include "app/options.h"
#include "app/process_stats.h"
#include "app/textures.h"

namespace {

// Checks app::parseOptions from both sides, then some small conversions. Good arguments go in as
// one list and are read back field by field, followed by an empty list for the defaults. Bad lists
// must return false and leave a telling message in the error string. The last test calls the
// translation functions directly with fixed inputs.
TEST(Options, ParsesEveryFlag) {
  app::AppOptions o;
  std::string error;
  ASSERT_TRUE(app::parseOptions({"--save-dir", "/tmp/s", "--window", "720x1280", "--screenshot", "a.png", "--after",
                                 "2.5", "--frames", "300", "--seed", "42", "--headless", "--scene", "fishscene",
                                 "--asset-dir", "/tmp/art", "--do", "3 tap Canvas/HUD/ShopButton", "--do",
                                 "4.5 call Tank/BgForMovement/SuppliesBackup FeedFishes"},
                                o, &error))
      << error;
  EXPECT_EQ(o.saveDir, "/tmp/s");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.windowGiven);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_DOUBLE_EQ(o.screenshotAfter, 2.5);
  EXPECT_EQ(o.frames, 300);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "fishscene");
  EXPECT_EQ(o.assetDir, "/tmp/art");
  // A wrong count must end the test here, because steps[1] below would read past the vector.
  ASSERT_EQ(o.steps.size(), 2u);
  // The time ends at the first space; the rest stays one command, including the space before
  // FeedFishes.
  EXPECT_DOUBLE_EQ(o.steps[1].at, 4.5);
  EXPECT_EQ(o.steps[1].command, "call Tank/BgForMovement/SuppliesBackup FeedFishes");

  // A second object, so no value parsed above can pass for a default.
  app::AppOptions defaults;
  ASSERT_TRUE(app::parseOptions({}, defaults, &error));
  EXPECT_EQ(defaults.windowWidth, 540);
  EXPECT_EQ(defaults.windowHeight, 960);
  EXPECT_FALSE(defaults.seed.has_value()) << "a fresh seed per run";
  EXPECT_TRUE(defaults.saveDir.empty()) << "the default save folder";
}

TEST(Options, RejectsBadFlagsWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Malformed and out-of-range values share a message: 540 lacks a height, 540x960x2 has text left
  // over, and 10x10 is well formed yet still refused. The lone --save-dir ends the list before its
  // value.
  const Case cases[] = {
      {{"--window", "540"}, "--window takes WIDTHxHEIGHT"},
      {{"--window", "10x10"}, "--window takes WIDTHxHEIGHT"},
      {{"--window", "540x960x2"}, "--window takes WIDTHxHEIGHT"},
      {{"--frames", "0"}, "--frames takes a positive count"},
      {{"--frames", "ten"}, "--frames takes a positive count"},
      {{"--seed", "-3"}, "--seed takes a whole number"},
      {{"--after", "-1"}, "--after takes seconds"},
      {{"--save-dir"}, "--save-dir needs a value"},
      {{"--fullscreen"}, "unknown option --fullscreen"},
      {{"--demo", "--scene", "map"}, "exclude each other"},
      {{"--do", "soon tap X"}, "--do takes"},
      {{"--do", "2 press X"}, "--do: the command must be tap or call"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Fresh for each row, so an earlier message cannot satisfy a later search.
    app::AppOptions o;
    std::string error;
    EXPECT_FALSE(app::parseOptions(c.args, o, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(Translations, KeysClipFilesMemoryAndTextureResolution) {
  EXPECT_EQ(app::keyFor(SDLK_ESCAPE), eng::Key::Back);
  EXPECT_EQ(app::keyFor(SDLK_AC_BACK), eng::Key::Back) << "the Android back key";
  EXPECT_EQ(app::keyFor(SDLK_LEFT), eng::Key::Left);
  EXPECT_EQ(app::keyFor(SDLK_SPACE), eng::Key::Space);
  EXPECT_EQ(app::keyFor(SDLK_KP_ENTER), eng::Key::Enter);
  EXPECT_FALSE(app::keyFor(SDLK_q).has_value());

  EXPECT_EQ(app::clipFile("buy", false), "Sounds/buy.wav");
  EXPECT_EQ(app::clipFile("2", true), "Music/2.wav");
  // A name that already holds its folder must not get a second one, as in Sounds/Sounds/buy.wav.
  EXPECT_EQ(app::clipFile("Sounds/buy", false), "Sounds/buy.wav") << "the sound bank names the folder";
  EXPECT_EQ(app::clipFile("Music/3", true), "Music/3.wav");

  // VmHWM stands before VmRSS and both are padded with a tab and spaces, so the parser has to pick
  // the line by name and skip the padding.
  const char* status = "Name:\tglimmerfin\nVmHWM:\t  99999 kB\nVmRSS:\t   84212 kB\nRssFile:\t 10 kB\n";
  EXPECT_EQ(app::parseStatusKilobytes(status, "VmRSS"), 84212);
  EXPECT_EQ(app::parseStatusKilobytes(status, "VmHWM"), 99999);
  // The RssFile line contains "File:", so a plain text search would answer 10 here.
  EXPECT_EQ(app::parseStatusKilobytes(status, "File"), -1) << "whole names only";
  EXPECT_EQ(app::parseStatusKilobytes("Name:\tglimmerfin\n", "VmRSS"), -1);

  EXPECT_FLOAT_EQ(app::textureResolution(0.5f), 0.5f) << "a 540x960 window keeps half-size textures";
  EXPECT_FLOAT_EQ(app::textureResolution(0.6667f), 0.75f) << "rounded up: never blurrier than the screen";
  EXPECT_FLOAT_EQ(app::textureResolution(2.0f), 1.0f) << "never above the art's own size";
  // Even a tiny scale keeps an eighth of the size, never zero.
  EXPECT_FLOAT_EQ(app::textureResolution(0.01f), 0.125f);
}

}  // namespace
