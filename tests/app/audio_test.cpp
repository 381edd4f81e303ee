// Audio sources heard through SDL_mixer on SDL's dummy device (which plays into
// nothing at the real rate): plays, stops, loops ending with their source, music,
// volumes, one-shots, missing clips, and running silent with no device at all.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "app/audio.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "tests/support/loaded_library.h"

namespace {
namespace fs = std::filesystem;

// A mono 16-bit 44.1 kHz sine of `seconds`.
void writeWav(const fs::path& file, double seconds) {
  // ofstream creates no folders, so Sounds and Music have to exist before the file is opened.
  fs::create_directories(file.parent_path());
  // Five seconds make 220500 samples, or 441000 bytes of data at two bytes each.
  const std::uint32_t n = static_cast<std::uint32_t>(seconds * 44100);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8
  // of the data chunk's header make 36, then two bytes per sample.
  u32(36 + n * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(44100);
  u32(44100 * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(n * 2);
  // The step of 0.06 radians gives a tone of about 421 Hz. The value passes through int16 first
  // because converting a negative double straight to an unsigned type is undefined.
  for (std::uint32_t i = 0; i < n; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
}

// With -1 the mixer counts the playing channels; music has a stream of its own and is not among
// them.
int playingChannels() { return Mix_Playing(-1); }
// The volume of the one playing channel, or -1.
int playingVolume() {
  // Passing -1 to Mix_AllocateChannels and Mix_Volume only reads the current value. The loop stops
  // at the first playing channel, so the answer is clear only while a single sound plays.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) return Mix_Volume(c, -1);
  return -1;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    assets_ = fs::temp_directory_path() / ("gf-audio-" + std::to_string(::getpid()));
    writeWav(assets_ / "Sounds/buy.wav", 5);
    writeWav(assets_ / "Sounds/bubbles.wav", 5);
    writeWav(assets_ / "Music/1.wav", 5);
    // Has to be set before open(); the last argument overwrites a driver name left by another
    // test.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(0);
    player_ = std::make_unique<app::AudioPlayer>(assets_);
    ASSERT_TRUE(player_->open()) << "the dummy driver always opens";
  }
  void TearDown() override {
    // The player goes first, so that it closes its audio while SDL is still up.
    player_.reset();
    SDL_Quit();
    std::error_code ec;
    fs::remove_all(assets_, ec);
  }

  eng::AudioSource* source(std::string clip, bool loop = false, bool music = false) {
    // The clip also names the object, so it is used here before the next line moves it away.
    auto* s = world_.create(clip)->add<eng::AudioSource>();
    s->clip = std::move(clip);
    s->loop = loop;
    s->music = music;
    return s;
  }
  // The world steps before the player looks at it, so what a test asked for is judged only after a
  // call of this.
  void frame() {
    world_.step(0.016f);
    player_->update(world_);
  }

  fs::path assets_;
  eng::ManualWallClock clock_{0};
  // The world is given the clock's address, so the clock is declared before it and outlives it.
  eng::World world_{eng::WorldConfig{1, &clock_, nullptr}};
  std::unique_ptr<app::AudioPlayer> player_;
};

TEST_F(AudioTest, PlaysStopsAndEndsLoopsWithTheirSource) {
  eng::AudioSource* buy = source("Sounds/buy");
  frame();
  EXPECT_EQ(playingChannels(), 0) << "nothing asked to play";
  buy->Play();
  frame();
  EXPECT_EQ(playingChannels(), 1);
  frame();
  EXPECT_EQ(playingChannels(), 1) << "a play is heard once, not every frame";
  buy->Stop();
  frame();
  EXPECT_EQ(playingChannels(), 0);

  eng::AudioSource* loop = source("bubbles", /*loop=*/true);
  loop->Play();
  frame();
  EXPECT_EQ(playingChannels(), 1) << "a bare name is a clip of Sounds/";
  world_.destroy(&loop->gameObject());
  frame();
  EXPECT_EQ(playingChannels(), 0) << "a loop ends with its source";
}

TEST_F(AudioTest, MusicLoopsUntilItsSourceGoesAway) {
  eng::AudioSource* music = source("1", false, /*music=*/true);
  music->Play();
  frame();
  // Music is asked about separately because playingChannels does not see it.
  EXPECT_TRUE(Mix_PlayingMusic());
  music->gameObject().setActive(false);
  frame();
  EXPECT_FALSE(Mix_PlayingMusic()) << "switched off with its object";
  music->gameObject().setActive(true);
  frame();
  EXPECT_FALSE(Mix_PlayingMusic()) << "coming back does not replay an old play";
}

TEST_F(AudioTest, VolumeIsTheSourcesTimesTheGlobalAndMuteSilences) {
  eng::AudioSource* s = source("Sounds/buy", true);
  s->volume = 0.5f;
  world_.audioVolume = 0.5f;
  s->Play();
  frame();
  // Half times half is a quarter: 32 of the mixer's 128.
  EXPECT_EQ(playingVolume(), MIX_MAX_VOLUME / 4);
  // Play is not called again, so the new volume has to reach the channel that is already playing.
  world_.audioVolume = 1;
  frame();
  EXPECT_EQ(playingVolume(), MIX_MAX_VOLUME / 2) << "volume changes reach a playing clip";
  s->mute = true;
  frame();
  EXPECT_EQ(playingVolume(), 0);
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndMissingClipsAreReportedOnce) {
  eng::LogCapture log;
  eng::AudioSource* s = source("Sounds/bubbles", true);
  s->Play();
  s->PlayOneShot("buy");
  frame();
  // The loop keeps its channel and the one-shot takes a second; both clips last five seconds, far
  // longer than the test's few frames.
  EXPECT_EQ(playingChannels(), 2);
  s->PlayOneShot("nothing-here");
  frame();
  s->PlayOneShot("nothing-here");
  frame();
  EXPECT_EQ(playingChannels(), 2);
  const auto first = log.text().find("nothing-here");
  ASSERT_NE(first, std::string::npos);
  // The search goes on just past the first hit, so the clip's name may stand in the log only once
  // although it was asked for twice.
  EXPECT_EQ(log.text().find("nothing-here", first + 1), std::string::npos) << log.text();
}

TEST(AudioWithoutDevice, RunsSilentAfterOneLine) {
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SDL_Init(0);
  // Capturing starts before open(), so a line logged by the failing open is caught as well.
  eng::LogCapture log;
  {
    app::AudioPlayer player(fs::temp_directory_path());
    EXPECT_FALSE(player.open());
    eng::ManualWallClock clock{0};
    eng::World world{eng::WorldConfig{1, &clock, nullptr}};
    // A source that wants to play shows that update() copes with a request while no device is
    // open.
    world.create("Music")->add<eng::AudioSource>()->Play();
    world.step(0.016f);
    player.update(world);
    EXPECT_FALSE(player.isOpen());
  }
  EXPECT_TRUE(log.contains("runs silent"));
  SDL_Quit();
}

}  // namespace

namespace {

bool mixerLoaded() { return testsupport::libraryMapped("libSDL2_mixer-2.0.so.0"); }

// The program does not link SDL_mixer: the player loads it when it opens the device.
TEST(AudioLibraryTest, TheMixerIsLoadedWhenTheDeviceOpensAndNotBefore) {
  // A library loaded by an earlier test may stay in the process, and then the check before open()
  // would say nothing.
  if (mixerLoaded()) GTEST_SKIP() << "an earlier test in this process opened the device";
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  {
    app::AudioPlayer player(fs::temp_directory_path());
    // Building the player must not be enough to load the mixer; only open() may do it.
    EXPECT_FALSE(mixerLoaded());
    ASSERT_TRUE(player.open()) << SDL_GetError();
    EXPECT_TRUE(mixerLoaded());
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
  SDL_Quit();
}

}  // namespace
