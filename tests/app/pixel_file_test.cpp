// Prepared pixel files: the build's files hold exactly what decoding their PNGs gives;
// a file that is cut short, damaged or made from another version of its PNG is
// refused with the reason and the PNG is decoded instead; a mapping lives as long as
// any copy of its surface.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/picture.h"
#include "app/pixel_file.h"
#include "app/textures.h"
#include "engine/log.h"
#include "tests/app/picture_folder_test.h"

namespace {
namespace fs = std::filesystem;

// Same size, format and pixels, row by row (a pitch may pad the rows).
::testing::AssertionResult samePixels(const SDL_Surface* a, const SDL_Surface* b) {
  // Two missing pictures fail as well as one, so a comparison of two failed loads cannot pass as
  // equal.
  if (!a || !b) return ::testing::AssertionFailure() << "a picture is missing";
  // The formats are compared before the bytes, since equal bytes mean equal colours only under the
  // same channel layout.
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return ::testing::AssertionFailure() << a->w << "x" << a->h << " " << SDL_GetPixelFormatName(a->format->format)
                                         << " against " << b->w << "x" << b->h << " "
                                         << SDL_GetPixelFormatName(b->format->format);
  // Each row compares w * 4 bytes, so both pictures must have four bytes a pixel. A row 37 pixels
  // wide compares 148 bytes and ignores whatever padding the pitch adds after them.
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                    static_cast<const char*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
      return ::testing::AssertionFailure() << "row " << y << " differs";
  return ::testing::AssertionSuccess();
}

// Binary mode keeps each byte as it is on disk. A file that cannot be opened gives an empty vector
// and no error.
std::vector<char> readAll(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void writeAll(const fs::path& f, const std::vector<char>& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are in the file when
  // the function returns. `trunc` lets a shorter vector leave a shorter file, which the cutting
  // cases depend on.
  std::ofstream(f, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// SetUp writes the two PNGs only. A test that wants a prepared file calls prepare() itself, so the
// state without one can be tested too.
class PixelFileTest : public testsupport::PictureFolderTest {
 protected:
  PixelFileTest() : PictureFolderTest("gf-pixels") {}
  void SetUp() override {
    fs::create_directories(dir_ / "Tank");
    opaque_ = dir_ / "Tank" / "wide.png";
    translucent_ = dir_ / "Tank" / "glass.png";
    writePng(opaque_, 37, 23, false, 0);
    writePng(translucent_, 19, 11, true, 0);
  }
  void TearDown() override {
    // The call returns how many mappings are still in use, so every test must free each surface it
    // mapped or loaded before it ends.
    EXPECT_EQ(app::releaseUnusedPixelFiles(), 0u) << "a mapping outlived its surfaces";
    PictureFolderTest::TearDown();
  }
  // A gradient picture (odd sizes: rows not a multiple of any block); `shift` makes
  // another version of it.
  static void writePng(const fs::path& file, int w, int h, bool alpha, int shift) {
    // Both formats take 32 bits a pixel, as the Uint32 writes below need. With shift 0 the red of
    // column 36 is 252; with shift 1 it is 253, so every pixel of the other version differs
    // slightly while the size stays the same.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch)[x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7 + shift), static_cast<Uint8>(y * 11), static_cast<Uint8>(x ^ y),
                        static_cast<Uint8>(alpha ? (x * 13 + y) % 256 : 255));
    // An opaque picture is saved without an alpha channel, as the art generator does.
    SDL_Surface* out = alpha ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    ASSERT_EQ(IMG_SavePNG(out, file.c_str()), 0) << IMG_GetError();
    // A translucent picture is saved from `s` itself, so `out` is freed only when it is a
    // converted second surface.
    if (out != s) SDL_FreeSurface(out);
    SDL_FreeSurface(s);
  }
  // Makes the prepared file as a build would: decode the PNG, then write its pixels beside the
  // PNG's path. The ASSERT macros leave only this helper, not the test that called it.
  static void prepare(const fs::path& png) {
    SDL_Surface* decoded = app::decodePicture(png);
    ASSERT_NE(decoded, nullptr);
    std::string why;
    ASSERT_TRUE(app::writePixelFile(decoded, png, &why)) << why;
    SDL_FreeSurface(decoded);
  }

  fs::path opaque_, translucent_;
};

TEST_F(PixelFileTest, TheBuildsFilesHoldWhatTheirPngsDecodeTo) {
  // The full-screen pictures of the build's art have prepared files, each current.
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(GF_ASSET_DIR)) {
    if (entry.path().extension() != ".pixels") continue;
    // The mapping is asked for by the PNG's path, so the walk turns each prepared file's name back
    // into its picture's name.
    fs::path png = entry.path();
    png.replace_extension(".png");
    SCOPED_TRACE(png.string());
    std::string refused;
    SDL_Surface* mapped = app::mapPixelFile(png, &refused);
    ASSERT_NE(mapped, nullptr) << refused;
    SDL_Surface* decoded = app::decodePicture(png);
    EXPECT_TRUE(samePixels(mapped, decoded));
    SDL_FreeSurface(decoded);
    SDL_FreeSurface(mapped);
    ++checked;
  }
  // Checked by name, because the loop visits only files that exist and would not notice that this
  // one is absent.
  EXPECT_TRUE(fs::exists(app::pixelFileFor(fs::path(GF_ASSET_DIR) / "Tank" / "0.png")))
      << "the tank picture has no prepared pixels";
  // A folder without prepared files would run the loop zero times and otherwise pass.
  EXPECT_GT(checked, 0);
}

TEST_F(PixelFileTest, APreparedPictureIsMappedWithTheDecodedPixelsOpaqueOrNot) {
  for (const fs::path& png : {opaque_, translucent_}) {
    SCOPED_TRACE(png.string());
    EXPECT_FALSE(app::pixelFileCurrent(png));
    prepare(png);
    EXPECT_TRUE(app::pixelFileCurrent(png));
    // Starts non-empty to show that a load which refuses nothing clears the reason.
    std::string refused = "stale";
    SDL_Surface* loaded = app::loadPicture(png, &refused);
    EXPECT_EQ(refused, "");
    // Must come before the frees: one mapping in use shows that `loaded` came from the prepared
    // file, since a decoded picture would leave the count at 0.
    EXPECT_EQ(app::releaseUnusedPixelFiles(), 1u) << "loaded from the mapping";
    SDL_Surface* decoded = app::decodePicture(png);
    EXPECT_TRUE(samePixels(loaded, decoded));
    EXPECT_EQ(app::isOpaque(loaded), png == opaque_);
    SDL_FreeSurface(decoded);
    SDL_FreeSurface(loaded);
  }
}

TEST_F(PixelFileTest, AMappingLastsWhileAnyCopyOfItsSurfaceIsHeld) {
  prepare(opaque_);
  SDL_Surface* picture = app::mapPixelFile(opaque_, nullptr);
  ASSERT_NE(picture, nullptr);
  // The count goes from 1 to 2, so the first SDL_FreeSurface only lowers it to 1 and the pixels
  // stay valid until the second.
  ++picture->refcount;  // shared, as an opaque picture drawn as it is
  SDL_FreeSurface(picture);
  EXPECT_EQ(app::releaseUnusedPixelFiles(), 1u);
  // The pixels are still readable, and a stray write stays in this process.
  auto* first = static_cast<Uint32*>(picture->pixels);
  // The inverted value differs from `before` in every bit, so a write that got through to the file
  // could not go unnoticed.
  const Uint32 before = *first;
  *first = ~before;
  SDL_FreeSurface(picture);
  // The old mapping has to be gone here; otherwise the next one might show the same memory instead
  // of the file.
  EXPECT_EQ(app::releaseUnusedPixelFiles(), 0u);
  SDL_Surface* again = app::mapPixelFile(opaque_, nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(*static_cast<Uint32*>(again->pixels), before) << "the write reached the file";
  SDL_FreeSurface(again);
}

TEST_F(PixelFileTest, ADamagedOrStaleFileIsRefusedAndThePngDecodedInstead) {
  // `damage` gets both paths because a case either spoils the prepared file or redraws the PNG
  // under it. `reason` is only a part of the expected message.
  struct Case {
    const char* name;
    std::function<void(const fs::path& pixels, const fs::path& png)> damage;
    const char* reason;
  };
  // Turns a change of bytes into a damage function: read the whole file, change it, write it back.
  // `change` is captured by value since the returned function outlives this call.
  auto edit = [](std::function<void(std::vector<char>&)> change) {
    return [change](const fs::path& pixels, const fs::path&) {
      std::vector<char> bytes = readAll(pixels);
      change(bytes);
      writeAll(pixels, bytes);
    };
  };
  // At four bytes a pixel the 37 x 23 picture has 3,404 bytes of pixels, so losing 5 cuts only the
  // pixels. The last two cases leave the prepared file alone and change its PNG, once at the same
  // size and once a column wider.
  const Case cases[] = {
      {"cut short in the pixels", edit([](std::vector<char>& b) { b.resize(b.size() - 5); }), "cut short"},
      {"cut short in the header", edit([](std::vector<char>& b) { b.resize(20); }), "cut short"},
      {"empty", edit([](std::vector<char>& b) { b.clear(); }), "cut short"},
      {"bytes after the pixels", edit([](std::vector<char>& b) { b.push_back(0); }), "longer than its pixels"},
      {"another kind of file", edit([](std::vector<char>& b) { b[0] = 'X'; }), "not a prepared pixel file"},
      {"a header byte changed", edit([](std::vector<char>& b) { b[12] ^= 1; }), "damaged header"},
      {"the PNG drawn again", [this](const fs::path&, const fs::path& png) { writePng(png, 37, 23, false, 1); },
       "another version of its PNG"},
      {"the PNG grown", [this](const fs::path&, const fs::path& png) { writePng(png, 38, 23, false, 0); },
       "another version of its PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Picture and prepared file are made anew for each case, so the damage of one case cannot
    // cause the refusal of the next.
    writePng(opaque_, 37, 23, false, 0);
    prepare(opaque_);
    c.damage(app::pixelFileFor(opaque_), opaque_);
    EXPECT_FALSE(app::pixelFileCurrent(opaque_));
    std::string refused;
    EXPECT_EQ(app::mapPixelFile(opaque_, &refused), nullptr);
    EXPECT_NE(refused.find(c.reason), std::string::npos) << refused;
    SDL_Surface* loaded = app::loadPicture(opaque_, &refused);
    EXPECT_NE(refused.find(c.reason), std::string::npos) << refused;
    // Decoded from the PNG as it is after the damage, so stale pixels of the earlier drawing would
    // not match.
    SDL_Surface* decoded = app::decodePicture(opaque_);
    EXPECT_TRUE(samePixels(loaded, decoded));
    SDL_FreeSurface(decoded);
    SDL_FreeSurface(loaded);
  }
  // No prepared file is the normal case of a small picture: nothing refused.
  std::string refused = "stale";
  fs::remove(app::pixelFileFor(opaque_));
  SDL_Surface* plain = app::loadPicture(opaque_, &refused);
  EXPECT_NE(plain, nullptr);
  EXPECT_EQ(refused, "");
  SDL_FreeSurface(plain);
}

TEST_F(PixelFileTest, TheTextureCacheSaysWhyItDecodesAPngThatHasAPreparedFile) {
  prepare(opaque_);
  std::vector<char> bytes = readAll(app::pixelFileFor(opaque_));
  bytes.resize(bytes.size() / 2);
  writeAll(app::pixelFileFor(opaque_), bytes);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    // The inner block destroys the cache, and the textures it made, before the renderer they
    // belong to.
    app::TextureCache cache(renderer, dir_);
    // Capturing starts before preload, so a message written while the pictures load is caught.
    eng::LogCapture log;
    cache.preload({"Tank/wide", "Tank/glass"});
    const SDL_Surface* picture = cache.picture("Tank/wide");
    ASSERT_NE(picture, nullptr) << "the picture is drawn from its PNG";
    EXPECT_EQ(picture->w, 37);
    EXPECT_TRUE(log.contains("prepared pixels of Tank/wide not used (cut short")) << log.text();
    // The picture is not taken for a missing one: prepared copies of it are made.
    EXPECT_FALSE(log.contains("missing")) << log.text();
    cache.setPreparing(true);
    const app::Texture* copy = nullptr;
    // A copy may take a few frames to appear: prepared() gives null until then, and endFrame()
    // closes each frame. Five tries are the limit.
    for (int frame = 0; frame < 5 && !copy; ++frame) {
      copy = cache.prepared("Tank/wide", {18, 12});
      cache.endFrame();
    }
    EXPECT_NE(copy, nullptr);
  }
  // The renderer draws into `target`, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
