// The drawing threads and the frame's pixel operations: how many threads the setting
// gives, every band of every batch drawn once whatever the threads, pools made and
// ended cleanly, and operations cut to bands drawing the pixels of one whole pass.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/draw_bands.h"
#include "app/packed_sprite.h"
#include "app/pixel_ops.h"

namespace {

constexpr std::uint32_t kOutside = 0x12345678;  // a pixel no operation draws

TEST(DrawThreads, TheSettingOrTheMachinesThreadsAtMostEight) {
  struct Case {
    const char* value;  // null: unset
    unsigned hardware;
    int threads;
    bool noted;
  };
  const Case cases[] = {
      {nullptr, 16, 8, false}, {nullptr, 4, 4, false}, {nullptr, 0, 1, false},  // 0: the machine does not say
      {"1", 16, 1, false},     {"3", 16, 3, false},    {"12", 4, 12, false},   {"64", 4, 64, false},
      {"0", 16, 8, true},      {"-2", 16, 8, true},    {"65", 6, 6, true},     {"two", 16, 8, true},
      {"3x", 16, 8, true},     {"", 2, 2, true},       {" 4", 16, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    std::string note;
    EXPECT_EQ(app::drawThreadsFor(c.value, c.hardware, &note), c.threads);
    EXPECT_EQ(!note.empty(), c.noted) << note;
    if (c.noted) {
      EXPECT_NE(note.find("GF_DRAW_THREADS"), std::string::npos) << note;
    }
  }
}

// Counts per band of the batch that is running.
struct Tally {
  std::vector<std::atomic<int>> calls;
  std::vector<std::atomic<std::uint64_t>> thread;
  explicit Tally(int bands) : calls(static_cast<std::size_t>(bands)), thread(static_cast<std::size_t>(bands)) {}
  static void job(const void* context, int band) {
    auto& t = *const_cast<Tally*>(static_cast<const Tally*>(context));
    t.calls[static_cast<std::size_t>(band)].fetch_add(1);
    t.thread[static_cast<std::size_t>(band)] = std::hash<std::thread::id>{}(std::this_thread::get_id());
  }
};

TEST(BandPool, EveryBandOfEveryBatchIsDrawnOnceWhateverTheThreads) {
  for (int threads : {1, 2, 5, 8}) {
    app::BandPool pool(threads);
    EXPECT_EQ(pool.threads(), threads);
    // Many batches back to back, with fewer, as many and more bands than threads: a
    // thread that wakes late for one batch must take nothing of the next.
    for (int batch = 0; batch < 400; ++batch) {
      const int bands = 1 + batch % 23;
      Tally tally(bands);
      pool.run(bands, &Tally::job, &tally);
      for (int b = 0; b < bands; ++b)
        ASSERT_EQ(tally.calls[static_cast<std::size_t>(b)].load(), 1)
            << threads << " threads, batch " << batch << ", band " << b << " of " << bands;
    }
    Tally none(1);
    pool.run(0, &Tally::job, &none);
    EXPECT_EQ(none.calls[0].load(), 0) << "no bands, no calls";
  }
}

TEST(BandPool, OneThreadDrawsOnTheCallersThreadAndPoolsEndCleanly) {
  const std::uint64_t self = std::hash<std::thread::id>{}(std::this_thread::get_id());
  app::BandPool alone(1);
  Tally tally(6);
  alone.run(6, &Tally::job, &tally);
  for (const auto& t : tally.thread) EXPECT_EQ(t.load(), self);
  // Pools made and ended over and over, used or not: each ends its threads (a thread
  // left waiting would hang the join, a lost one shows under the sanitizer).
  for (int i = 0; i < 50; ++i) {
    app::BandPool pool(1 + i % 8);
    if (i % 2 == 0) {
      Tally t(9);
      pool.run(9, &Tally::job, &t);
      for (const auto& c : t.calls) ASSERT_EQ(c.load(), 1);
    }
  }
}

// The same operations drawn in one pass and cut to bands of every height give the same
// pixels: pictures with opaque and translucent runs, pies, copies, fills, blends, scaled
// pictures and calls, overlapping one another and crossing band edges.
TEST(PixelOps, BandsOfAnyHeightDrawThePixelsOfOnePass) {
  constexpr int kW = 97, kH = 131;
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 23, 37, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < art->h; ++y)
    for (int x = 0; x < art->w; ++x) {
      const std::uint32_t a = (x + 3 * y) % 5 == 0 ? 0 : (x * 40 + y * 9) % 2 ? 255 : static_cast<std::uint32_t>(x * 11);
      static_cast<std::uint32_t*>(art->pixels)[y * art->pitch / 4 + x] =
          a << 24 | static_cast<std::uint32_t>(x * 10) << 16 | static_cast<std::uint32_t>(y * 6) << 8 | 0x40;
    }
  const auto packed = app::PackedSprite::pack(art);
  ASSERT_TRUE(packed);
  std::vector<std::uint32_t> source(static_cast<std::size_t>(kW * kH));
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint32_t>(i * 2654435761u);

  app::PixelOps ops;
  const SDL_Rect all{0, 0, kW, kH};
  ops.copy(source.data() + kW * 4 + 3, kW, 3, 4, 0x00ffffff, 0xff000000, SDL_Rect{3, 4, 50, 60});
  ops.fill(0xff112233, SDL_Rect{5, 7, 40, 90});
  ops.packed(*packed, 30, 20, all);
  ops.packed(*packed, -10, 100, SDL_Rect{0, 0, 50, 131});  // cut at the target's edges
  ops.blend(SDL_Rect{10, 10, 70, 70}, 200, 30, 90, 120, SDL_Rect{0, 40, 97, 60});
  ops.pie(*packed, 60, 50, 0.63f, true, false, all);
  ops.scaled(art, 20, 60, 71, 45, false, true, 255, 200, 100, 180, SDL_Rect{15, 0, 60, 131});
  struct Stripes {
    static void draw(const void*, const app::PixelTarget& t, const app::PixelOp&) {
      for (int y = t.clipY; y < t.clipY + t.clipH; ++y)
        for (int x = t.clipX; x < t.clipX + t.clipW; ++x)
          if ((x + y) % 3 == 0) t.pixels[y * t.pitch + x] ^= 0x00ff00ff;
    }
  };
  ops.call(&Stripes::draw, nullptr, SDL_Rect{0, 25, 97, 81});
  ASSERT_EQ(ops.top(), 4) << "the rows the operations touch";
  ASSERT_EQ(ops.bottom(), kH);

  // Drawn over a pattern, so that an operation drawn twice or outside its band shows.
  std::vector<std::uint32_t> ground(static_cast<std::size_t>(kW * kH));
  for (std::size_t i = 0; i < ground.size(); ++i) ground[i] = 0xff000000 | static_cast<std::uint32_t>(i * 40503u);
  std::vector<std::uint32_t> whole = ground;
  ops.drawRows({whole.data(), kW, 0, 0, kW, kH}, 0, kH);
  for (int bands : {2, 3, 7, 16, 131}) {
    SCOPED_TRACE(bands);
    std::vector<std::uint32_t> banded = ground;
    for (int b = 0; b < bands; ++b) ops.drawRows({banded.data(), kW, 0, 0, kW, kH}, kH * b / bands, kH * (b + 1) / bands);
    int differ = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differ += whole[i] != banded[i];
    EXPECT_EQ(differ, 0);
  }
  SDL_FreeSurface(art);
}

TEST(PixelOps, NothingIsWrittenOutsideTheTarget) {
  // Operations whose clips reach past the target (a canvas rounded a pixel wider than a
  // window being resized): the target's bounds cut them all.
  constexpr int kSide = 20;
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(art, nullptr, 0x80ff8040);
  const auto packed = app::PackedSprite::pack(art);
  std::vector<std::uint32_t> source(kSide * kSide, 0xff0000ff);
  app::PixelOps ops;
  const SDL_Rect beyond{-4, -4, kSide + 8, kSide + 8};
  ops.fill(0xff00ff00, beyond);
  ops.copy(source.data(), kSide, 0, 0, 0xffffffff, 0, SDL_Rect{0, 0, kSide, kSide});
  ops.blend(beyond, 10, 20, 30, 90, beyond);
  ops.packed(*packed, 1, 12, beyond);
  ops.scaled(art, -2, 2, 30, 9, false, false, 255, 255, 255, 200, beyond);
  std::vector<std::uint32_t> pixels(kSide * kSide, kOutside);
  const app::PixelTarget inner{pixels.data(), kSide, 5, 5, 10, 10};
  ops.drawRows(inner, 0, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const bool in = x >= 5 && x < 15 && y >= 5 && y < 15;
      EXPECT_EQ(pixels[static_cast<std::size_t>(y * kSide + x)] != kOutside, in) << x << "," << y;
    }
  SDL_FreeSurface(art);
}

}  // namespace
