// The generated assets as the game loads them: the manifest names every sprite and clip
// the game asks for, the files exist with the stated sizes, pictures are not blank, fish
// types look different, clips are valid PCM and not silent, music loops join cleanly.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Loads manifest.json once into three shared maps of sprites, animations and sounds, then holds
// them against fixed lists of names and against the files themselves. The manifest path is the key
// everywhere, and a file is that path with .png or .wav added. Pictures are decoded with cairo and
// sounds with the small WAV reader below, so what is checked is the finished file and not only the
// manifest's claim about it. The tests only look entries up, so they do not depend on each other's
// order.
const fs::path kAssets = GF_ASSET_DIR;

// What the manifest states about one picture: its size in pixels, and its pivot as a fraction of
// width and height, from 0 to 1.
struct Sprite {
  int width = 0, height = 0;
  double pivotX = 0, pivotY = 0;
};

// What the manifest states about one clip. The defaults matter: a clip that is not listed reads as
// 0 seconds long and not looping.
struct Sound {
  double seconds = 0;
  bool loop = false;
};

class AssetsTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. A failed assertion returns at once, so entries
  // after the faulty one are not loaded.
  static void SetUpTestSuite() {
    std::ifstream in(kAssets / "manifest.json");
    ASSERT_TRUE(in) << "no manifest in " << kAssets;
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& s : doc.at("sprites")) {
      const std::string path = s.at("path");
      // emplace does not overwrite an existing key and reports that in second, which is how a path
      // listed twice is noticed.
      ASSERT_TRUE(sprites().emplace(path, Sprite{s.at("width"), s.at("height"), s.at("pivot")[0], s.at("pivot")[1]}).second)
          << "listed twice: " << path;
      // The tests build file names from the path alone, so the manifest's own file entry has to
      // agree with that rule.
      ASSERT_EQ(s.at("file").get<std::string>(), path + ".png");
    }
    for (const auto& a : doc.at("animations")) animations()[a.at("path")] = a.at("frames").get<std::vector<std::string>>();
    for (const auto& s : doc.at("sounds")) {
      const std::string path = s.at("path");
      ASSERT_EQ(s.at("file").get<std::string>(), path + ".wav");
      sounds()[path] = Sound{s.at("seconds"), s.at("loop")};
    }
  }
  // The map is created on first use and lives on for the whole suite. Looking up an unknown path
  // with [] adds an empty entry, so ask count first when presence is the question.
  static std::map<std::string, Sprite>& sprites() {
    static std::map<std::string, Sprite> m;
    return m;
  }
  static std::map<std::string, std::vector<std::string>>& animations() {
    static std::map<std::string, std::vector<std::string>> m;
    return m;
  }
  static std::map<std::string, Sound>& sounds() {
    static std::map<std::string, Sound> m;
    return m;
  }
};

// Loads a PNG; the surface is freed by the caller through the returned holder.
struct Image {
  // A missing or broken file does not throw. Cairo hands back a surface in an error state, so ok()
  // must be checked before pixels are read.
  explicit Image(const std::string& path)
      : surface(cairo_image_surface_create_from_png((kAssets / (path + ".png")).c_str())) {}
  ~Image() { cairo_surface_destroy(surface); }
  // The surface has one owner. A copy would destroy it a second time.
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface); }
  int height() const { return cairo_image_surface_get_height(surface); }
  // Returns the pixel as a 32-bit value with alpha in the top byte. Rows lie stride bytes apart,
  // which may be more than width times 4, and x and y must lie inside the picture.
  uint32_t pixel(int x, int y) const {
    const unsigned char* d = cairo_image_surface_get_data(surface);
    uint32_t p;
    std::memcpy(&p, d + static_cast<size_t>(y) * cairo_image_surface_get_stride(surface) + x * 4, 4);
    // RGB24 leaves the top byte undefined, so it is set to opaque here. Otherwise the alpha test
    // and the comparison of pictures would read chance values.
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24) p |= 0xFF000000u;
    return p;
  }
  cairo_surface_t* surface;
};

// Share of pixels (on a coarse grid) whose colour or alpha differs clearly.
double difference(const Image& a, const Image& b) {
  int differ = 0, total = 0;
  // Every second row and column is read, so a 220 by 140 picture gives 110 x 70 = 7700 samples.
  // The loop follows the size of a, so b must be at least as large.
  for (int y = 0; y < a.height(); y += 2) {
    for (int x = 0; x < a.width(); x += 2) {
      const uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
      int delta = 0;
      for (int c = 0; c < 32; c += 8) delta += std::abs(static_cast<int>((p >> c) & 0xFF) - static_cast<int>((q >> c) & 0xFF));
      // The sum runs over alpha and the three colours, up to 1020. Three colours that are each 20
      // apart make 60 and do not count, while 21, 20 and 20 make 61 and do.
      if (delta > 60) ++differ;
      ++total;
    }
  }
  // Without any samples this is 0 / 0, which gives NaN, and a NaN fails the EXPECT_GT checks that
  // use the result.
  return static_cast<double>(differ) / total;
}

