// Frame costs of a full tank. Update: one 60 Hz engine step. Draw list: the frontend's
// and the hit test's view of the frame. Draw: the real renderer into an off-screen
// 1080x1920 surface with SDL's software renderer (the window's present excluded; see
// `glimmerfin --frames N` for whole frames in a window).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>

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
constexpr int kStoredFish = 100;

// A running game on one of the two tanks, warmed up by a second of frames.
struct Tank {
  explicit Tank(bool demo) : dir(demo ? "frame-demo" : "frame-fish") {
    eng::setLogToStderr(false);
    clock.set(aquariumbench::kStartMicros);
    if (!demo) aquariumbench::prepareSave(dir.path(), clock, kStoredFish);
    game = aquariumbench::openGame(dir.path(), clock);
    if (demo) {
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

void BM_Update(benchmark::State& state) {
  Tank tank(state.range(0) != 0);
  for (auto _ : state) tank.frame();
  counters(state, tank);
}
BENCHMARK(BM_Update)->ArgName("demo")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DrawList(benchmark::State& state) {
  Tank tank(state.range(0) != 0);
  for (auto _ : state) benchmark::DoNotOptimize(eng::buildDrawList(tank.game->world()));
  counters(state, tank);
}
BENCHMARK(BM_DrawList)->ArgName("demo")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Update and software drawing of one frame at the full canvas size.
void BM_UpdateAndDraw(benchmark::State& state) {
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  {
    Tank tank(state.range(0) != 0);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    {
      app::TextureCache textures(sdl, tank.game->config().assetDir);
      textures.setPreparing(true);  // as the window does on the software renderer
      app::TextRenderer texts(sdl);
      app::Renderer renderer(sdl, textures, texts);
      const auto box = app::Letterbox::fit(1080, 1920, 1080, 1920);
      app::RenderStats stats;
      // Five seconds of frames first: textures load and prepared copies are made (a few
      // per frame) while the tank settles; the figure is the steady frame.
      for (int i = 0; i < 300; ++i) {
        tank.frame();
        renderer.draw(tank.game->world(), box);
      }
      for (auto _ : state) {
        tank.frame();
        stats = renderer.draw(tank.game->world(), box);
        SDL_RenderFlush(sdl);
      }
      counters(state, tank);
      state.counters["drawn"] = stats.drawn;
      state.counters["prepared"] = stats.prepared;
      state.counters["textureMB"] = static_cast<double>(textures.bytes()) / (1024.0 * 1024.0);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
  }
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}
BENCHMARK(BM_UpdateAndDraw)->ArgName("demo")->Arg(1)->Arg(0)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
