// Frame costs of a full tank. Update: one 60 Hz engine step. Draw list: the frontend's
// and the hit test's view of the frame, kept from frame to frame (DrawListWalk: on a
// frame whose tree changed, walked afresh; HitTest: a tap's look-up in it). Frame: one engine step plus the real renderer
// drawing a 1080x1920 window with SDL's software renderer (dummy video driver, the
// window's present excluded; see `glimmerfin --frames N` for whole frames in a window).
//
// Frames are timed one by one: `median_ms` and `p99_ms` are frames that really happened,
// and `x_anchor` is the median over the anchor, the plain copy of one whole 1080x1920
// picture (the least a frame can cost on this renderer), measured in the same run.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/demo_scene.h"
#include "app/letterbox.h"
#include "app/renderer.h"
#include "app/text_renderer.h"
#include "app/textures.h"
#include "bench/aquarium_scenario.h"
#include "engine/draw_list.h"
#include "engine/world.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kCanvasW = 1080, kCanvasH = 1920;
constexpr int kTimedFrames = 600;

// A running game: the frontend's demo tank (fish < 0: 100 fish, 50 decorations, the
// HUD) or the game's own fishscene with that many stored fish, warmed up by a second.
struct Tank {
  explicit Tank(int fish) : dir(fish < 0 ? "frame-demo" : "frame-fish-" + std::to_string(fish)) {
    eng::setLogToStderr(false);
    clock.set(aquariumbench::kStartMicros);
    if (fish >= 0) aquariumbench::prepareSave(dir.path(), clock, fish);
    game = aquariumbench::openGame(dir.path(), clock);
    if (fish < 0) {
      app::addDemoScene(game->world());
      (void)game->launch(app::kDemoScene);
    } else {
      (void)game->launch(gf::kFishScene);
    }
    for (int i = 0; i < 60; ++i) frame();
  }
  ~Tank() { game->quit(); }
  void frame() {
    clock.advanceSeconds(kFrameSeconds);
    game->frame(kFrameSeconds);
  }
  [[nodiscard]] int objects() const {
    int n = 0;
    game->world().forEachObject([&](eng::GameObject&) { ++n; }, false);
    return n;
  }

  aquariumbench::ScratchDir dir;
  eng::ManualWallClock clock;
  std::unique_ptr<gf::Game> game;
};

void counters(benchmark::State& state, const Tank& tank) {
  state.counters["objects"] = tank.objects();
  state.counters["drawables"] = static_cast<double>(eng::buildDrawList(tank.game->world()).size());
}

// Frame times in milliseconds, one per timed frame.
struct Samples {
  std::vector<double> ms;
  [[nodiscard]] double percentile(double p) const {
    if (ms.empty()) return 0;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
  }
};

// SDL's software renderer on a 1080x1920 window of the dummy video driver: the window's
// own drawing path (straight into the window's pixels), without a display to show it.
struct SoftwareTarget {
  SoftwareTarget() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    window = SDL_CreateWindow("frame_bench", 0, 0, kCanvasW, kCanvasH, SDL_WINDOW_HIDDEN);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) std::fprintf(stderr, "frame_bench: no software renderer: %s\n", SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

using Ms = std::chrono::duration<double, std::milli>;

// The anchor's median, measured once per run (the first benchmark that needs it).
double anchorMedianMs() {
  static const double median = [] {
    SoftwareTarget target;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 40, 90, 120));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Samples s;
    for (int i = 0; i < kTimedFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      SDL_RenderCopy(target.renderer, texture, nullptr, nullptr);
      SDL_RenderFlush(target.renderer);
      s.ms.push_back(Ms(std::chrono::steady_clock::now() - start).count());
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    return s.percentile(50);
  }();
  return median;
}

void report(benchmark::State& state, const Samples& s) {
  state.counters["median_ms"] = s.percentile(50);
  state.counters["p99_ms"] = s.percentile(99);
  state.counters["x_anchor"] = s.percentile(50) / anchorMedianMs();
}