// Spells out the names the manifest must contain. The check runs only from this list to the
// manifest, so extra sprites there are fine, but a new sprite that the game needs has to be added
// here to be covered.
std::vector<std::string> requiredSprites() {
  std::vector<std::string> r = {"BabyFish", "DeadFish", "Effects/disease", "Effects/bubble", "Effects/coin_particle",
                                "Effects/food_pellet", "Effects/sparkle", "Egg/common", "Egg/rare",
                                "Visual/snail", "Visual/autofeeder", "Visual/magic", "Visual/fungus",
                                "Wheel/wheel", "Wheel/pointer", "Wheel/button", "Bubbles/catapult",
                                "Bubbles/aim_dot", "Shooter/map", "Shooter/level_node",
                                "Shooter/level_node_locked", "Shooter/lamp"};
  for (int n = 1; n <= 36; ++n) {
    const std::string id = std::to_string(n);
    for (const char* p : {"Fish/", "DecShop/", "Decoration/"}) r.push_back(p + id);
    // Four swim frames, a baby and a dead picture for each type. The count of swim frames must
    // agree with the animation length of 4 checked further down.
    for (const char* f : {"/0", "/1", "/2", "/3", "/baby", "/dead"}) r.push_back("FishAnim/" + id + f);
  }
  for (int n = 1; n <= 12; ++n) r.push_back("supplies/" + std::to_string(n));
  for (int n = 0; n < 6; ++n) {
    r.push_back("Tank/" + std::to_string(n));
    r.push_back("TankPreview/" + std::to_string(n));
    r.push_back("Bubbles/" + std::to_string(n));
  }
  for (int n = 0; n < 4; ++n) {
    r.push_back("Food/" + std::to_string(n));
    r.push_back("Turtle/" + std::to_string(n));
    // Boosters are numbered from 1, while food and turtle pictures are numbered from 0.
    r.push_back("Shooter/booster/" + std::to_string(n + 1));
  }
  for (int n = 0; n < 3; ++n) {
    r.push_back("Egg/crack/" + std::to_string(n));
    r.push_back("Bubbles/pop" + std::to_string(n));
  }
  for (int n = 0; n < 5; ++n) r.push_back("Shooter/bg/" + std::to_string(n));
  for (const char* i : {"coin", "gem", "life", "level", "refill", "shop", "inventory", "quest", "wheel", "settings",
                        "sound_on", "sound_off", "music_on", "music_off", "close", "next", "back", "lock", "star",
                        "star_empty", "new", "tick", "wrong"})
    r.push_back(std::string("Icons/") + i);
  for (const char* u : {"button", "button_green", "button_red", "button_blue", "button_grey", "panel",
                        "panel_small", "message_panel", "status_bg_normal", "status_bg_dead", "bar_back",
                        "bar_fill_life", "bar_fill_feed", "hud_bar", "top_bar", "counter_well", "tab",
                        "tab_selected", "highlight", "tile", "selection_mark", "coin_mark", "splash",
                        "loading_bar_back", "loading_bar_fill"})
    r.push_back(std::string("UI/") + u);
  return r;
}

// Short interface sounds. Besides being present, these must last between 0.05 and 1 second and
// must not loop.
const char* const kBankClips[] = {"sell", "unAbleToSell", "buy", "itemClick", "Btn", "popOpen", "popClose",
                                  "fishSound", "shopBtn", "deleteSnd", "CommonClick", "BtnTab", "Spinner",
                                  "SpinnerStop", "taping", "screenMove", "alert", "dropObj", "revive"};
// Held only to presence and to the general clip checks, with no limit on their length.
const char* const kShooterClips[] = {"win", "applause", "outOfMoves", "click", "powerup0", "powerup1",
                                     "powerup2", "pop", "bounce"};

