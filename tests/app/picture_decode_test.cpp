// PNGs of every kind decoded straight into the window's formats: opaque ones as XRGB,
// the rest as straight-alpha ARGB, with the same pixels SDL_image gives; a damaged or
// cut-short file is refused without harm.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/picture.h"

namespace {
namespace fs = std::filesystem;

// Writes small PNGs from a formula, decodes them with app::decodePicture and compares every pixel
// twice: with the formula, and with what IMG_Load gives after conversion to the same format.
// Because source() can be asked again for any pixel, no reference pictures are stored. The second
// test damages the bytes of one good file in several ways and expects a null surface each time.
// Both tests work in a scratch folder that the fixture makes and removes.
constexpr int kW = 13, kH = 7;  // odd: no row is a multiple of any block

// Plain ints, so that failure messages print channels as numbers; Uint8 values would stream as
// characters.
struct Rgba {
  int r, g, b, a;
};
// Within 13 x 7 no product of x * 19 or y * 37 wraps, so red alone tells the column and green the
// row, and every pixel has its own colour. Pixel 2,3 is 38, 111, 45 with alpha 79. Only pixel 0,0
// has alpha 0, and its blue of 3 must still survive decoding.
Rgba source(int x, int y) { return {x * 19 % 256, y * 37 % 256, (x * y * 7 + 3) % 256, (x * 23 + y * 11) % 256}; }
int grey(const Rgba& c) { return c.g; }

// Writes the source picture as a PNG of `type` with libpng (the kinds SDL cannot write).
void writePng(const fs::path& file, int type, int depth, bool interlaced, bool transparentColour) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, kW, kH, depth, type, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  if (type == PNG_COLOR_TYPE_PALETTE) {
    // One entry per pixel, 91 in all, which fits the 256 a PNG palette may hold and lets each
    // pixel carry its own alpha.
    for (int i = 0; i < kW * kH; ++i) {
      const Rgba c = source(i % kW, i / kW);
      palette.push_back({static_cast<png_byte>(c.r), static_cast<png_byte>(c.g), static_cast<png_byte>(c.b)});
      alphas.push_back(static_cast<png_byte>(c.a));
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (transparentColour) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  } else if (transparentColour) {
    // Outside a palette, tRNS names a single colour that counts as transparent. This one occurs at
    // pixel 2,3 and nowhere else, so exactly one pixel should vanish.
    const Rgba key = source(2, 3);
    png_color_16 colour{};
    colour.red = static_cast<png_uint_16>(key.r);
    colour.green = static_cast<png_uint_16>(key.g);
    colour.blue = static_cast<png_uint_16>(key.b);
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  png_write_info(png, info);
  const int channels = type == PNG_COLOR_TYPE_RGB ? 3 : type == PNG_COLOR_TYPE_RGBA ? 4
                       : type == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
  const int bytes = depth / 8;
  std::vector<std::vector<png_byte>> rows(kH, std::vector<png_byte>(static_cast<std::size_t>(kW * channels * bytes)));
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Rgba c = source(x, y);
      int values[4] = {c.r, c.g, c.b, c.a};
      if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) values[0] = grey(c), values[1] = c.a;
      // The index follows the order in which the palette was filled: pixel 2,3 is entry 3 * 13 + 2
      // = 41.
      if (type == PNG_COLOR_TYPE_PALETTE) values[0] = y * kW + x;
      // Only the first `channels` values are stored, so plain grey and RGB drop the alpha. In
      // 16-bit RGBA, the green of x = 2 starts at byte (2 * 4 + 1) * 2 = 18.
      for (int k = 0; k < channels; ++k)
        for (int b = 0; b < bytes; ++b)  // 16 bits: v * 257, whose high byte is v
          rows[y][static_cast<std::size_t>((x * channels + k) * bytes + b)] = static_cast<png_byte>(values[k]);
    }
  std::vector<png_bytep> pointers;
  for (auto& r : rows) pointers.push_back(r.data());
  // Takes all rows at once, since an interlaced file is written in several passes over the whole
  // picture.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

Rgba at(const SDL_Surface* s, int x, int y) {
  // The pitch counts bytes and may include padding, so the row is found before the cast to 32-bit
  // pixels.
  const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x];
  Uint8 r, g, b, a;
  // For a format without an alpha mask SDL reports 255, which is what the XRGB cases expect.
  SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

class PictureDecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("gf-decode-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the teardown.
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(PictureDecodeTest, EveryKindOfPngComesOutInTheWindowsFormats) {
  // The first flags steer writePng; the later ones say how the expected pixel differs from
  // source(). A transparent colour or palette alphas make the result ARGB although the PNG type
  // itself has no alpha channel.
  struct Case {
    const char* name;
    int type, depth;
    bool interlaced, transparentColour;
    bool alpha;  // ARGB (else XRGB)
    bool greyed, keyed, palettised;
  };
  const Case cases[] = {
      {"rgb", PNG_COLOR_TYPE_RGB, 8, false, false, false, false, false, false},
      {"rgba", PNG_COLOR_TYPE_RGBA, 8, false, false, true, false, false, false},
      {"rgb 16 bits", PNG_COLOR_TYPE_RGB, 16, false, false, false, false, false, false},
      {"rgba 16 bits, interlaced", PNG_COLOR_TYPE_RGBA, 16, true, false, true, false, false, false},
      {"rgb interlaced", PNG_COLOR_TYPE_RGB, 8, true, false, false, false, false, false},
      {"rgb with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true, true, false, true, false},
      {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false, false, true, false, false},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, true, true, false, false},
      {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false, false, false, false, true},
      {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir_ / "picture.png";
    writePng(file, c.type, c.depth, c.interlaced, c.transparentColour);
    SDL_Surface* s = app::decodePicture(file);
    // Ends the test on null, as the surface is read from here on.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, kW);
    EXPECT_EQ(s->h, kH);
    EXPECT_EQ(s->format->format, c.alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Rgba want = source(x, y), got = at(s, x, y);
        const int r = c.greyed ? grey(want) : want.r, g = c.greyed ? grey(want) : want.g,
                  b = c.greyed ? grey(want) : want.b;
        const bool hidden = c.keyed && x == 2 && y == 3;
        // XRGB is opaque throughout; a keyed picture is 0 at pixel 2,3 and 255 elsewhere; the rest
        // keep the source's alpha. The colour is compared even where alpha is 0, so a decoder that
        // blanks hidden pixels fails.
        const int a = !c.alpha ? 255 : c.keyed ? (hidden ? 0 : 255) : want.a;
        ASSERT_TRUE(got.r == r && got.g == g && got.b == b && got.a == a)
            << "pixel " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b << " " << got.a << " for "
            << r << " " << g << " " << b << " " << a;
      }
    // The same pixels as SDL_image's decoding turned into the same format.
    SDL_Surface* raw = IMG_Load(file.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // IMG_Load may choose another pixel layout, so its surface is converted before the comparison.
    SDL_Surface* theirs = SDL_ConvertSurfaceFormat(raw, s->format->format, 0);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Rgba a = at(s, x, y), b = at(theirs, x, y);
        ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "pixel " << x << "," << y;
      }
    SDL_FreeSurface(theirs);
    SDL_FreeSurface(raw);
    SDL_FreeSurface(s);
  }
}

TEST_F(PictureDecodeTest, ADamagedOrMissingPngIsRefusedWithoutHarm) {
  const fs::path good = dir_ / "good.png";
  writePng(good, PNG_COLOR_TYPE_RGBA, 8, false, false);
  std::ifstream in(good, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  // The temporary stream closes at the end of its statement, so the file is complete before its
  // path is handed back.
  auto write = [&](const char* name, std::vector<char> b) {
    std::ofstream(dir_ / name, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
    return dir_ / name;
  };
  std::vector<char> flipped = bytes;
  // XOR with a nonzero mask changes the byte whatever it held, so the file keeps its length but
  // its chunk checksum no longer fits.
  flipped[bytes.size() / 2] ^= 0x55;  // inside the compressed rows
  std::vector<char> header = bytes;
  // Breaks the P of the PNG signature and leaves the rest intact.
  header[1] = 'X';
  // Covers a file that stops halfway, one with no bytes, one shorter than the eight-byte
  // signature, and a path that was never written.
  const fs::path bad[] = {
      write("cut.png", {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)}),
      write("header.png", header), write("flipped.png", flipped), write("empty.png", {}),
      write("text.png", {'h', 'e', 'l', 'l', 'o'}), dir_ / "absent.png"};
  for (const fs::path& f : bad) {
    SCOPED_TRACE(f.filename().string());
    EXPECT_EQ(app::decodePicture(f), nullptr);
  }
  // Decoding the untouched file last shows that the failures left no state behind that spoils a
  // later call.
  SDL_Surface* s = app::decodePicture(good);
  EXPECT_NE(s, nullptr) << "a good picture after bad ones";
  SDL_FreeSurface(s);
}

}  // namespace