// The anchor itself: one opaque copy of a whole canvas-sized picture.
void BM_Anchor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(anchorMedianMs());
  state.counters["median_ms"] = anchorMedianMs();
}
BENCHMARK(BM_Anchor)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Update(benchmark::State& state) {
  Tank tank(static_cast<int>(state.range(0)));
  for (auto _ : state) tank.frame();
  counters(state, tank);
}
BENCHMARK(BM_Update)->ArgName("fish")->Arg(-1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrawList(benchmark::State& state) {
  Tank tank(static_cast<int>(state.range(0)));
  eng::DrawList list;  // kept from frame to frame, as the renderer keeps its own
  for (auto _ : state) benchmark::DoNotOptimize(list.build(tank.game->world()).data());
  counters(state, tank);
}
BENCHMARK(BM_DrawList)->ArgName("fish")->Arg(-1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The draw list of a frame whose tree changed (an object shown, made or moved in the
// tree): the whole tree walked again.
void BM_DrawListWalk(benchmark::State& state) {
  Tank tank(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(eng::buildDrawList(tank.game->world()));
  counters(state, tank);
}
BENCHMARK(BM_DrawListWalk)->ArgName("fish")->Arg(-1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A tap's hit test (a press and a release each make one): the topmost hittable item at
// the middle of the screen, from the kept list, without sorting.
void BM_HitTest(benchmark::State& state) {
  Tank tank(static_cast<int>(state.range(0)));
  eng::DrawList list;
  for (auto _ : state) benchmark::DoNotOptimize(list.hit(tank.game->world(), {0, 0}));
  counters(state, tank);
}
BENCHMARK(BM_HitTest)->ArgName("fish")->Arg(-1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Whole frames, update and software drawing at the full canvas size. fish -1 is the
// demo tank (100 fish, 50 decorations, the HUD); other counts are the game's own tank.
void BM_Frame(benchmark::State& state) {
  (void)anchorMedianMs();  // before this tank's SDL, which the anchor's would end
  SoftwareTarget target;
  {
    Tank tank(static_cast<int>(state.range(0)));
    app::TextureCache textures(target.renderer, tank.game->config().assetDir);
    textures.setPreparing(true);  // as the window does on the software renderer
    app::TextRenderer texts(target.renderer);
    app::Renderer renderer(target.renderer, textures, texts);
    const auto box = app::Letterbox::fit(kCanvasW, kCanvasH, kCanvasW, kCanvasH);
    app::RenderStats stats;
    // Five seconds of frames first: textures load and prepared copies are made while
    // the tank settles; the figures are the steady frames.
    for (int i = 0; i < 300; ++i) {
      tank.frame();
      renderer.draw(tank.game->world(), box);
    }
    Samples samples;
    samples.ms.reserve(kTimedFrames);
    int redraws = 0;  // frames that drew the still layer again
    int partly = 0;   // frames that drew only parts of the canvas again
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      tank.frame();
      stats = renderer.draw(tank.game->world(), box);
      SDL_RenderFlush(target.renderer);
      redraws += stats.stillRedrawn ? 1 : 0;
      partly += stats.parts > 0 ? 1 : 0;
      samples.ms.push_back(Ms(std::chrono::steady_clock::now() - start).count());
    }
    counters(state, tank);
    report(state, samples);
    state.counters["drawn"] = stats.drawn;
    state.counters["prepared"] = stats.prepared;
    state.counters["still"] = stats.still;
    state.counters["redraws"] = redraws;
    state.counters["partly"] = partly;
    state.counters["batches"] = stats.batches;
    state.counters["threads"] = renderer.drawThreads();
    state.counters["textureMB"] = static_cast<double>(textures.bytes()) / (1024.0 * 1024.0);
    state.counters["stillMB"] = static_cast<double>(renderer.stillLayerBytes()) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_Frame)
    ->ArgName("fish")
    ->Arg(-1)
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