TEST_F(AssetsTest, ManifestListsEverySpriteAndClipTheGameLoads) {
  // Expectations rather than assertions, so that one run names everything that is missing.
  for (const std::string& path : requiredSprites()) EXPECT_TRUE(sprites().count(path)) << "missing sprite " << path;
  for (const char* c : kBankClips) EXPECT_TRUE(sounds().count(std::string("Sounds/") + c)) << "missing clip " << c;
  for (const char* c : kShooterClips) EXPECT_TRUE(sounds().count(std::string("Sounds/") + c)) << "missing clip " << c;
  for (int n = 0; n < 6; ++n) EXPECT_TRUE(sounds().count("Music/" + std::to_string(n))) << "missing music " << n;
  for (int n = 1; n <= 36; ++n) EXPECT_TRUE(animations().count("FishAnim/" + std::to_string(n))) << n;
}

TEST_F(AssetsTest, EverySpriteFileHasItsListedSizeAndIsNotBlank) {
  for (const auto& [path, s] : sprites()) {
    SCOPED_TRACE(path);
    Image img(path);
    ASSERT_TRUE(img.ok());
    EXPECT_EQ(img.width(), s.width);
    EXPECT_EQ(img.height(), s.height);
    EXPECT_GE(s.pivotX, 0.0);
    EXPECT_LE(s.pivotX, 1.0);
    EXPECT_GE(s.pivotY, 0.0);
    EXPECT_LE(s.pivotY, 1.0);
    // A picture needs both a pixel that is not fully transparent and a pixel unlike the top left
    // one. A plain opaque rectangle is visible but not varied, so it counts as blank.
    bool visible = false, varied = false;
    const uint32_t first = img.pixel(0, 0);
    // The early stop is tested once per row, so the row in which both flags turn true is still
    // read to its end.
    for (int y = 0; y < img.height() && !(visible && varied); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const uint32_t p = img.pixel(x, y);
        visible = visible || (p >> 24) > 0;
        varied = varied || p != first;
      }
    EXPECT_TRUE(visible && varied) << "blank picture";
  }
}

TEST_F(AssetsTest, ScreenSizedPicturesFitTheCanvas) {
  struct Case {
    const char* path;
    int w, h;
  };
  // The tank is 3240 wide, three times the 1080 of a full-screen picture, and its preview is one
  // sixth of it each way: 540 by 320.
  const Case cases[] = {{"Tank/0", 3240, 1920},     {"Tank/5", 3240, 1920},    {"TankPreview/3", 540, 320},
                        {"UI/splash", 1080, 1920},  {"Visual/fungus", 1080, 1920}, {"Shooter/bg/4", 1080, 1920},
                        {"Shooter/map", 1080, 1920}, {"UI/hud_bar", 1080, 170},  {"Wheel/wheel", 900, 900},
                        {"Bubbles/2", 96, 96},       {"Fish/1", 220, 140},       {"UI/tile", 170, 170}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(sprites().count(c.path));
    EXPECT_EQ(sprites()[c.path].width, c.w);
    EXPECT_EQ(sprites()[c.path].height, c.h);
  }
}

TEST_F(AssetsTest, FishTypesLookDifferentAndSwimFramesMove) {
  // All 36 pictures are decoded once and kept, as the loop below compares 36 x 35 / 2 = 630 pairs.
  // They are held by pointer because an Image cannot be copied or moved.
  std::vector<std::unique_ptr<Image>> fish;
  for (int n = 1; n <= 36; ++n) {
    fish.push_back(std::make_unique<Image>("Fish/" + std::to_string(n)));
    ASSERT_TRUE(fish.back()->ok()) << n;
  }
  for (size_t a = 0; a < fish.size(); ++a)
    for (size_t b = a + 1; b < fish.size(); ++b)
      EXPECT_GT(difference(*fish[a], *fish[b]), 0.08) << "Fish/" << a + 1 << " looks like Fish/" << b + 1;
  for (int n = 1; n <= 36; ++n) {
    const std::string id = std::to_string(n);
    Image f0("FishAnim/" + id + "/0"), f1("FishAnim/" + id + "/1"), dead("FishAnim/" + id + "/dead");
    // Half a percent is enough for a small movement between two swim frames. The dead picture must
    // differ by 8 percent, the same share that tells two types apart.
    EXPECT_GT(difference(f0, f1), 0.005) << "swim frames of " << n << " do not move";
    EXPECT_GT(difference(f0, dead), 0.08) << "dead look of " << n;
    // A type missing from the manifest gets an empty list from this lookup, so its length of 0
    // fails here as well.
    ASSERT_EQ(animations()["FishAnim/" + id].size(), 4u);
  }
}

TEST_F(AssetsTest, AnimationFramesAreListedSprites) {
  for (const auto& [path, frames] : animations()) {
    EXPECT_FALSE(frames.empty()) << path;
    for (const std::string& f : frames) EXPECT_TRUE(sprites().count(f)) << path << " frame " << f;
  }
}

// Channels, rate and bits may already be filled in when a later check fails, so nothing here
// should be used unless valid is true.
struct Wav {
  bool valid = false;
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

// Accepts only the plainest layout: a 44-byte header with the fmt chunk at offset 12 and the data
// chunk at 36, and nothing after the samples. A file with further chunks comes back as not valid.
Wav readWav(const fs::path& file) {
  Wav w;
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // WAV stores its numbers with the low byte first. These readers do not check the offset, so they
  // may run only after the size test below.
  auto u32 = [&](size_t o) { return static_cast<uint32_t>(b[o] | b[o + 1] << 8 | b[o + 2] << 16 | b[o + 3] << 24); };
  auto u16 = [&](size_t o) { return static_cast<uint16_t>(b[o] | b[o + 1] << 8); };
  // The size test comes first, because the comparisons and readers after it need the full header.
  // A missing file leaves the buffer empty and is turned away here too.
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return w;
  // The RIFF size leaves out its own first 8 bytes, and format 1 is uncompressed PCM. A clip with
  // 88200 bytes of samples is 88244 bytes long and must state 88236 here and 88200 in its data
  // chunk.
  if (u32(4) != b.size() - 8 || std::memcmp(b.data() + 12, "fmt ", 4) || u16(20) != 1) return w;
  w.channels = u16(22);
  w.rate = static_cast<int>(u32(24));
  w.bits = u16(34);
  if (std::memcmp(b.data() + 36, "data", 4) || u32(40) != b.size() - 44) return w;
  // Two bytes make one sample, so 88200 bytes give 44100 samples. The bit depth is not checked
  // here but by the clip test.
  w.samples.resize((b.size() - 44) / 2);
  std::memcpy(w.samples.data(), b.data() + 44, w.samples.size() * 2);
  w.valid = true;
  return w;
}

// Returns loudness on a scale from 0 to 1: a constant 16384 gives 0.5. The sum is a double because
// two full-scale squares would already overflow an int. An empty clip divides by 1 and gives 0,
// which then fails as too quiet.
double rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / std::max<size_t>(1, s.size())) / 32768.0;
}

TEST_F(AssetsTest, EveryClipIsAudibleMonoPcmOfItsListedLength) {
  for (const auto& [path, sound] : sounds()) {
    SCOPED_TRACE(path);
    const Wav w = readWav(kAssets / (path + ".wav"));
    ASSERT_TRUE(w.valid);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    // Samples divided by the rate give seconds only because the clip has one channel. The
    // tolerance of 0.002 seconds is about 88 samples.
    EXPECT_NEAR(static_cast<double>(w.samples.size()) / 44100, sound.seconds, 0.002);
    EXPECT_GT(rms(w.samples), 0.02) << "too quiet";
  }
  for (const char* c : kBankClips) {
    const Sound& s = sounds()[std::string("Sounds/") + c];
    EXPECT_GE(s.seconds, 0.05) << c;
    EXPECT_LE(s.seconds, 1.0) << c;
    EXPECT_FALSE(s.loop) << c;
  }
}

TEST_F(AssetsTest, MusicLoopsAreLongAndJoinWithoutAClick) {
  for (int n = 0; n < 6; ++n) {
    const std::string path = "Music/" + std::to_string(n);
    SCOPED_TRACE(path);
    EXPECT_TRUE(sounds()[path].loop);
    const Wav w = readWav(kAssets / (path + ".wav"));
    ASSERT_TRUE(w.valid);
    const double seconds = static_cast<double>(w.samples.size()) / 44100;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 30.0);
    // The step from the last sample back to the first is no bigger than the steps inside.
    int maxStep = 0;
    // The subtraction is done in int, so even a jump between the two ends of the 16-bit range,
    // 65535, does not overflow.
    for (size_t i = 1; i < w.samples.size(); ++i) maxStep = std::max(maxStep, std::abs(w.samples[i] - w.samples[i - 1]));
    EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), maxStep);
    // Both halves carry sound: the loop does not die away.
    const size_t half = w.samples.size() / 2;
    // Each half is copied and measured alone, since a loud first half could hide a silent second
    // one in a figure for the whole loop.
    EXPECT_GT(rms({w.samples.begin(), w.samples.begin() + static_cast<long>(half)}), 0.03);
    EXPECT_GT(rms({w.samples.begin() + static_cast<long>(half), w.samples.end()}), 0.03);
  }
}

}  // namespace
